// SPDX-License-Identifier: GPL-3.0-or-later
// Round robin: turns of at most q ticks, in the order the tasks became ready.

#include "core/model/task_scheduler.h"
#include "core/policies/round_robin_policy.h"
#include "policy_cases.h"

#include <memory>

namespace {

class RoundRobinRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(RoundRobinRuns, RunByTheTableWithAQuantumOf2) {
    checkRun(GetParam(), "rr:2");
}

const PolicyCase runs[] = {
    // A's quantum ends at tick 3: B, which arrived meanwhile, goes first.
    // A: waits 3-5, ends 7, turnaround 6; B: arrives 2, waits 2, ends 5, turnaround 3,
    // response 1.
    {"arrival by an event",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 2)}),
     "AABB.A.",
     {7, 5},
     2,
     4.5,
     0.5,
     2},
    // Interrupted at tick 2, A is passed over until the fall-back; B, alone, runs a second
    // quantum at tick 5 without a new choice.
    // A: blocked 2-6, ends 9, turnaround 8; B: waits 1-2, ends 6, turnaround 5, response 2.
    {"an interrupted task",
     exercise({{"A", 3, 1, false}, {"B", 3, 1, false}}, {interrupt(2)}),
     "A.BBB.AA.",
     {9, 6},
     1,
     6.5,
     1,
     2},
    // Z's turn comes second: it leaves at the tick that chooses it.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     "AA..B.",
     {3, 4, 6},
     7.0 / 3,
     10.0 / 3,
     2,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, RoundRobinRuns, testing::ValuesIn(runs));

class RoundRobinQuantum1Runs : public testing::TestWithParam<PolicyCase> {};

TEST_P(RoundRobinQuantum1Runs, RunByTheTableWithAQuantumOf1) {
    checkRun(GetParam(), "rr:1");
}

const PolicyCase quantum1Runs[] = {
    // One tick each in turn; a finished task's removal tick is a tick of its own.
    // A: waits 2-3, ends 5, turnaround 4; B: waits 1, 3-5, ends 7, turnaround 6, response 1;
    // C: waits 1-2, 4-7, ends 9, turnaround 8, response 2.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "ABCA.B.C.",
     {5, 7, 9},
     4,
     6,
     1,
     5},
    // A's count set to 1 while it runs: the choice at tick 2 reloads the countdown from the
    // task, so the edit holds (unlike under a policy that never chooses again).
    // A: 2 actions, waits 2-3, ends 5, turnaround 4; B: waits 1, ends 3, turnaround 2.
    {"an edit during the run",
     exercise({{"A", 3, 1, false}, {"B", 1, 1, false}}, {editActions(2, "A", 1)}),
     "AB.A.",
     {5, 3},
     1.5,
     3,
     0.5,
     2},
};

INSTANTIATE_TEST_SUITE_P(Table, RoundRobinQuantum1Runs, testing::ValuesIn(quantum1Runs));

// Counts the choices a run makes.
class Selections : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent& event) override {
        if (std::holds_alternative<event::TaskSelected>(event.detail))
            ++count;
    }
    int count = 0;
};

TEST(RoundRobinPolicy, AloneATaskGoesOnWithoutANewChoice) {
    TaskScheduler scheduler;
    scheduler.setPolicy(std::make_unique<RoundRobinPolicy>(2));
    Selections selections;
    scheduler.addObserver(selections);
    scheduler.addTask("A", 7, 1);
    for (int tick = 0; tick < 8; ++tick)
        scheduler.tick();
    EXPECT_EQ(selections.count, 1);
    EXPECT_EQ(scheduler.taskList().count(), 0);
    scheduler.removeObserver(selections);
}

TEST(RoundRobinPolicy, ForgetsTheQueueOfAClearedRun) {
    // The same ids come back after clear(): an old place must not put the new task 1
    // behind task 2.
    TaskScheduler scheduler;
    scheduler.setPolicy(std::make_unique<RoundRobinPolicy>(1));
    scheduler.addTask("A", 2, 1);
    scheduler.addTask("B", 2, 1);
    scheduler.tick();
    scheduler.tick();
    scheduler.clear();
    scheduler.addTask("C", 2, 1);
    scheduler.addTask("D", 2, 1);
    scheduler.tick();
    EXPECT_EQ(*scheduler.currentTask()->name, "C");
}

} // namespace
