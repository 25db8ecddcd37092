// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an exercise file from disk, for the window and the run without one alike: a file
// that cannot be read, or whose text is at fault, is refused with the reason.

#include "core/exercise/exercise.h"
#include "core/exercise/exercise_reader.h"

#include <string>
#include <variant>

// Why a file gave no exercise.
struct ExerciseFileError {
    enum class Fault : std::uint8_t {
        // The path names a folder.
        Folder,
        // The path names a FIFO, a device or a socket, which may never end.
        NotAFile,
        // The system refused to open or read the file: `systemError` says why (an errno).
        System,
        // The text is not a good exercise: `text` says where and why.
        Text,
    };
    Fault fault = Fault::System;
    int systemError = 0;
    ExerciseError text;

    bool operator==(const ExerciseFileError&) const = default;
};

// That the path names a folder, the system's reason, or each fault of the text at its place.
std::string describe(const ExerciseFileError& error);

using ExerciseFileReading = std::variant<Exercise, ExerciseFileError>;

// `path` as the system spells it. Only a regular file is read, and at most one byte more than
// an exercise may hold, so that a huge file is refused without being read whole; a FIFO is
// refused without waiting for a writer.
ExerciseFileReading readExerciseFile(const std::string& path);
