// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random/seeded_random.h"

std::uint64_t SeededRandom::next() noexcept {
    state_ += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31);
}

std::uint64_t SeededRandom::below(std::uint64_t count) noexcept {
    if (count == 0)
        return 0;
    // 2^64 mod count: the values under it are the part of the range that does not fill a
    // whole multiple of `count`.
    const std::uint64_t rejected = (0 - count) % count;
    std::uint64_t value = next();
    while (value < rejected)
        value = next();
    return value % count;
}

std::int64_t SeededRandom::between(std::int64_t low, std::int64_t high) noexcept {
    if (high <= low)
        return low;
    const std::uint64_t span =
        static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    // A span of 0 is the whole 64-bit range.
    const std::uint64_t offset = span == 0 ? next() : below(span);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}
