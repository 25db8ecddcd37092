// SPDX-License-Identifier: GPL-3.0-or-later
// How a figure's value reads: ratios to two decimals with halves rounded up, counts, none,
// and facts in the catalogue's words, which a translator installed by the program replaces.

#include "core/figures/figure_table.h"
#include "core/text/catalogue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

struct RatioCase {
    Ratio ratio;
    const char* text;
};

class Hundredths : public testing::TestWithParam<RatioCase> {};

TEST_P(Hundredths, RoundHalfUp) {
    EXPECT_EQ(hundredthsText(GetParam().ratio), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, Hundredths,
    testing::Values(
        // Binary floating point holds 4.125 exactly and rounds it to even: 4.12.
        RatioCase{{33, 8}, "4.13"}, RatioCase{{1, 8}, "0.13"}, RatioCase{{3, 8}, "0.38"},
        RatioCase{{1, 200}, "0.01"}, RatioCase{{1, 201}, "0.00"}, RatioCase{{13, 3}, "4.33"},
        RatioCase{{2, 3}, "0.67"}, RatioCase{{999, 1000}, "1.00"}, RatioCase{{7, 1}, "7.00"},
        RatioCase{{0, 5}, "0.00"}, RatioCase{{5, 0}, "0.00"},
        // A fraction too large to scale by 100 in 64 bits.
        RatioCase{{UINT64_MAX - 1, UINT64_MAX}, "1.00"},
        RatioCase{{UINT64_MAX, 2}, "9223372036854775807.50"}));

TEST(FigureText, SaysEachKindOfValue) {
    EXPECT_EQ(figureText(FigureValue()), "");
    EXPECT_EQ(figureText(FigureValue(std::uint64_t{42})), "42");
    EXPECT_EQ(figureText(FigureValue(Ratio{1000, 13})), "76.92");
    EXPECT_EQ(figureText(FigureValue(std::string("«Фон», 1"))), "«Фон», 1");
    EXPECT_EQ(figureText(FigureValue(TaskOutcome{})), "в списке");
    EXPECT_EQ(figureText(FigureValue(TaskOutcome{RemovalReason::ZeroPriority})), "приоритет 0");
    EXPECT_EQ(figureText(FigureValue(RunEnding{RunEnd::Stopped, 7})),
              "остановка по сценарию перед тактом 8");
}

TEST(Catalogue, SaysTheInstalledTranslationWithItsArguments) {
    text::installTranslator([](const char* context, const char* source) -> std::string {
        if (std::string(context) == "Figures" && std::string(source) == "предел в %1 тактов")
            return "limit of %1 ticks, %2%";
        return source;
    });
    EXPECT_EQ(figureText(FigureValue(RunEnding{RunEnd::TickLimit, 30})), "limit of 30 ticks, %2%");
    EXPECT_EQ(figureText(FigureValue(TaskOutcome{})), "в списке");
    text::installTranslator(nullptr);
    EXPECT_EQ(figureText(FigureValue(RunEnding{RunEnd::TickLimit, 30})), "предел в 30 тактов");
}

// What the translator says now; it changes as another language's translations would.
std::string answer;

TEST(Catalogue, LooksItsPhrasesUpAgainOnlyWhenTheLanguageChanges) {
    answer = "first";
    text::installTranslator([](const char*, const char*) { return answer; });
    EXPECT_EQ(text::say("Report", "слово"), "first");
    answer = "second";
    EXPECT_EQ(text::say("Report", "слово"), "first");
    text::forgetTranslations();
    EXPECT_EQ(text::say("Report", "слово"), "second");
    text::installTranslator(nullptr);
    EXPECT_EQ(text::say("Report", "слово"), "слово");
}

// One source text may stand in several contexts, and the compiler may give them one address.
TEST(Catalogue, KeepsTheSameSourceTextOfTwoContextsApart) {
    static const char* const source = "%1 такт";
    text::installTranslator([](const char* context, const char*) -> std::string {
        return std::string(context) == "Journal" ? "tick %1" : "%1 beat";
    });
    EXPECT_EQ(text::say("Journal", source, {"5"}), "tick 5");
    EXPECT_EQ(text::say("Report", source, {"5"}), "5 beat");
    std::string out = "> ";
    text::sayInto(out, "Journal", source, {"6"});
    EXPECT_EQ(out, "> tick 6");
    text::installTranslator(nullptr);
}

} // namespace
