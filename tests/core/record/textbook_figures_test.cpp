// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook tick model and its figures against the classic worked examples of
// operating-systems courses, each worked by hand below. Time counts from 0; a burst of n is
// a task of n actions; an arrival at time t is a task added before tick t + 1.

#include "core/model/task_scheduler.h"
#include "core/record/textbook_figures.h"
#include "policy_cases.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TextbookCase {
    const char* name;
    const char* policy;
    Exercise exercise;
    // The Gantt chart, one letter per unit of time.
    std::string order;
    // Completion times, in the order of the table.
    std::vector<std::uint64_t> completions;
    double waiting;
    double turnaround;
    double response;
};

void PrintTo(const TextbookCase& example, std::ostream* out) {
    *out << example.name;
}

class TextbookExamples : public testing::TestWithParam<TextbookCase> {};

TEST_P(TextbookExamples, GiveThePublishedFigures) {
    const TextbookCase& example = GetParam();
    const Comparison comparison =
        comparePolicies(example.exercise, {example.policy}, {TickModel::Textbook, 10000});
    ASSERT_EQ(comparison.outcomes.size(), 1u);
    const PolicyOutcome& outcome = comparison.outcomes.front();
    EXPECT_EQ(orderOf(comparison, outcome), example.order);
    std::vector<std::uint64_t> completions;
    for (const auto& end : outcome.endTicks)
        completions.push_back(end.value_or(0));
    EXPECT_EQ(completions, example.completions);
    EXPECT_NEAR(outcome.averageWaiting().value(), example.waiting, 1e-9);
    EXPECT_NEAR(outcome.averageTurnaround().value(), example.turnaround, 1e-9);
    EXPECT_NEAR(outcome.averageResponse().value(), example.response, 1e-9);
    EXPECT_EQ(outcome.lastTick,
              example.completions.empty()
                  ? 0
                  : *std::max_element(example.completions.begin(), example.completions.end()));
}

std::string repeat(char letter, int count) {
    return std::string(static_cast<std::size_t>(count), letter);
}

