// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/integer_text.h"

#include <algorithm>
#include <limits>

namespace {

// Reads `digits` in `base`; nothing when a character is not a digit of that base or when
// the magnitude passes `limit` (kept below it so the sum never overflows).
std::optional<std::uint64_t> readMagnitude(std::string_view digits, unsigned base,
                                           std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        unsigned digit = base;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return magnitude;
}

// The length of the hexadecimal prefix at the start of `text`, or 0 when there is none.
std::size_t hexPrefixLength(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

constexpr std::size_t maxHexDigits = 8;

} // namespace

std::optional<std::int32_t> parseIntegerText(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    if (const std::size_t prefix = hexPrefixLength(text)) {
        text.remove_prefix(prefix);
        if (text.size() > maxHexDigits)
            return std::nullopt;
        const auto bits = readMagnitude(text, 16, std::numeric_limits<std::uint32_t>::max());
        if (!bits)
            return std::nullopt;
        // The digits are a bit pattern, so the sign negates in wrapping two's complement:
        // "-$80000000" stays the lowest value and "-$FFFFFFFF" is 1.
        const auto pattern = static_cast<std::uint32_t>(*bits);
        return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    }

    const std::uint64_t lowestMagnitude =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    const auto magnitude =
        readMagnitude(text, 10, negative ? lowestMagnitude : lowestMagnitude - 1);
    if (!magnitude)
        return std::nullopt;
    const auto signedMagnitude = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}
