// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's words of generated exercises, problems and checked answers.

#include <cstdint>
#include <string>

namespace homework_words {

// Offers the wording of exercises, problems and checked answers as functions that return a fresh
// string from the catalogue. Apart from the two tick labels they take no arguments, so the caller
// puts longer messages together by joining fragments with values. Whether a result is a whole
// sentence or a fragment shows in its text, not in its type; look at the definition's leading and
// trailing characters before joining.
std::string generatedHeading();
std::string generatedTitle();
std::string generatedDescription();
std::string madeBy();
std::string answerKey();
std::string badTaskCount();
std::string badActions();
std::string badPriorities();
std::string badArrivals();
std::string badInterrupts();
// Follows a range message and its upper limit; it opens with a comma and does not stand alone.
std::string rangeOrder();
std::string badSeed();
std::string interruptsBeyondTicks();
std::string lineWord();
std::string tickTwice();
std::string unreadableLine();
std::string noTicks();
std::string notAnswered();
std::string answerIs();
std::string rightIs();
std::string pastTheEnd();
std::string rightTicks();
std::string rightFigures();
// Brings its own spaces on both sides, so callers add none.
std::string outOf();
std::string allRight();
std::string someWrong();
std::string problemTitle();
std::string policyLine();
std::string tickModelLine();
std::string durationLine();
std::string programTicks();
std::string textbookTicks();
std::string tasksHeading();
std::string eventsHeading();
std::string taskColumn();
std::string arrivalColumn();
std::string actionsColumn();
std::string priorityColumn();
std::string blockedColumn();
std::string tickColumn();
std::string eventColumn();
std::string yes();
std::string no();
std::string eventAdd();
std::string eventInterrupt();
std::string eventRemove();
std::string eventUnblock();
std::string eventEdit();
std::string eventStop();
std::string actionsWord();
std::string priorityWord();
std::string nameWord();
std::string blockedWord();
std::string toFind();
std::string answerForm();
std::string csvProblemHeader();
std::string csvExercise();
std::string csvPolicy();
std::string csvTickModel();
std::string csvTask();
std::string csvEvent();
std::string csvToFind();

// "Такт 3", "Такты 3–5": the ticks a verdict is about.
std::string tick(std::uint64_t tick);
// Both ends belong to the range, and the caller passes the smaller one first.
std::string ticks(std::uint64_t first, std::uint64_t last);

} // namespace homework_words
