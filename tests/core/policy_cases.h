// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small runs of an exercise under one policy, written as a table: the tasks, the script, and
// what must come out, tick by tick and in figures.
//
// The order has one letter per tick: the first letter of the task that did the tick's action,
// or '.' for a tick without one (a removal tick, a tick that chose a task with nothing to do,
// a turn the user ended).

#include "core/comparison/policy_comparison.h"
#include "core/exercise/exercise.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct PolicyCase {
    const char* name;
    Exercise exercise;
    std::string order;
    // Per task in the order of adding; 0 for one that never ended.
    std::vector<std::uint64_t> ends;
    double waiting;
    double turnaround;
    double response;
    std::uint64_t switches;
};

inline void PrintTo(const PolicyCase& run, std::ostream* out) {
    *out << run.name;
}

// The tasks present at the start, in order, and the script.
inline Exercise exercise(std::initializer_list<ExerciseTask> tasks,
                         std::initializer_list<ExerciseEvent> events = {}) {
    Exercise made;
    made.tasks = tasks;
    made.events = events;
    return made;
}

inline ExerciseEvent arrive(std::uint64_t tick, std::string name, std::int32_t actions,
                            std::int16_t priority = 1) {
    return {tick, EventAction::Add, {std::move(name), actions, priority, false}, {}};
}

inline ExerciseEvent interrupt(std::uint64_t tick) {
    return {tick, EventAction::Interrupt, {}, {}};
}

inline ExerciseEvent edit(std::uint64_t tick, std::string name, TaskChange change) {
    return {tick, EventAction::Edit, {std::move(name), 0, 0, false}, std::move(change)};
}

inline ExerciseEvent editPriority(std::uint64_t tick, std::string name, std::int16_t priority) {
    TaskChange change;
    change.priority = priority;
    return edit(tick, std::move(name), change);
}

inline ExerciseEvent editActions(std::uint64_t tick, std::string name, std::int32_t actions) {
    TaskChange change;
    change.actions = actions;
    return edit(tick, std::move(name), change);
}

inline ExerciseEvent editBlocked(std::uint64_t tick, std::string name, bool blocked) {
    TaskChange change;
    change.blocked = blocked;
    return edit(tick, std::move(name), change);
}

// A textbook's table: tasks arriving at times from 0, with their actions (bursts) and
// priorities. An arrival at time t is a task added before tick t + 1.
struct Arrival {
    std::uint64_t time;
    std::string name;
    std::int32_t actions;
    std::int16_t priority = 1;
};

inline Exercise arrivals(std::initializer_list<Arrival> table) {
    Exercise made;
    for (const Arrival& arrival : table) {
        if (arrival.time == 0)
            made.tasks.push_back({arrival.name, arrival.actions, arrival.priority, false});
        else
            made.events.push_back(
                arrive(arrival.time + 1, arrival.name, arrival.actions, arrival.priority));
    }
    return made;
}

inline std::string orderOf(const Comparison& comparison, const PolicyOutcome& outcome) {
    std::string order;
    for (const std::uint32_t ran : outcome.ranByTick)
        order += ran == 0 ? '.' : comparison.taskNames.at(ran - 1).front();
    return order;
}

inline void checkRun(const PolicyCase& run, std::string_view policy,
                     TickModel model = TickModel::Program) {
    const Comparison comparison =
        comparePolicies(run.exercise, {std::string(policy)}, {model, 10000});
    ASSERT_EQ(comparison.outcomes.size(), 1u) << policy;
    const PolicyOutcome& outcome = comparison.outcomes.front();
    EXPECT_EQ(orderOf(comparison, outcome), run.order);
    std::vector<std::uint64_t> ends;
    for (const std::optional<std::uint64_t>& end : outcome.endTicks)
        ends.push_back(end.value_or(0));
    EXPECT_EQ(ends, run.ends);
    EXPECT_NEAR(outcome.averageWaiting().value(), run.waiting, 1e-9);
    EXPECT_NEAR(outcome.averageTurnaround().value(), run.turnaround, 1e-9);
    EXPECT_NEAR(outcome.averageResponse().value(), run.response, 1e-9);
    EXPECT_EQ(outcome.contextSwitches(), run.switches);
}
