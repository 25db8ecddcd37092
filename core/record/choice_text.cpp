// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/choice_text.h"

#include "core/policies/policy_names.h"
#include "core/text/journal_words.h"

#include <type_traits>

namespace journal = words::journal;

std::string choiceText(const ChoiceReason& reason, const std::string& tookOverFrom,
                       const std::string& blocked) {
    const bool tookOver = !tookOverFrom.empty();
    return std::visit(
        [&](const auto& why) -> std::string {
            using Why = std::decay_t<decltype(why)>;
            if constexpr (std::is_same_v<Why, reason::HighestPriority>) {
                return tookOver ? journal::tookOverForPriority(tookOverFrom, why.priority)
                                : journal::chosenForPriority(why.priority);
            } else if constexpr (std::is_same_v<Why, reason::HigherPriority>) {
                return tookOver
                           ? journal::tookOverForHigherPriority(tookOverFrom, why.own, why.other)
                           : journal::chosenForPriority(why.own);
            } else if constexpr (std::is_same_v<Why, reason::BlockedHigher>) {
                return tookOver ? journal::tookOverForBlocked(tookOverFrom, why.priority, blocked,
                                                              why.blockedPriority)
                                : journal::chosenAgainForBlocked(why.priority, blocked,
                                                                 why.blockedPriority);
            } else if constexpr (std::is_same_v<Why, reason::Fallback>) {
                return journal::fallback();
            } else if constexpr (std::is_same_v<Why, reason::FirstCome>) {
                return tookOver ? journal::tookOverFirstCome(tookOverFrom)
                                : journal::chosenFirstCome();
            } else if constexpr (std::is_same_v<Why, reason::FewestActions>) {
                return tookOver ? journal::tookOverForFewestActions(tookOverFrom, why.actions)
                                : journal::chosenForFewestActions(why.actions);
            } else if constexpr (std::is_same_v<Why, reason::FewerActionsLeft>) {
                return tookOver ? journal::tookOverForFewerLeft(tookOverFrom, why.own, why.other)
                                : journal::chosenForFewestActions(why.own);
            } else if constexpr (std::is_same_v<Why, reason::QuantumUsedUp>) {
                return tookOver ? journal::quantumUsedUp(tookOverFrom, tickCountText(why.quantum))
                                : journal::chosenFirstCome();
            } else if constexpr (std::is_same_v<Why, reason::LowestPass>) {
                if (tookOver && why.other)
                    return journal::tookOverForLowerPass(tookOverFrom, why.pass, *why.other,
                                                         why.stride);
                return journal::chosenForLowestPass(why.pass, why.stride);
            } else if constexpr (std::is_same_v<Why, reason::LotteryDraw>) {
                if (why.total == 0)
                    return tookOver ? journal::tookOverFirstCome(tookOverFrom)
                                    : journal::chosenFirstCome();
                return tookOver ? journal::tookOverByDraw(tookOverFrom, why.ticket, why.total,
                                                          why.tickets)
                                : journal::chosenByDraw(why.ticket, why.total, why.tickets);
            } else {
                static_assert(std::is_same_v<Why, reason::AgedPriority>);
                const std::string aged = journal::agedPriority(why.base, why.gain);
                if (!tookOver)
                    return journal::chosenForAged(aged);
                return why.other ? journal::tookOverForAgedAgainst(tookOverFrom, aged, *why.other)
                                 : journal::tookOverForAged(tookOverFrom, aged);
            }
        },
        reason);
}
