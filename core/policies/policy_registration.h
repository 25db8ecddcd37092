// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of the table of policies (policy_names.cpp): the name a user types with the grammar
// of its parameters, its title, and how to make it.
//
// A policy class gives the table what it needs itself:
//   static std::string title(const Parameters&);   or title() when it takes no parameter
//   static std::optional<Parameters> parse(ParameterText);   left out when it takes none
//   a constructor from its Parameters (or a default one).

#include "core/policies/policy_parameters.h"
#include "core/policies/scheduling_policy.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct PolicyRegistration {
    // The name, or what comes before the colon: "rr".
    std::string_view name;
    // As the known names are listed: "rr:Q".
    std::string_view usage;
    // Null when the parameters are not the policy's.
    std::unique_ptr<SchedulingPolicy> (*make)(ParameterText parameters);
    // Empty when the parameters are not the policy's.
    std::string (*title)(ParameterText parameters);
};

template <class Policy> auto parsedParameters(ParameterText text) {
    if constexpr (requires { Policy::parse(text); })
        return Policy::parse(text);
    else
        return noParameters(text);
}

template <class Policy>
constexpr PolicyRegistration registered(std::string_view name, std::string_view usage) {
    return {name, usage,
            [](ParameterText text) -> std::unique_ptr<SchedulingPolicy> {
                const auto parameters = parsedParameters<Policy>(text);
                if (!parameters)
                    return nullptr;
                if constexpr (std::is_same_v<std::decay_t<decltype(*parameters)>, NoParameters>)
                    return std::make_unique<Policy>();
                else
                    return std::make_unique<Policy>(*parameters);
            },
            [](ParameterText text) -> std::string {
                const auto parameters = parsedParameters<Policy>(text);
                if (!parameters)
                    return {};
                if constexpr (std::is_same_v<std::decay_t<decltype(*parameters)>, NoParameters>)
                    return Policy::title();
                else
                    return Policy::title(*parameters);
            }};
}
