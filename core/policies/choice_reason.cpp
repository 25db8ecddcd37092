// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/choice_reason.h"

#include "core/text/journal_words.h"

namespace journal = words::journal;

namespace reason {

// Words the reasons that several policies share. Fallback has a single wording; the others ask
// names.tookOver() to tell a take-over from a plain choice, and pass on the values stored in the
// reason, not the task's present ones.
std::string Fallback::text(const ReasonNames&) const {
    return journal::fallback();
}

std::string FirstCome::text(const ReasonNames& names) const {
    return names.tookOver() ? journal::tookOverFirstCome(names.tookOverFrom)
                            : journal::chosenFirstCome();
}

std::string HighestPriority::text(const ReasonNames& names) const {
    return names.tookOver() ? journal::tookOverForPriority(names.tookOverFrom, priority)
                            : journal::chosenForPriority(priority);
}

// Without a take-over there is no task for `other` to belong to, so only the chosen task's own
// priority is told, in the words HighestPriority uses.
std::string HigherPriority::text(const ReasonNames& names) const {
    return names.tookOver() ? journal::tookOverForHigherPriority(names.tookOverFrom, own, other)
                            : journal::chosenForPriority(own);
}

// The blocked task's name comes from `names`; the `blocked` pointer is not followed here. With no
// take-over, the words are those of a task chosen again.
std::string BlockedHigher::text(const ReasonNames& names) const {
    if (awayOnIo)
        return names.tookOver()
                   ? journal::tookOverForAwayOnIo(names.tookOverFrom, priority, names.blocked,
                                                  blockedPriority)
                   : journal::chosenAgainForAwayOnIo(priority, names.blocked, blockedPriority);
    return names.tookOver()
               ? journal::tookOverForBlocked(names.tookOverFrom, priority, names.blocked,
                                             blockedPriority)
               : journal::chosenAgainForBlocked(priority, names.blocked, blockedPriority);
}

std::string FewestActions::text(const ReasonNames& names) const {
    return names.tookOver() ? journal::tookOverForFewestActions(names.tookOverFrom, actions)
                            : journal::chosenForFewestActions(actions);
}

} // namespace reason
