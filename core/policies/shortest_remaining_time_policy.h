// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shortest remaining time first: as shortest job first, and an unblocked task with strictly
// fewer actions left than the running one takes over at once.

#include "core/policies/scheduling_policy.h"

class ShortestRemainingTimePolicy final : public SchedulingPolicy {
public:
    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
};
