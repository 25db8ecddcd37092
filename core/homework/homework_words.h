// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the program's own journal that an answer sheet is read by, and the words said
// about generated exercises, problems and checked answers (core/text/homework_words.h).

#include "core/text/homework_words.h"

#include <string_view>

namespace homework_words {

// As the journal writes them in Russian, to read the program's own output back.
inline constexpr std::string_view tickWord = "Такт ";
inline constexpr std::string_view beforeTickWord = "Перед тактом ";
inline constexpr std::string_view runsPrefix = "выполняется «";
inline constexpr std::string_view unblockedPrefix = "разблокирована «";
// No task at a tick, as an answer writes it and as a verdict says it.
inline constexpr std::string_view noTask = "—";

} // namespace homework_words
