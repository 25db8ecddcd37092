// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/policy_parameters.h"

#include <charconv>

namespace {

std::optional<std::uint64_t> wholeNumber(std::string_view text) noexcept {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end refuses "12x", and the error code refuses both "x" and a number of
    // 2^64 or more. A sign or a leading space does not parse either.
    if (text.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<NoParameters> noParameters(ParameterText text) noexcept {
    // Tests presence, not length: an empty text after a colon still counts as a parameter.
    if (text)
        return std::nullopt;
    return NoParameters{};
}

std::optional<std::uint64_t> countOf(std::string_view text) noexcept {
    const std::optional<std::uint64_t> value = wholeNumber(text);
    // Both bounds are allowed: 1 and 1000000 pass, 0 and 1000001 do not.
    if (!value || *value < 1 || *value > maxPolicyParameter)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> countParameter(ParameterText text) noexcept {
    return text ? countOf(*text) : std::nullopt;
}

std::optional<std::uint64_t> seedParameter(ParameterText text) noexcept {
    return text ? wholeNumber(*text) : std::nullopt;
}
