// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an exercise from the TOML a teacher writes. A file is taken whole or refused with
// the place of each of its faults, so that what runs is exactly what the file says: a value
// out of range is refused, never clamped.

#include "core/exercise/exercise.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Larger files are refused without being parsed.
inline constexpr std::size_t maxExerciseBytes = 16 * 1024 * 1024;
// A refusal lists at most this many faults, and counts the rest.
inline constexpr std::size_t maxExerciseErrors = 20;

struct ExerciseError {
    // From 1; the column counts characters, not bytes.
    int line = 0;
    int column = 0;
    // The key at fault as the file spells it; empty when the fault is not in a value.
    std::string key;
    // In the program's language, naming the key; without the place.
    std::string message;
    // Of the first fault of a file: its further faults in file order, up to maxExerciseErrors
    // in all, and how many more there are. A fault in the TOML itself stops the reading, so
    // it comes alone.
    std::vector<ExerciseError> others = {};
    std::size_t untold = 0;

    bool operator==(const ExerciseError&) const = default;
};

// Each fault on its line, after its place ("line 3, column 12: " in the program's language).
std::string describe(const ExerciseError& error);

using ExerciseReading = std::variant<Exercise, ExerciseError>;

// Never throws for a bad file: every fault comes back as an ExerciseError.
ExerciseReading readExercise(std::string_view text);

// The same reading with the TOML parser alone, passing over the quick way for plain files
// (plain_exercise_reader.h): the tests hold the two to the same result for every text.
ExerciseReading readExerciseByParser(std::string_view text);
