// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercise files on disk, for the windows: reading (core/exercise/exercise_file.h) refuses a
// bad file with a message that says where, saving replaces the old file only once the new
// one is whole.

#include "core/exercise/exercise.h"

#include <QString>
#include <optional>
#include <string_view>
#include <variant>

// The exercise, or why it could not be read: "строка 3, столбец 12: …" for a fault in the
// text, the system's reason for a file that cannot be read.
std::variant<Exercise, QString> readExerciseFile(const QString& path);

// Why the file could not be saved; nothing when it was. A failed save leaves the old file
// as it was.
std::optional<QString> saveExerciseFile(const QString& path, const Exercise& exercise);
// The same for an exercise already written out as text.
std::optional<QString> saveExerciseText(const QString& path, std::string_view text);
