// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/shortest_remaining_time_policy.h"

#include "core/policies/shortest_job_first_policy.h"

bool ShortestRemainingTimePolicy::mustChooseAgain(const Candidates& candidates) {
    const TTask* running = candidates.running();
    if (!running)
        return false;
    const TaskList& list = candidates.list;
    const auto keys = list.scanKeys();
    for (int i = 0; i < list.count(); ++i) {
        if (!keys[i].blocked && list.taskAt(i).opCount < running->opCount)
            return true;
    }
    return false;
}

Choice ShortestRemainingTimePolicy::choose(const Candidates& candidates) {
    const int position = shortestPosition(candidates.list);
    if (position < 0)
        return {position, reason::FewestActions{}};
    const TTask& chosen = candidates.list.taskAt(position);
    const TTask* running = candidates.running();
    if (running && running != &chosen)
        return {position, reason::FewerActionsLeft{chosen.opCount, running->opCount}};
    return {position, reason::FewestActions{chosen.opCount}};
}
