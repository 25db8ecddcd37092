// SPDX-License-Identifier: GPL-3.0-or-later
// Shortest remaining time first: the fewest actions left runs, and a task with strictly
// fewer takes over at once.

#include "policy_cases.h"

namespace {

class ShortestRemainingTimeRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(ShortestRemainingTimeRuns, RunByTheTable) {
    checkRun(GetParam(), "srtf");
}

const PolicyCase runs[] = {
    // B (1) arrives before tick 2, when A has 2 left: B takes over.
    // A: waits 2-3, ends 6, turnaround 5; B: arrives 2, ends 3, turnaround 1.
    {"arrival by an event preempts",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 1)}),
     "AB.AA.",
     {6, 3},
     1,
     3,
     0,
     2},
    // B arrives with as many actions as A has left: a tie does not preempt.
    // A: turnaround 3; B: arrives 2, waits 2-4, ends 7, turnaround 5, response 3.
    {"an equal remainder does not preempt",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 2)}),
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
    // A blocked task never preempts, however short.
    // A: blocked 1-4, ends 6, turnaround 5, response 4; B: turnaround 3.
    {"a blocked task",
     exercise({{"A", 1, 5, true}, {"B", 3, 3, false}}),
     "BBB.A.",
     {6, 4},
     0,
     4,
     2,
     1},
    // B cut from 4 to 1 while A has 2 left: B takes over at tick 2.
    // A: waits 2-3, ends 6, turnaround 5; B: waits 1, ends 3, turnaround 2, response 1.
    {"an edit during the run",
     exercise({{"A", 3, 1, false}, {"B", 4, 1, false}}, {editActions(2, "B", 1)}),
     "AB.AA.",
     {6, 3},
     1.5,
     3.5,
     0.5,
     2},
    // A task of 0 actions arriving is the shortest: it is chosen and leaves at tick 2, and A
    // is chosen again at tick 3. A: waits 2, ends 5, turnaround 4; Z: arrives and ends 2.
    {"a task of 0 actions",
     exercise({{"A", 3, 1, false}}, {arrive(2, "Z", 0)}),
     "A.AA.",
     {5, 2},
     0.5,
     2,
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Table, ShortestRemainingTimeRuns, testing::ValuesIn(runs));

} // namespace
