// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pseudo-random sequence that this program defines itself, so that a seed gives the same
// numbers with every compiler and standard library: SplitMix64 (a Weyl sequence with the
// golden-ratio step, through a 64-bit mixing function), and draws within a range by
// rejection, never by the library's distributions, whose results differ between
// implementations.

#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) noexcept : state_(seed) {}

    // The next number of the sequence, any 64-bit value.
    std::uint64_t next() noexcept;

    // A number in [0, count), each as likely: draws are taken from the largest multiple of
    // `count` values and any beyond it drawn again. 0 for a count of 0.
    std::uint64_t below(std::uint64_t count) noexcept;

    // A number in [low, high], both included; low when high < low.
    std::int64_t between(std::int64_t low, std::int64_t high) noexcept;

private:
    std::uint64_t state_;
};
