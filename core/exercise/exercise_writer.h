// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes an exercise as TOML that readExercise() reads back to the same exercise.

#include "core/exercise/exercise.h"

#include <string>

std::string writeExercise(const Exercise& exercise);
