// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The policies by the names a user types: "priority", "priority-np", "fcfs", "sjf", "srtf",
// "rr:Q" (round robin, quantum Q ticks), "aging:K" (1 priority for every K ticks waited),
// "stride" and "lottery:SEED" (shares of the processor by tickets, the draws from SEED). The
// names, their parameters and titles come from one table of the policies (policy_names.cpp).

#include "core/policies/policy_parameters.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Null when the name is none of the above, or its parameters are not the policy's (a
// missing parameter, one that is not a whole number or out of 1..maxPolicyParameter; a
// lottery's seed is any whole number below 2^64).
std::unique_ptr<SchedulingPolicy> makePolicy(std::string_view name);

// The policies a comparison runs, in the order of its table.
const std::vector<std::string>& comparedPolicies();

// The known names for a message, such as "priority, priority-np, fcfs, ...".
std::string policyNamesHelp();

// "1 такт", "2 такта", "5 тактов".
std::string tickCountText(std::uint64_t count);

// What a valid name means, in Russian, for a legend: "круговая, квант 2 такта", ...; empty
// for a name makePolicy() does not know.
std::string policyTitle(std::string_view name);
