// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/shortest_job_first_policy.h"

#include "core/text/translatable.h"

// Each add or change files the task anew in order_ under its opCount and blocked flag, so that
// choose() asks for order_.best() instead of scanning the list, then maps that id to a position.
void ShortestJobFirstPolicy::taskAdded(const TTask& task) {
    order_.set(task.id, task.opCount, task.blocked);
}

void ShortestJobFirstPolicy::taskChanged(const TTask& task, const TaskKeys&) {
    order_.set(task.id, task.opCount, task.blocked);
}

Choice ShortestJobFirstPolicy::choose(const Candidates& candidates) {
    const int position = candidates.list.positionOfId(order_.best());
    // Below 0 there is no task to read an opCount from.
    if (position < 0)
        return {position, reason::FewestActions{}};
    return {position, reason::FewestActions{candidates.list.taskAt(position).opCount}};
}

std::string ShortestJobFirstPolicy::title() {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "кратчайшая первой, без вытеснения"));
}