const TextbookCase examples[] = {
    // 100, 200, 300 at 0, first come first served: completions 100, 300, 600; turnaround
    // (100 + 300 + 600) / 3 = 333.33; response (0 + 100 + 300) / 3 = 133.33, as waiting.
    {"three tasks first come first served",
     "fcfs",
     arrivals({{0, "A", 100}, {0, "B", 200}, {0, "C", 300}}),
     repeat('A', 100) + repeat('B', 200) + repeat('C', 300),
     {100, 300, 600},
     400.0 / 3,
     1000.0 / 3,
     400.0 / 3},
    // Bursts 24, 3, 3 at 0 in that order: waiting 0, 24, 27 (average 17); turnaround 24,
    // 27, 30 (average 27).
    {"a long task first, first come first served",
     "fcfs",
     arrivals({{0, "P", 24}, {0, "Q", 3}, {0, "R", 3}}),
     repeat('P', 24) + "QQQRRR",
     {24, 27, 30},
     17,
     27,
     17},
    // The same under round robin, quantum 4: P 0-4, Q 4-7, R 7-10, P 10-30. Waiting P 6,
    // Q 4, R 7 (average 17 / 3 = 5.67); turnaround 30, 7, 10 (47 / 3); response 0, 4, 7.
    {"a long task first, round robin of 4",
     "rr:4",
     arrivals({{0, "P", 24}, {0, "Q", 3}, {0, "R", 3}}),
     "PPPPQQQRRR" + repeat('P', 20),
     {30, 7, 10},
     17.0 / 3,
     47.0 / 3,
     11.0 / 3},
    // Bursts 6, 8, 7, 3 at 0, shortest job first: S 0-3, P 3-9, R 9-16, Q 16-24. Waiting
    // P 3, Q 16, R 9, S 0 (average 7); turnaround 9, 24, 16, 3 (average 13).
    {"shortest job first, all at once",
     "sjf",
     arrivals({{0, "P", 6}, {0, "Q", 8}, {0, "R", 7}, {0, "S", 3}}),
     "SSS" + repeat('P', 6) + repeat('R', 7) + repeat('Q', 8),
     {9, 24, 16, 3},
     7,
     13,
     7},
    // Arrivals 0, 1, 2, 3 with bursts 8, 4, 9, 5, shortest remaining time first: P 0-1,
    // Q 1-5, S 5-10, P 10-17, R 17-26. Waiting P 9, Q 0, R 15, S 2 (average 6.5);
    // turnaround 17, 4, 24, 7 (average 13); response 0, 0, 15, 2 (average 4.25).
    {"shortest remaining time first, staggered arrivals",
     "srtf",
     arrivals({{0, "P", 8}, {1, "Q", 4}, {2, "R", 9}, {3, "S", 5}}),
     "PQQQQSSSSS" + repeat('P', 7) + repeat('R', 9),
     {17, 5, 26, 10},
     6.5,
     13,
     4.25},
    // The same with shortest job first, which lets P finish: P 0-8, Q 8-12, S 12-17,
    // R 17-26. Waiting P 0, Q 7, R 15, S 9 (average 7.75); turnaround 8, 11, 24, 14
    // (average 14.25).
    {"shortest job first, staggered arrivals",
     "sjf",
     arrivals({{0, "P", 8}, {1, "Q", 4}, {2, "R", 9}, {3, "S", 5}}),
     repeat('P', 8) + "QQQQSSSSS" + repeat('R', 9),
     {8, 12, 26, 17},
     7.75,
     14.25,
     7.75},
    // Bursts 10, 1, 2, 1, 5 at 0 with priorities where 1 is the most urgent: 3, 1, 4, 5,
    // 2. Here a greater number is the more urgent, so they are 3, 5, 2, 1, 4. Order Q, U,
    // P, R, T: waiting P 6, Q 0, R 16, T 18, U 1 (average 8.2); turnaround 16, 1, 18, 19, 6
    // (average 12).
    {"priority, all at once, without preemption",
     "priority-np",
     arrivals({{0, "P", 10, 3}, {0, "Q", 1, 5}, {0, "R", 2, 2}, {0, "T", 1, 1}, {0, "U", 5, 4}}),
     "QUUUUU" + repeat('P', 10) + "RRT",
     {16, 1, 18, 19, 6},
     8.2,
     12,
     8.2},
    {"priority, all at once, with preemption",
     "priority",
     arrivals({{0, "P", 10, 3}, {0, "Q", 1, 5}, {0, "R", 2, 2}, {0, "T", 1, 1}, {0, "U", 5, 4}}),
     "QUUUUU" + repeat('P', 10) + "RRT",
     {16, 1, 18, 19, 6},
     8.2,
     12,
     8.2},
    // Arrivals 0, 1, 2, 4 with bursts 5, 3, 1, 2 and priorities 1, 3, 5, 2 (greater is more
    // urgent), preemptive: P 0-1, Q 1-2, R 2-3, Q 3-5, S 5-7, P 7-11. Turnaround 11, 4, 1,
    // 3 (average 4.75); waiting 6, 1, 0, 1 (average 2); response 0, 0, 0, 1 (0.25).
    {"priority with preemption, staggered arrivals",
     "priority",
     arrivals({{0, "P", 5, 1}, {1, "Q", 3, 3}, {2, "R", 1, 5}, {4, "S", 2, 2}}),
     "PQRQQSSPPPP",
     {11, 5, 3, 7},
     2,
     4.75,
     0.25},
    // Arrivals 0-4 with bursts 5, 3, 1, 2, 3, round robin of 2, a new arrival queued
    // before the task whose quantum ends at the same time: P 0-2, Q 2-4, R 4-5, P 5-7,
    // S 7-9, T 9-11, Q 11-12, P 12-13, T 13-14. Completions 13, 12, 5, 9, 14; turnaround 13,
    // 11, 3, 6, 10 (average 8.6); waiting 8, 8, 2, 4, 7 (5.8); response 0, 1, 2, 4, 5 (2.4).
    {"round robin of 2, staggered arrivals",
     "rr:2",
     arrivals({{0, "P", 5}, {1, "Q", 3}, {2, "R", 1}, {3, "S", 2}, {4, "T", 3}}),
     "PPQQRPPSSTTQPT",
     {13, 12, 5, 9, 14},
     5.8,
     8.6,
     2.4},
};

INSTANTIATE_TEST_SUITE_P(Worked, TextbookExamples, testing::ValuesIn(examples));

