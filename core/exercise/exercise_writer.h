// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes an exercise as TOML that readExercise() reads back to the same exercise.

#include "core/exercise/exercise.h"

#include <string>
#include <string_view>

// The first line of a saved exercise, the same in every language of the program, so that a
// file saved in either is the same file.
inline constexpr std::string_view savedHeading = "Упражнение для «Планировщика заданий».";

// `heading` is the file's first line and `comment` goes under it, each of its lines as a TOML
// comment.
std::string writeExercise(const Exercise& exercise, std::string_view comment = {},
                          std::string_view heading = savedHeading);
