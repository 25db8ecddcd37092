// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/first_come_first_served_policy.h"

Choice FirstComeFirstServedPolicy::choose(const Candidates& candidates) {
    return {bestPosition(candidates.list, [](int, int) { return false; }), reason::FirstCome{}};
}
