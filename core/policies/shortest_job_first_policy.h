// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shortest job first: the unblocked task with the fewest actions left is chosen, nearest the
// top on a tie, and runs until its turn ends.

#include "core/policies/scheduling_policy.h"

class ShortestJobFirstPolicy final : public SchedulingPolicy {
public:
    bool mustChooseAgain(const Candidates&) override { return false; }
    Choice choose(const Candidates& candidates) override;
};

// The task with the fewest actions left, by bestPosition()'s rules.
int shortestPosition(const TaskList& list);
