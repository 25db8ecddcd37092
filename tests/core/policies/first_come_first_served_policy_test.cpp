// SPDX-License-Identifier: GPL-3.0-or-later
// First come, first served: in the order of arrival, each until its turn ends; priorities
// play no part.

#include "policy_cases.h"

namespace {

class FirstComeFirstServedRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(FirstComeFirstServedRuns, RunByTheTable) {
    checkRun(GetParam(), "fcfs");
}

const PolicyCase runs[] = {
    // B's higher priority does not help it.
    {"arrival by an event waits",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "AAA.BB.",
     {4, 7},
     1.5,
     4,
     1.5,
     1},
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    // The first arrival is blocked: B goes first, then the fall-back unblocks A.
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // A's count set to 0 while it runs ends its turn: it leaves at tick 2 without an action.
    // A: 1 action, ends 2, turnaround 1; B: waits 1-2, ends 5, turnaround 4, response 2.
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editActions(2, "A", 0)}),
     "A.BB.",
     {2, 5},
     1,
     2.5,
     1,
     1},
    // Z comes second: it leaves at the tick that chooses it, after A's removal tick.
    // A: turnaround 2; Z: waits 1-3, ends 4, turnaround 3; B: waits 1-4, ends 6,
    // turnaround 5, response 4.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     "AA..B.",
     {3, 4, 6},
     7.0 / 3,
     10.0 / 3,
     2,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, FirstComeFirstServedRuns, testing::ValuesIn(runs));

} // namespace
