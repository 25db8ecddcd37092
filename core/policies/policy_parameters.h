// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grammar of what follows a policy's name and its colon ("rr:2" gives "2"), shared by
// the policies that take a parameter of the same kind.

#include <cstdint>
#include <optional>
#include <string_view>

// What follows the colon; none when the name has no colon.
using ParameterText = std::optional<std::string_view>;

// The largest quantum or aging step a name may give.
inline constexpr std::uint64_t maxPolicyParameter = 1000000;

// A policy that takes no parameter: its name has no colon.
struct NoParameters {};
std::optional<NoParameters> noParameters(ParameterText text) noexcept;

// A whole number of 1..maxPolicyParameter: a quantum, a number of ticks.
std::optional<std::uint64_t> countParameter(ParameterText text) noexcept;
std::optional<std::uint64_t> countOf(std::string_view text) noexcept;

// Any whole number below 2^64: a seed.
std::optional<std::uint64_t> seedParameter(ParameterText text) noexcept;
