// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of small runs worked out by hand, tick by tick, through the real scheduler.

#include "core/record/run_statistics.h"
#include "run_steps.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace steps;

namespace {

constexpr std::optional<std::uint64_t> none = std::nullopt;

struct TaskRow {
    std::string name;
    std::uint64_t arrival;
    std::optional<std::uint64_t> firstRun;
    std::optional<std::uint64_t> end;
    std::uint64_t actions;
    std::uint64_t waiting;
    std::uint64_t blocked;
    std::optional<std::uint64_t> turnaround;
    std::optional<std::uint64_t> response;
    std::uint64_t preempted;
    bool finished;
};

struct RunRow {
    std::uint64_t ticks;
    std::uint64_t actionTicks;
    std::uint64_t idleTicks;
    std::uint64_t removalTicks;
    double cpuUse;
    std::uint64_t contextSwitches;
    std::uint64_t finishedTasks;
    double averageWaiting;
    double averageTurnaround;
    double averageResponse;
};

struct Run {
    const char* name;
    std::vector<Step> steps;
    std::vector<TaskRow> tasks;
    RunRow run;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.name;
}

const Run runs[] = {
    // Ticks: 1 A, 2 C preempts A, 3 C removed, 4 A, 5 A removed, 6 B, 7 B removed, 8 empty.
    {"the worked example of the README",
     {Add{"A", 2, 5}, Add{"B", 1, 3}, Ticks{1}, Add{"C", 1, 9}, Ticks{7}},
     {
         // name arrival first end act wait blk turn resp pre fin
         {"A", 1, 1, 5, 2, 2, 0, 4, 0, 1, true},
         {"B", 1, 6, 7, 1, 5, 0, 6, 5, 0, true},
         {"C", 2, 2, 3, 1, 0, 0, 1, 0, 0, true},
     },
     {8, 4, 1, 3, 50.0, 3, 3, 7.0 / 3, 11.0 / 3, 5.0 / 3}},
    // Ticks: 1 A; 2 C preempts A; 3 C removed; 4 A; A interrupted; 5 idle; 6 B; 7 B chosen
    // again, since the blocked A outranks it; 8 B chosen with no actions left, removed; 9 D
    // chosen and removed for priority 0; 10 the fall-back unblocks A; 11 A removed; 12 empty.
    {"preemption, interrupt, priority 0 and the fall-back",
     {Add{"A", 3, 5}, Add{"B", 2, 3}, Add{"D", 2, 0}, Ticks{1}, Add{"C", 1, 9}, Ticks{3}, Block{},
      Ticks{8}},
     {
         // name arrival first end act wait blk turn resp pre fin
         {"A", 1, 1, 11, 3, 2, 5, 10, 0, 1, true},
         {"B", 1, 6, 8, 2, 5, 0, 7, 5, 0, true},
         {"D", 1, none, 9, 0, 8, 0, 8, none, 0, false},
         {"C", 2, 2, 3, 1, 0, 0, 1, 0, 0, true},
     },
     {12, 6, 2, 4, 50.0, 4, 3, 7.0 / 3, 18.0 / 3, 5.0 / 3}},
    // Removed by the user while running at tick 3, then B: not finished, left out of the
    // averages.
    {"a removal by the user",
     {Add{"A", 5, 5}, Add{"B", 1, 3}, Ticks{2}, Remove{0}, Ticks{3}},
     {
         {"A", 1, 1, 3, 2, 0, 0, 2, 0, 0, false},
         {"B", 1, 4, 5, 1, 3, 0, 4, 3, 0, true},
     },
     {5, 3, 1, 1, 60.0, 1, 1, 3, 4, 3}},
};

class HandComputedRun : public testing::TestWithParam<Run> {};

TEST_P(HandComputedRun, FiguresMatchTheTable) {
    TaskScheduler scheduler = makeScheduler();
    RunStatistics statistics;
    scheduler.addObserver(statistics);
    play(scheduler, GetParam().steps);

    const std::vector<TaskRow>& expected = GetParam().tasks;
    ASSERT_EQ(statistics.rowCount(), static_cast<int>(expected.size()));
    for (int row = 0; row < statistics.rowCount(); ++row) {
        const TaskRow& want = expected[row];
        SCOPED_TRACE(want.name);
        const TaskFigures got = statistics.figures(row);
        EXPECT_EQ(statistics.name(row), want.name);
        EXPECT_EQ(got.arrival, want.arrival);
        EXPECT_EQ(got.firstRun, want.firstRun);
        EXPECT_EQ(got.end, want.end);
        EXPECT_EQ(got.actions, want.actions);
        EXPECT_EQ(got.waiting, want.waiting);
        EXPECT_EQ(got.blocked, want.blocked);
        EXPECT_EQ(got.turnaround(), want.turnaround);
        EXPECT_EQ(got.response(), want.response);
        EXPECT_EQ(got.preempted, want.preempted);
        EXPECT_EQ(got.finished(), want.finished);
    }
    const RunFigures run = statistics.run();
    const RunRow& want = GetParam().run;
    EXPECT_EQ(run.ticks, want.ticks);
    EXPECT_EQ(run.actionTicks, want.actionTicks);
    EXPECT_EQ(run.idleTicks, want.idleTicks);
    EXPECT_EQ(run.removalTicks, want.removalTicks);
    EXPECT_DOUBLE_EQ(run.cpuUse.value(), want.cpuUse);
    EXPECT_EQ(run.contextSwitches, want.contextSwitches);
    EXPECT_EQ(run.finishedTasks, want.finishedTasks);
    EXPECT_DOUBLE_EQ(run.averageWaiting.value(), want.averageWaiting);
    EXPECT_DOUBLE_EQ(run.averageTurnaround.value(), want.averageTurnaround);
    EXPECT_DOUBLE_EQ(run.averageResponse.value(), want.averageResponse);
}

INSTANTIATE_TEST_SUITE_P(Statistics, HandComputedRun, testing::ValuesIn(runs));

// Figures read in the middle of a run count the state each task is in up to the last tick.
TEST(RunStatistics, ReadMidRunCountsUpToTheLastTick) {
    TaskScheduler scheduler = makeScheduler();
    RunStatistics statistics;
    scheduler.addObserver(statistics);
    play(scheduler, {Add{"A", 3, 5}, Add{"B", 2, 3}, Ticks{1}, Block{}, Ticks{2}});
    // Tick 2 idle for the interrupted A, tick 3 B.
    EXPECT_EQ(statistics.figures(0).blocked, 2u);
    EXPECT_EQ(statistics.figures(1).waiting, 2u);
    EXPECT_EQ(statistics.figures(1).end, none);

    play(scheduler, {Add{"C", 1, 1}});
    EXPECT_EQ(statistics.figures(2).arrival, 4u);
    EXPECT_EQ(statistics.figures(2).waiting, 0u) << "not yet seen by a tick";
    play(scheduler, {Ticks{1}});
    EXPECT_EQ(statistics.figures(2).waiting, 1u);

    statistics.clear();
    EXPECT_EQ(statistics.rowCount(), 0);
    EXPECT_EQ(statistics.run().ticks, 0u);
    EXPECT_DOUBLE_EQ(statistics.run().cpuUse.value(), 0.0);
}

} // namespace
