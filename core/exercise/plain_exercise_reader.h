// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quick way through the files most exercises are: the TOML the program writes itself, and
// lists of tasks as inline tables, with bare keys, basic strings, decimal integers and
// booleans. It only ever takes a file whole: anything it does not know in every detail, and
// every fault, it leaves to the full reader, which builds the TOML parser's tree and says what
// is wrong and where. What it takes, the full reader reads as the same exercise, in a fraction
// of the time and memory that a tree of a million tables costs.

#include "core/exercise/exercise.h"

#include <optional>
#include <string_view>

// The exercise `text` holds, or nothing when the full reader must look at it. `text` is
// well-formed UTF-8 of at most maxExerciseBytes.
std::optional<Exercise> readPlainExercise(std::string_view text);
