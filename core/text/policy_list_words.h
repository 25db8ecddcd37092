// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's words about a typed list of policies (policy_list.h): what is wrong with
// a name, said alike on the command line and beside the comparison's field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace words {

// `known` lists the names there are (policyNamesHelp()).
std::string emptyPolicyName(std::string_view known);
// The ends of every parameter are said with it, so that any wrong one is explained.
std::string unknownPolicy(std::string_view name, std::string_view known,
                          std::uint64_t largestParameter, std::size_t mostLevels);

} // namespace words
