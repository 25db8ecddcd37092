// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/non_preemptive_priority_policy.h"

Choice NonPreemptivePriorityPolicy::choose(const Candidates& candidates) {
    const auto keys = candidates.list.scanKeys();
    const int position = bestPosition(
        candidates.list, [&](int a, int b) { return keys[a].priority > keys[b].priority; });
    if (position < 0)
        return {position, reason::HighestPriority{}};
    return {position, reason::HighestPriority{keys[static_cast<std::size_t>(position)].priority}};
}
