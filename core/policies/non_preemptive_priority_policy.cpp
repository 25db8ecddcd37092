// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/non_preemptive_priority_policy.h"

#include "core/text/translatable.h"

// Files each task in an order under its negated priority, so priority 5 becomes -5 and goes ahead
// of 3, which becomes -3. A choice turns the id that this order puts first into a list position.
void NonPreemptivePriorityPolicy::taskAdded(const TTask& task) {
    order_.set(task.id, -task.priority, task.blocked);
}

void NonPreemptivePriorityPolicy::taskChanged(const TTask& task, const TaskKeys&) {
    order_.set(task.id, -task.priority, task.blocked);
}

Choice NonPreemptivePriorityPolicy::choose(const Candidates& candidates) {
    const int position = candidates.list.positionOfId(order_.best());
    // A negative position has no task to read a priority from.
    if (position < 0)
        return {position, reason::HighestPriority{}};
    return {position, reason::HighestPriority{candidates.list.taskAt(position).priority}};
}

std::string NonPreemptivePriorityPolicy::title() {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "приоритет без вытеснения"));
}
