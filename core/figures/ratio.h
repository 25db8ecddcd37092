// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An average or a share kept as the fraction it is, so that it prints to two decimals
// rounded half up (33/8 → 4.13), whatever binary floating point would make of it.

#include <cstdint>

struct Ratio {
    std::uint64_t numerator = 0;
    // 0 when there is nothing to average over: the ratio is then 0.
    std::uint64_t denominator = 0;

    double value() const noexcept {
        return denominator == 0 ? 0.0
                                : static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    bool operator==(const Ratio&) const = default;
};
