// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// SplitMix64's published sequence from seed 0: the generator is that one, bit for bit.
TEST(SeededRandom, FollowsSplitMix64) {
    SeededRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFU);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4U);
    EXPECT_EQ(random.next(), 0x06C45D188009454FU);
}

// The draws a seed gives are part of every generated file: they may never change (these
// were worked out apart from this code).
TEST(SeededRandom, DrawsInRangeAreFixedBySeed) {
    SeededRandom random(42);
    std::vector<std::int64_t> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(random.between(1, 6));
    EXPECT_EQ(draws, (std::vector<std::int64_t>{2, 2, 1, 1, 5, 1, 2, 3}));
}

TEST(SeededRandom, BetweenStaysWithinItsEnds) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    struct Range {
        std::int64_t low;
        std::int64_t high;
    };
    const std::array<Range, 6> ranges{
        {{5, 5}, {0, 1}, {-3, 3}, {lowest, highest}, {highest - 1, highest}, {lowest, lowest + 2}}};
    for (const Range range : ranges) {
        SeededRandom random(7);
        bool sawLow = false;
        bool sawHigh = false;
        for (int i = 0; i < 200; ++i) {
            const std::int64_t value = random.between(range.low, range.high);
            ASSERT_GE(value, range.low);
            ASSERT_LE(value, range.high);
            sawLow = sawLow || value == range.low;
            sawHigh = sawHigh || value == range.high;
        }
        // Small ranges reach both ends; the whole 64-bit one need not.
        const std::uint64_t span =
            static_cast<std::uint64_t>(range.high) - static_cast<std::uint64_t>(range.low);
        if (span < 10) {
            EXPECT_TRUE(sawLow && sawHigh) << range.low << ".." << range.high;
        }
    }
    SeededRandom random(7);
    EXPECT_EQ(random.between(4, 2), 4);
    EXPECT_EQ(random.below(0), 0U);
}

// A range that is no power of two: every value about as often, the rejected rest not folded
// onto the small values.
TEST(SeededRandom, BelowIsEven) {
    SeededRandom random(1);
    std::array<int, 3> counts{};
    constexpr int draws = 30000;
    for (int i = 0; i < draws; ++i)
        ++counts.at(random.below(3));
    for (const int count : counts)
        EXPECT_NEAR(count, draws / 3, draws / 50);
    // Above half the range, folding would give 0 twice the share of the others.
    const std::uint64_t large = (std::uint64_t{1} << 63) + (std::uint64_t{1} << 62);
    int low = 0;
    for (int i = 0; i < draws; ++i)
        low += random.below(large) < (std::uint64_t{1} << 62) ? 1 : 0;
    EXPECT_NEAR(low, draws / 3, draws / 50);
}

} // namespace
