// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/first_come_first_served_policy.h"

#include "core/text/translatable.h"

// Gives every task the same key, false, so that order_ is left with the id and the blocked flag to
// choose by; choose then turns the best id into a list position.
void FirstComeFirstServedPolicy::taskAdded(const TTask& task) {
    order_.set(task.id, false, task.blocked);
}

void FirstComeFirstServedPolicy::taskChanged(const TTask& task, const TaskKeys&) {
    order_.set(task.id, false, task.blocked);
}

Choice FirstComeFirstServedPolicy::choose(const Candidates& candidates) {
    return {candidates.list.positionOfId(order_.best()), reason::FirstCome{}};
}

std::string FirstComeFirstServedPolicy::title() {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "в порядке поступления"));
}
