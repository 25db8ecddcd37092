// SPDX-License-Identifier: GPL-3.0-or-later
// The number field's text parser against a plain reading of the same rules: decimal digits
// after leading spaces and an optional sign, or up to eight hexadecimal digits after "$",
// "x" or "0x", taken as a 32-bit two's-complement pattern. Any byte string must give the
// same number as the reference, or nothing (the field then reads MinValue) exactly when the
// reference finds none.

#include "core/text/integer_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

std::optional<std::int32_t> referenceReading(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            base = 16;
            break;
        }
    }
    // from_chars takes no sign, space or prefix of its own, so all that is left must be digits.
    if (text.empty() || (base == 16 && text.size() > 8))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (base == 16) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    }
    // Out of reach before the sign is applied: 2^63 and above have no signed 64-bit negation.
    if (magnitude > std::uint64_t{1} << 32)
        return std::nullopt;
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void describe(const char* who, const std::optional<std::int32_t>& reading) {
    if (reading)
        std::fprintf(stderr, "%s: %d\n", who, static_cast<int>(*reading));
    else
        std::fprintf(stderr, "%s: not a number\n", who);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseIntegerText(text);
    const auto expected = referenceReading(text);
    if (parsed != expected) {
        describe("parser", parsed);
        describe("reference", expected);
        std::abort();
    }
    return 0;
}
