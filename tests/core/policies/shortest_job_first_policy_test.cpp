// SPDX-License-Identifier: GPL-3.0-or-later
// Shortest job first: the fewest actions left is chosen, and keeps the processor until its
// turn ends.

#include "policy_cases.h"

namespace {

class ShortestJobFirstRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(ShortestJobFirstRuns, RunByTheTable) {
    checkRun(GetParam(), "sjf");
}

const PolicyCase runs[] = {
    // B (1) and C (2) arrive before tick 2 and wait for A; then the shorter B first.
    // A: turnaround 3; B: arrives 2, waits 2-4, ends 6, turnaround 4, response 3;
    // C: waits 2-6, ends 9, turnaround 7, response 5.
    {"arrivals by events wait, then the shortest",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 1), arrive(2, "C", 2)}),
     "AAA.B.CC.",
     {4, 6, 9},
     8.0 / 3,
     14.0 / 3,
     8.0 / 3,
     2},
    // Equal lengths go in list order.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // C cut from 4 to 1 actions while B runs: C goes before A.
    // A: waits 1-5, ends 9, turnaround 8, response 5; B: turnaround 2; C: waits 1-3,
    // ends 5, turnaround 4, response 3.
    {"an edit during the run",
     exercise({{"A", 3, 1, false}, {"B", 2, 1, false}, {"C", 4, 1, false}},
              {editActions(2, "C", 1)}),
     "BB.C.AAA.",
     {9, 3, 5},
     8.0 / 3,
     14.0 / 3,
     8.0 / 3,
     2},
    // Z is the shortest of all: it leaves at tick 1. Then B (1), then A.
    // A: waits 1-3, ends 6, turnaround 5, response 3; B: waits 1, ends 3, turnaround 2.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".B.AA.",
     {6, 1, 3},
     4.0 / 3,
     7.0 / 3,
     2,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, ShortestJobFirstRuns, testing::ValuesIn(runs));

} // namespace
