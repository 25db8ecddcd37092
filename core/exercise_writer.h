#pragma once
// Writes an exercise as TOML that readExercise() reads back to the same exercise.

#include "exercise.h"

#include <string>

std::string writeExercise(const Exercise& exercise);
