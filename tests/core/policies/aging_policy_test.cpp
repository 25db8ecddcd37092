// SPDX-License-Identifier: GPL-3.0-or-later
// Preemptive priority with aging: a ready task gains 1 priority for every k ticks it waits,
// and loses the gain when it runs. Here k = 2.

#include "policy_cases.h"

namespace {

class AgingRuns : public testing::TestWithParam<PolicyCase> {};

TEST_P(AgingRuns, RunByTheTableWithAStepOf2Ticks) {
    checkRun(GetParam(), "aging:2");
}

const PolicyCase runs[] = {
    // As preemptive priority: B (7) takes over at once.
    {"arrival by an event preempts",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "ABB.AA.",
     {7, 4},
     1.5,
     4,
     0,
     2},
    // At tick 4 B and C have waited 3 ticks (5 + 1 each): B, the higher in the list. At tick
    // 5 C has waited 4 (5 + 2 > 5) and takes over; B starts waiting again from nothing.
    // A: turnaround 2; B: waits 1-3, 5-7, ends 9, turnaround 8, response 3; C: waits 1-4,
    // ends 7, turnaround 6, response 4.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BCC.B.",
     {3, 9, 7},
     10.0 / 3,
     16.0 / 3,
     7.0 / 3,
     3},
    // B (3) waits behind A (5) until it has waited 6 ticks: 3 + 3 > 5 at tick 7.
    // A: waits 7-8, ends 13, turnaround 12; B: waits 1-6, ends 8, turnaround 7, response 6.
    {"a long wait gains priority",
     exercise({{"A", 10, 5, false}, {"B", 1, 3, false}}),
     "AAAAAAB.AAAA.",
     {13, 8},
     4,
     9.5,
     3,
     2},
    // B is blocked for ticks 1-3, which do not count as waiting: it starts from nothing at
    // tick 4 and takes over at tick 8 (4 + 2 > 5), not at tick 5.
    // A: waits 8-9, ends 13, turnaround 12; B: blocked 1-3, waits 4-7, ends 9, turnaround
    // 8, response 7.
    {"a blocked task does not age",
     exercise({{"A", 10, 5, false}, {"B", 1, 4, true}}, {editBlocked(4, "B", false)}),
     "AAAAAAAB.AAA.",
     {13, 9},
     3,
     10,
     3.5,
     2},
    // B raised to 9 before tick 2 takes over at once.
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editPriority(2, "B", 9)}),
     "ABB.AA.",
     {7, 4},
     2,
     4.5,
     0.5,
     2},
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".AA.B.",
     {4, 1, 6},
     5.0 / 3,
     8.0 / 3,
     2.5,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, AgingRuns, testing::ValuesIn(runs));

} // namespace
