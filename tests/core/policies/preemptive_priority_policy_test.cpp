// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own rule, by its name, on the runs every policy is held to. That it gives
// exactly the scheduler's default, event by event, is the property test's business.

#include "policy_cases.h"

namespace {

class PreemptivePriorityRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(PreemptivePriorityRuns, RunByTheTable) {
    checkRun(GetParam(), "priority");
}

// Figures as the journal counts them: arrival is the tick of TaskAdded, the end the removal
// tick, turnaround = end − arrival, response = first action − arrival, waiting = ticks ready
// and not running.
const PolicyCase runs[] = {
    // B (7) arrives before tick 2 and takes over at once; A resumes after B's removal tick.
    // A: ends 7, turnaround 6, waits ticks 2-4; B: arrives 2, ends 4, turnaround 2.
    {"arrival by an event preempts",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "ABB.AA.",
     {7, 4},
     1.5,
     4,
     0,
     2},
    // Equal priority never preempts: each in list order, each with its removal tick.
    // Ends 3, 6, 9; turnaround 2, 5, 8; waiting and response 0, 3, 6.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    // The blocked A outranks B, so every tick chooses again (B again at tick 2, and at tick
    // 3 with no actions left: it leaves at that tick). Then the fall-back unblocks A.
    // A: blocked ticks 1-3, ends 6, turnaround 5, response 3; B: ends 3, turnaround 2.
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // B raised to 9 before tick 2 preempts A. A waits 2-4 (turnaround 6), B waits 1
    // (turnaround 3, response 1).
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editPriority(2, "B", 9)}),
     "ABB.AA.",
     {7, 4},
     2,
     4.5,
     0.5,
     2},
    // Z is chosen first and leaves at tick 1 with no action. A waits tick 1 (turnaround 3),
    // B ticks 1-4 (turnaround 5); Z's turnaround 0 counts, its response does not.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".AA.B.",
     {4, 1, 6},
     5.0 / 3,
     8.0 / 3,
     2.5,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, PreemptivePriorityRuns, testing::ValuesIn(runs));

} // namespace
