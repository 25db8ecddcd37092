// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's answer graded against the answer key: every tick answered wrong or left out,
// with what acted and the journal's reason, every figure worked out wrong, and the score.

#include "core/homework/answer_key.h"
#include "core/homework/answer_sheet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TickVerdict {
    // A stretch of ticks left out is one verdict, from `tick` to `last`.
    std::uint64_t tick = 0;
    std::uint64_t last = 0;
    bool answered = false;
    // Empty for none.
    std::string answer;
    std::string acted;
    // The journal's line of the tick, empty past the run's end.
    std::string reason;
    // Why the task answered did not act, when explained.
    std::string whyNot;
};

struct FigureVerdict {
    std::string name;
    std::string answer;
    std::string right;
};

struct Grade {
    std::uint64_t ticks = 0;
    std::uint64_t rightTicks = 0;
    // In tick order.
    std::vector<TickVerdict> wrongTicks;
    std::size_t figuresAnswered = 0;
    std::vector<FigureVerdict> wrongFigures;
    // A figure named in the answer that the run does not have is no fault.

    bool allRight() const noexcept { return wrongTicks.empty() && wrongFigures.empty(); }
};

Grade gradeAnswer(const AnswerKey& key, const AnswerSheet& sheet);

// Tells, for every tick of the run answered wrong, why the task answered did not act (or why
// a task did act, where the answer was none): the exercise runs once more under the same
// policy and tick model, with the answers as guesses.
void explainWrongTicks(const Exercise& exercise, std::string_view policy, TickModel model,
                       Grade& grade);

// In Russian, one line per wrong tick or figure, then the score.
std::string gradeText(const Grade& grade, std::uint64_t lastTickOfRun);
