// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/shortest_remaining_time_policy.h"

#include "core/text/journal_words.h"
#include "core/text/translatable.h"

// Keeps tasks filed by opCount and blocked flag in order_, and lets a shorter ready task interrupt
// the running one. mustChooseAgain() compares the two counts, choose() names the winner and puts
// both counts into the reason, and the reason's wording depends on whether a task was taken over
// from.
std::string reason::FewerActionsLeft::text(const ReasonNames& names) const {
    return names.tookOver() ? words::journal::tookOverForFewerLeft(names.tookOverFrom, own, other)
                            : words::journal::chosenForFewestActions(own);
}

void ShortestRemainingTimePolicy::taskAdded(const TTask& task) {
    order_.set(task.id, task.opCount, task.blocked);
}

void ShortestRemainingTimePolicy::taskChanged(const TTask& task, const TaskKeys&) {
    order_.set(task.id, task.opCount, task.blocked);
}

bool ShortestRemainingTimePolicy::mustChooseAgain(const Candidates& candidates) {
    const TTask* running = candidates.running();
    if (!running)
        return false;
    const auto* shortest = order_.bestReadyBut(running->id);
    // Strictly fewer: with 3 left for the running task, another at 3 waits while one at 2 takes
    // over.
    return shortest && shortest->first < running->opCount;
}

Choice ShortestRemainingTimePolicy::choose(const Candidates& candidates) {
    const int position = candidates.list.positionOfId(order_.best());
    if (position < 0)
        return {position, reason::FewestActions{}};
    const TTask& chosen = candidates.list.taskAt(position);
    const TTask* running = candidates.running();
    // Only a switch away from a task able to go on reports both counts.
    if (running && running != &chosen)
        return {position, reason::FewerActionsLeft{chosen.opCount, running->opCount}};
    return {position, reason::FewestActions{chosen.opCount}};
}

std::string ShortestRemainingTimePolicy::title() {
    return text::say("Report",
                     QT_TRANSLATE_NOOP("Report", "наименьший остаток первым, с вытеснением"));
}
