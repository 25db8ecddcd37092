// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes an exercise as TOML that readExercise() reads back to the same exercise.

#include "core/exercise/exercise.h"

#include <string>
#include <string_view>

// `comment` goes under the file's first line, each of its lines as a TOML comment.
std::string writeExercise(const Exercise& exercise, std::string_view comment = {});
