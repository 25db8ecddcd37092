// SPDX-License-Identifier: GPL-3.0-or-later
// Priority without preemption: the highest priority is chosen, and keeps the processor until
// its turn ends.

#include "policy_cases.h"

namespace {

class NonPreemptivePriorityRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(NonPreemptivePriorityRuns, RunByTheTable) {
    checkRun(GetParam(), "priority-np");
}

const PolicyCase runs[] = {
    // B (7) arrives before tick 2 but waits for A's turn to end.
    // A: ends 4, turnaround 3; B: arrives 2, waits 2-4, ends 7, turnaround 5, response 3.
    {"arrival by an event waits",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "AAA.BB.",
     {4, 7},
     1.5,
     4,
     1.5,
     1},
    // Ends 3, 6, 9; turnaround 2, 5, 8; waiting and response 0, 3, 6.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     1 + 1},
    // The blocked A is passed over; once B has left, the fall-back unblocks it.
    // A: blocked 1-3, ends 6, turnaround 5, response 3; B: ends 3, turnaround 2.
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // Raising B above the running A changes nothing until A's turn ends.
    // A: turnaround 3; B: waits 1-4, ends 7, turnaround 6, response 4.
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editPriority(2, "B", 9)}),
     "AAA.BB.",
     {4, 7},
     2,
     4.5,
     2,
     1},
    // Highest first, so Z leaves at tick 1; then as with preemption.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".AA.B.",
     {4, 1, 6},
     5.0 / 3,
     8.0 / 3,
     2.5,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, NonPreemptivePriorityRuns, testing::ValuesIn(runs));

} // namespace