// The program's own tick model on the first example: every removal tick delays the tasks
// after it by one. Ends 101, 302, 603 (the removal ticks); turnaround 100, 301, 602
// (average 334.33); response and waiting 0, 101, 302 (average 134.33).
TEST(ProgramTickModel, DelaysEachLaterTaskByTheRemovalTicksBeforeIt) {
    const PolicyCase run{"three tasks",
                         arrivals({{0, "A", 100}, {0, "B", 200}, {0, "C", 300}}),
                         repeat('A', 100) + "." + repeat('B', 200) + "." + repeat('C', 300) + ".",
                         {101, 302, 603},
                         403.0 / 3,
                         1003.0 / 3,
                         403.0 / 3,
                         2};
    checkRun(run, "fcfs", TickModel::Program);
}

// Tick by tick in the textbook model, where no tick goes on leaving or on a turn the user
// ended.
struct TickCase {
    const char* name;
    const char* policy;
    Exercise exercise;
    std::string order;
    std::vector<std::uint64_t> completions;
};

void PrintTo(const TickCase& run, std::ostream* out) {
    *out << run.name;
}

class TextbookTicks : public testing::TestWithParam<TickCase> {};

TEST_P(TextbookTicks, SpendNoTickWithoutAnAction) {
    const TickCase& run = GetParam();
    const Comparison comparison =
        comparePolicies(run.exercise, {run.policy}, {TickModel::Textbook, 1000});
    ASSERT_EQ(comparison.outcomes.size(), 1u);
    EXPECT_EQ(orderOf(comparison, comparison.outcomes.front()), run.order);
    std::vector<std::uint64_t> completions;
    for (const auto& end : comparison.outcomes.front().endTicks)
        completions.push_back(end.value_or(0));
    EXPECT_EQ(completions, run.completions);
}

const TickCase ticks[] = {
    // Z leaves at the start of tick 1, which then runs A: Z completes at time 0.
    {"a task of 0 actions",
     "priority",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     "AAB",
     {2, 0, 3}},
    // Priority 0 leaves at the tick that chooses it, which goes on to the next task.
    {"a task of priority 0",
     "fcfs",
     exercise({{"Z", 3, 0, false}, {"A", 1, 5, false}}),
     "A",
     {0, 1}},
    // Interrupted before tick 2: that tick already runs B.
    {"an interrupt",
     "fcfs",
     exercise({{"A", 3, 5, false}, {"B", 1, 5, false}}, {interrupt(2)}),
     "ABAA",
     {4, 2}},
    // The count set to 0 while A runs: A leaves at the start of tick 2 (time 1).
    {"a running task's count set to 0",
     "fcfs",
     exercise({{"A", 3, 5, false}, {"B", 1, 5, false}}, {editActions(2, "A", 0)}),
     "AB",
     {1, 2}},
    // An empty list between arrivals: ticks without an action.
    {"a gap between arrivals", "fcfs", arrivals({{0, "A", 1}, {3, "B", 1}}), "A..B", {1, 4}},
};

INSTANTIATE_TEST_SUITE_P(Rules, TextbookTicks, testing::ValuesIn(ticks));

// The finished task leaves in its last tick, after that tick's action.
TEST(TextbookTickModel, RemovesAFinishedTaskAfterItsLastAction) {
    TaskScheduler scheduler;
    scheduler.setTickModel(TickModel::Textbook);
    std::vector<std::string> events;
    struct Lines : SchedulerObserver {
        std::vector<std::string>* lines;
        void schedulerEvent(const SchedulerEvent& event) override {
            std::string line = std::to_string(event.tick);
            if (std::holds_alternative<event::ActionDone>(event.detail))
                line += " action";
            else if (std::holds_alternative<event::TaskRemoved>(event.detail))
                line += " removed";
            else if (std::holds_alternative<event::TaskSelected>(event.detail))
                line += " selected";
            else
                line += " other";
            lines->push_back(line);
        }
    } lines;
    lines.lines = &events;
    scheduler.addObserver(lines);
    scheduler.addTask("A", 2, 1);
    scheduler.tick();
    scheduler.tick();
    scheduler.removeObserver(lines);
    EXPECT_EQ(events, (std::vector<std::string>{"1 other", "1 selected", "1 action", "2 action",
                                                "2 removed"}));
    EXPECT_EQ(scheduler.taskList().count(), 0);
    EXPECT_FALSE(scheduler.taskActive());
}

} // namespace
