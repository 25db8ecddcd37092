// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's words of the guesses a student makes tick by tick: the verdict, why a task
// guessed wrong did not act, the prompt and the score.

#include "core/run/tick_guess.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace words::guess {

// What a guess of none is called, and typed.
std::string nobody();
// A task's name quoted as the journal quotes it, or nobody() for an empty one.
std::string taskOrNobody(std::string_view name);

// «Такт 5: верно — «A»» or «Такт 5: неверно — предсказано «B», выполнила «A»».
std::string verdictLine(const GuessVerdict& verdict);
// Why the task guessed (quoted) did not act.
std::string whyNot(std::string_view guessed, const GuessMiss& miss);
// The verdict, its why when wrong, and the tick's own line of the journal, one per line.
std::string verdictText(const GuessVerdict& verdict, std::string_view tickLine);

// Asking for the guess of the next tick, and the guess made so far.
std::string prompt(std::uint64_t tick);
std::string chosen(std::uint64_t tick, std::string_view guessed);
// A step refused for want of a guess.
std::string guessRequired(std::uint64_t tick);
// «Верно 3 из 5; первая ошибка — такт 4», or without the error.
std::string score(std::size_t right, std::size_t predicted, std::uint64_t firstWrong);
// A predicted tick's verdict in a word, for a tool tip and a screen reader.
std::string markText(bool right);

} // namespace words::guess
