// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figures/figure_table.h"

#include "core/text/words.h"

#include <cstdint>
#include <type_traits>

// Gives a pointer into run, so it holds only as long as the table lives and run is not changed. If
// an id occurs twice, the first one is found.
const FigureValue* FigureTable::runFigure(FigureId id) const noexcept {
    for (const Figure& figure : run) {
        if (figure.id == id)
            return &figure.value;
    }
    return nullptr;
}

// The index also picks the value within each row of taskRows, which holds as many values as there
// are columns. Check for -1 before indexing with it.
int FigureTable::taskColumn(FigureId id) const noexcept {
    for (std::size_t column = 0; column < taskColumns.size(); ++column) {
        if (taskColumns[column].id == id)
            return static_cast<int>(column);
    }
    return -1;
}

std::string hundredthsText(const Ratio& ratio) {
    if (ratio.denominator == 0)
        return "0.00";
    // 33/8 gives whole 4 and rest 1; then 100 / 8 is 12 with 4 left, and 4 >= 8 - 4 rounds up to
    // 13, so the text is 4.13.
    const std::uint64_t whole = ratio.numerator / ratio.denominator;
    const std::uint64_t rest = ratio.numerator % ratio.denominator;
    // rest < denominator, a count of tasks or ticks, so rest * 100 fits but for a count
    // beyond 2^64 / 100, where a long double is exact to far more than a hundredth.
    std::uint64_t hundredths = 0;
    if (rest <= UINT64_MAX / 100) {
        const std::uint64_t scaled = rest * 100;
        hundredths = scaled / ratio.denominator;
        // Compared with what is missing to the denominator, not doubled: left * 2 could overflow,
        // while left < denominator keeps the subtraction from wrapping.
        const std::uint64_t left = scaled % ratio.denominator;
        // Half or more rounds up.
        if (left >= ratio.denominator - left)
            ++hundredths;
    } else {
        hundredths = static_cast<std::uint64_t>(static_cast<long double>(rest) * 100 /
                                                    static_cast<long double>(ratio.denominator) +
                                                0.5L);
    }
    // Rounding can reach 100 hundredths, which carry into the whole: 1999/1000 becomes 1 and 100,
    // printed as 2.00.
    const std::uint64_t total = whole + hundredths / 100;
    const std::uint64_t cents = hundredths % 100;
    std::string text = std::to_string(total);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::string figureText(const FigureValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            // The last branch takes RunEnding by elimination, so a new alternative of FigureValue
            // needs a branch of its own before it.
            if constexpr (std::is_same_v<Held, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<Held, std::uint64_t>)
                return std::to_string(held);
            else if constexpr (std::is_same_v<Held, Ratio>)
                return hundredthsText(held);
            else if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, TaskOutcome>)
                return words::taskOutcome(held.reason);
            else
                return words::runEnding(held.end, held.ticks);
        },
        value);
}
