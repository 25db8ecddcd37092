// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of a comparison of policies: one exercise of 1 000 tasks run offline under every
// policy of the comparison table (rr at 1, 2, 4; aging at 5; stride), in either tick model,
// and under some policies alone (the lottery among them).
//
// The exercise: 800 tasks at the start and 200 arriving by events over the first 10 000
// ticks, 1-50 actions and priorities 1-1000 each, from a fixed seed; an interrupt every 500
// ticks. About 26 000 actions in all, so each policy's run lasts about 27 000 ticks.
//
// The same exercise with I/O, as the comparison then counts and keeps it: every third task
// away for 4 ticks after every 3 of its actions.
//
// And the proportional-share and feedback-queue policies on 10 000 tasks of 1-30 actions and
// priorities 1-1000, all at the start: each run lasts about 165 000 ticks and must take under
// a second, as `--compare --policy` with that one policy does.

#include "core/comparison/policy_comparison.h"
#include "core/policies/policy_names.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <string>

namespace {

Exercise thousandTasks() {
    std::mt19937 random(1000);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Exercise exercise;
    for (int i = 0; i < 1000; ++i) {
        ExerciseTask task{"Задача " + std::to_string(i + 1), between(1, 50),
                          static_cast<std::int16_t>(between(1, 1000)), false};
        if (i < 800) {
            exercise.tasks.push_back(task);
        } else {
            const auto tick = static_cast<std::uint64_t>(50 * (i - 800 + 1));
            exercise.events.push_back({tick, EventAction::Add, task, {}});
        }
    }
    for (std::uint64_t tick = 500; tick <= 10000; tick += 500)
        exercise.events.push_back({tick, EventAction::Interrupt, {}, {}});
    std::stable_sort(
        exercise.events.begin(), exercise.events.end(),
        [](const ExerciseEvent& a, const ExerciseEvent& b) { return a.tick < b.tick; });
    return exercise;
}

Exercise thousandTasksWithIo() {
    Exercise exercise = thousandTasks();
    for (std::size_t i = 0; i < exercise.tasks.size(); i += 3)
        exercise.tasks[i].io = {3, 4};
    return exercise;
}

Exercise tenThousandTasks() {
    std::mt19937 random(10000);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Exercise exercise;
    for (int i = 0; i < 10000; ++i)
        exercise.tasks.push_back({"Задача " + std::to_string(i + 1), between(1, 30),
                                  static_cast<std::int16_t>(between(1, 1000)), false});
    return exercise;
}

void tenThousand(benchmark::State& state, const char* policy) {
    const Exercise exercise = tenThousandTasks();
    std::uint64_t ticks = 0;
    for (auto _ : state) {
        const Comparison comparison = comparePolicies(exercise, {policy}, {TickModel::Program, {}});
        ticks = comparison.outcomes.front().ranByTick.size();
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}

void allPolicies(benchmark::State& state, TickModel model) {
    const Exercise exercise = thousandTasks();
    std::uint64_t ticks = 0;
    for (auto _ : state) {
        const Comparison comparison = comparePolicies(exercise, comparedPolicies(), {model, {}});
        ticks = 0;
        for (const PolicyOutcome& outcome : comparison.outcomes)
            ticks += outcome.ranByTick.size();
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}

void allPoliciesWithIo(benchmark::State& state, TickModel model) {
    const Exercise exercise = thousandTasksWithIo();
    std::uint64_t ticks = 0;
    for (auto _ : state) {
        const Comparison comparison = comparePolicies(exercise, comparedPolicies(), {model, {}});
        ticks = 0;
        for (const PolicyOutcome& outcome : comparison.outcomes)
            ticks += outcome.ranByTick.size();
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}

void onePolicy(benchmark::State& state, const char* policy) {
    const Exercise exercise = thousandTasks();
    for (auto _ : state) {
        const Comparison comparison = comparePolicies(exercise, {policy}, {TickModel::Program, {}});
        benchmark::DoNotOptimize(comparison.outcomes.front().lastTick);
    }
}

} // namespace

BENCHMARK_CAPTURE(allPolicies, program, TickModel::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allPolicies, textbook, TickModel::Textbook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allPoliciesWithIo, program, TickModel::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allPoliciesWithIo, textbook, TickModel::Textbook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, priority, "priority")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, fcfs, "fcfs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, srtf, "srtf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, rr1, "rr:1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, aging5, "aging:5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, stride, "stride")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, lottery1, "lottery:1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousand, stride, "stride")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousand, lottery1, "lottery:1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousand, mlfq248boost100, "mlfq:2,4,8/boost=100")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePolicy, mlfq124, "mlfq:1,2,4")->Unit(benchmark::kMillisecond);
