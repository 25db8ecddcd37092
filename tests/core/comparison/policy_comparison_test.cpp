// SPDX-License-Identifier: GPL-3.0-or-later
// One exercise under several policies: the same tasks and script for each, in the order
// asked, each run ending as a run without a window does.

#include "core/model/task_scheduler.h"
#include "policy_cases.h"

#include <string>
#include <vector>

namespace {

Exercise threeTasks() {
    Exercise made =
        exercise({{"Long", 4, 1, false}, {"Short", 1, 9, false}}, {arrive(3, "Pressing", 2, 5)});
    made.title = "Три задачи";
    return made;
}

TEST(PolicyComparison, RunsEachPolicyOnTheSameExerciseInTheOrderAsked) {
    const Comparison comparison =
        comparePolicies(threeTasks(), {"fcfs", "lottery", "priority"}, {TickModel::Program, {}});
    EXPECT_EQ(comparison.taskNames, (std::vector<std::string>{"Long", "Short", "Pressing"}));
    ASSERT_EQ(comparison.outcomes.size(), 2u);
    EXPECT_EQ(comparison.outcomes[0].policy, "fcfs");
    EXPECT_EQ(orderOf(comparison, comparison.outcomes[0]), "LLLL.S.PP.");
    EXPECT_EQ(comparison.outcomes[1].policy, "priority");
    EXPECT_EQ(orderOf(comparison, comparison.outcomes[1]), "S.PP.LLLL.");
    EXPECT_EQ(comparison.outcomes[1].lastTick, 10u);
}

TEST(PolicyComparison, EndsEachRunAtAStopEventOrTheTickLimit) {
    Exercise stopped = threeTasks();
    stopped.events.push_back({4, EventAction::Stop, {}, {}});
    const Comparison atStop = comparePolicies(stopped, {"fcfs"}, {TickModel::Program, {}});
    EXPECT_EQ(orderOf(atStop, atStop.outcomes.front()), "LLL");
    // Tasks still listed have no end; the late one arrived before the stop.
    EXPECT_EQ(atStop.outcomes.front().endTicks,
              (std::vector<std::optional<std::uint64_t>>(3, std::nullopt)));

    const Comparison limited = comparePolicies(threeTasks(), {"fcfs"}, {TickModel::Program, 2});
    EXPECT_EQ(orderOf(limited, limited.outcomes.front()), "LL");
}

// A long run keeps its first ticks' actions only, and its figures whole.
TEST(PolicyComparison, KeepsTheActionsOfTheFirstTicksOnly) {
    ComparisonSettings settings{TickModel::Program, {}};
    settings.keptTicks = 3;
    const Comparison comparison = comparePolicies(threeTasks(), {"fcfs"}, settings);
    EXPECT_EQ(orderOf(comparison, comparison.outcomes.front()), "LLL");
    EXPECT_EQ(comparison.outcomes.front().lastTick, 10u);
}

TEST(PolicyComparison, ProgressIsToldAfterEachPolicyAndCanStopTheComparison) {
    std::vector<std::size_t> told;
    const Comparison comparison =
        comparePolicies(threeTasks(), {"fcfs", "sjf", "srtf"}, {TickModel::Program, {}},
                        [&](std::size_t done, std::size_t total) {
                            EXPECT_EQ(total, 3u);
                            told.push_back(done);
                            return done < 2;
                        });
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(comparison.outcomes.size(), 2u);
}

TEST(TaskScheduler, WithoutATableRunsTheSameAndWritesNoRow) {
    TaskScheduler withTable;
    TaskScheduler without;
    without.keepNoTable();
    for (TaskScheduler* scheduler : {&withTable, &without}) {
        scheduler->addTask("A", 2, 5);
        scheduler->addTask("B", 1, 7);
        scheduler->tick();
        scheduler->removeTask(0);
        scheduler->tick();
        scheduler->tick();
    }
    EXPECT_EQ(without.table().rowCount(), 1);
    EXPECT_EQ(withTable.table().rowCount(), 1 + withTable.taskList().count());
    EXPECT_EQ(without.tickCount(), withTable.tickCount());
    EXPECT_EQ(without.shownName(), withTable.shownName());
    EXPECT_EQ(without.taskList().count(), withTable.taskList().count());
}

} // namespace
