// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/policy_list.h"

#include "core/policies/feedback_queue_policy.h"
#include "core/policies/policy_names.h"
#include "core/text/policy_list_words.h"

#include <utility>

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

} // namespace

PolicyList parsePolicyList(std::string_view text) {
    // Split at the commas, but a piece that starts with a digit goes on the name before it:
    // no name starts with one, and a policy's own parameters may be a list ("mlfq:1,2,4").
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        const std::string_view name =
            trimmed(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
        if (!pieces.empty() && !name.empty() && name.front() >= '0' && name.front() <= '9') {
            pieces.back() += ',';
            pieces.back() += name;
        } else {
            pieces.emplace_back(name);
        }
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    PolicyList list;
    for (const std::string& name : pieces) {
        if (name.empty()) {
            list.error = words::emptyPolicyName(policyNamesHelp());
            return list;
        }
        if (!makePolicy(name)) {
            list.error = words::unknownPolicy(name, policyNamesHelp(), maxPolicyParameter,
                                              maxFeedbackLevels);
            return list;
        }
    }
    list.names = std::move(pieces);
    return list;
}
