// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/choice_text.h"

#include "core/policies/policy_names.h"

#include <type_traits>

namespace {

std::string number(std::int64_t value) {
    return std::to_string(value);
}

std::string agedText(const reason::AgedPriority& aged) {
    std::string text = "приоритет " + number(aged.base);
    if (aged.gain != 0)
        text += " + " + number(aged.gain) + " за ожидание";
    return text;
}

} // namespace

std::string choiceText(const ChoiceReason& reason, const std::string& tookOverFrom,
                       const std::string& blocked) {
    const bool tookOver = !tookOverFrom.empty();
    const std::string over = "вытеснила " + tookOverFrom + " (";
    return std::visit(
        [&](const auto& why) -> std::string {
            using Why = std::decay_t<decltype(why)>;
            if constexpr (std::is_same_v<Why, reason::HighestPriority>) {
                return (tookOver ? over : "выбрана (") + "приоритет " + number(why.priority) + ")";
            } else if constexpr (std::is_same_v<Why, reason::HigherPriority>) {
                return (tookOver ? over + "приоритет " + number(why.own) + " > " + number(why.other)
                                 : "выбрана (приоритет " + number(why.own)) +
                       ")";
            } else if constexpr (std::is_same_v<Why, reason::BlockedHigher>) {
                const std::string priority = number(why.priority);
                const std::string forced = ": заблокированная " + blocked + " (приоритет " +
                                           number(why.blockedPriority) +
                                           ") заставила выбрать заново";
                if (tookOver)
                    return over + "приоритет " + priority + " = " + priority + ", выше в списке)" +
                           forced;
                return "выбрана снова (приоритет " + priority + ")" + forced;
            } else if constexpr (std::is_same_v<Why, reason::Fallback>) {
                return "разблокирована: все задачи заблокированы";
            } else if constexpr (std::is_same_v<Why, reason::FirstCome>) {
                return std::string(tookOver ? over : "выбрана (") + "первая в очереди)";
            } else if constexpr (std::is_same_v<Why, reason::FewestActions>) {
                return (tookOver ? over : "выбрана (") +
                       "меньше всех действий: " + number(why.actions) + ")";
            } else if constexpr (std::is_same_v<Why, reason::FewerActionsLeft>) {
                if (!tookOver)
                    return "выбрана (меньше всех действий: " + number(why.own) + ")";
                return over + "осталось действий " + number(why.own) + " < " + number(why.other) +
                       ")";
            } else if constexpr (std::is_same_v<Why, reason::QuantumUsedUp>) {
                if (!tookOver)
                    return "выбрана (первая в очереди)";
                return "сменила " + tookOverFrom + ": квант " + tickCountText(why.quantum) +
                       " истёк";
            } else {
                static_assert(std::is_same_v<Why, reason::AgedPriority>);
                if (tookOver && why.other)
                    return over + agedText(why) + " > " + number(*why.other) + ")";
                return (tookOver ? over : "выбрана (") + agedText(why) + ")";
            }
        },
        reason);
}
