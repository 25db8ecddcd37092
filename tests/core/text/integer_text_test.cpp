// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/integer_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

// Checks parseIntegerText against tables of texts, where each row pairs a text with the 32-bit
// value it must give, or with nullopt where it must be rejected. One test body serves all the
// tables, so covering a further text takes only a new row in the group it belongs to. The
// comparison is between optionals, which keeps a rejected text distinct from one that reads as 0.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

struct Case {
    std::string_view text;
    std::optional<std::int32_t> expected;
};

// GoogleTest picks this up when it prints the parameter of a failing case, as in "-0x1" -> -1.
// Without it the case would appear as a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    out << '"' << c.text << "\" -> ";
    if (c.expected)
        return out << *c.expected;
    return out << "not a number";
}

class ParseIntegerText : public testing::TestWithParam<Case> {};

TEST_P(ParseIntegerText, ReadsTextAsWritten) {
    EXPECT_EQ(parseIntegerText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Decimal, ParseIntegerText,
                         testing::Values(Case{"0", 0}, Case{"42", 42}, Case{"+42", 42},
                                         Case{"-42", -42}, Case{"-0", 0}, Case{"007", 7},
                                         Case{"   12", 12}, Case{"  -3", -3}));

// The negative side reaches one further than the positive: 2147483648 is rejected bare or with a
// plus, yet with a minus it is the lowest value. The value decides and not the length, so zeros in
// front of 2147483647 do no harm.
INSTANTIATE_TEST_SUITE_P(DecimalLimits, ParseIntegerText,
                         testing::Values(Case{"2147483647", highest}, Case{"-2147483648", lowest},
                                         Case{"2147483648", std::nullopt},
                                         Case{"-2147483649", std::nullopt},
                                         Case{"+2147483648", std::nullopt},
                                         Case{"99999999999999999999999", std::nullopt},
                                         Case{"00000000002147483647", highest}));

// The sign stands before the prefix, and the digits count in base 16 in either case: -$10 is -(1 *
// 16 + 0) = -16.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ParseIntegerText,
                         testing::Values(Case{"$ff", 255}, Case{"$FF", 255}, Case{"x1A", 26},
                                         Case{"X1a", 26}, Case{"0x10", 16}, Case{"0X10", 16},
                                         Case{"  $10", 16}, Case{"+$10", 16}, Case{"-$10", -16},
                                         Case{"$00000001", 1}, Case{"-0x1", -1}));

// Eight digits are a bit pattern, not a magnitude, and a sign negates in wrapping arithmetic.
INSTANTIATE_TEST_SUITE_P(HexadecimalTwosComplement, ParseIntegerText,
                         testing::Values(Case{"$FFFFFFFF", -1}, Case{"$7FFFFFFF", highest},
                                         Case{"$80000000", lowest}, Case{"-$FFFFFFFF", 1},
                                         Case{"-$80000000", lowest},
                                         Case{"-$7FFFFFFF", lowest + 1}));

// Spaces may only lead, before the sign, and a tab is not one of them. The whole text must be used
// up, so "12a" gives nothing rather than 12.
INSTANTIATE_TEST_SUITE_P(NotANumber, ParseIntegerText,
                         testing::Values(Case{"", std::nullopt}, Case{"   ", std::nullopt},
                                         Case{"+", std::nullopt}, Case{"-", std::nullopt},
                                         Case{"12 ", std::nullopt}, Case{"1 2", std::nullopt},
                                         Case{"- 1", std::nullopt}, Case{"+-1", std::nullopt},
                                         Case{"--1", std::nullopt}, Case{"1,5", std::nullopt},
                                         Case{"1.5", std::nullopt}, Case{"12a", std::nullopt},
                                         Case{"\t1", std::nullopt}, Case{"1e3", std::nullopt}));

// One to eight digits must follow the prefix, and leading zeros count towards the eight:
// $000000000 has nine and is rejected although its value would be 0.
INSTANTIATE_TEST_SUITE_P(BadHexadecimal, ParseIntegerText,
                         testing::Values(Case{"$", std::nullopt}, Case{"0x", std::nullopt},
                                         Case{"$123456789", std::nullopt},
                                         Case{"$000000000", std::nullopt}, Case{"$G", std::nullopt},
                                         Case{"$ 1", std::nullopt}, Case{"$1 ", std::nullopt},
                                         Case{"$-1", std::nullopt}, Case{"00x1", std::nullopt},
                                         Case{"10x1", std::nullopt}, Case{"$$1", std::nullopt},
                                         Case{"0xx1", std::nullopt}, Case{"ff", std::nullopt},
                                         Case{"h10", std::nullopt}));

} // namespace
