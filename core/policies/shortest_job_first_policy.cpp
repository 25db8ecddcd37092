// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/shortest_job_first_policy.h"

int shortestPosition(const TaskList& list) {
    return bestPosition(
        list, [&](int a, int b) { return list.taskAt(a).opCount < list.taskAt(b).opCount; });
}

Choice ShortestJobFirstPolicy::choose(const Candidates& candidates) {
    const int position = shortestPosition(candidates.list);
    if (position < 0)
        return {position, reason::FewestActions{}};
    return {position, reason::FewestActions{candidates.list.taskAt(position).opCount}};
}
