// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise from the text of its file; a text the reader refuses fails the test that gave it.

#include "core/exercise/exercise_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>

inline Exercise exerciseOf(const std::string& text) {
    ExerciseReading reading = readExercise(text);
    if (const auto* error = std::get_if<ExerciseError>(&reading)) {
        ADD_FAILURE() << describe(*error);
        return {};
    }
    return std::get<Exercise>(std::move(reading));
}
