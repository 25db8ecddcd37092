// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_file.h"

#include "core/exercise/regular_file.h"
#include "core/text/exercise_words.h"
#include "core/text/system_reason.h"

// Only the field that belongs to the fault is read: systemError for System, text for Text. A value
// outside the enumeration gives an empty string.
std::string describe(const ExerciseFileError& error) {
    switch (error.fault) {
    case ExerciseFileError::Fault::Folder:
        return words::exercise::folder();
    case ExerciseFileError::Fault::NotAFile:
        return words::exercise::notAFile();
    case ExerciseFileError::Fault::System:
        return words::systemReason(error.systemError);
    case ExerciseFileError::Fault::Text:
        return describe(error.text);
    }
    return {};
}

ExerciseFileReading readExerciseFile(const std::string& path) {
    // One byte more than allowed is enough to tell that a file is too large.
    std::variant<std::string, FileRefusal> read = readRegularFile(path, maxExerciseBytes + 1);
    if (const auto* refusal = std::get_if<FileRefusal>(&read)) {
        using Kind = FileRefusal::Kind;
        using Fault = ExerciseFileError::Fault;
        // Any refusal other than a folder or a non-file becomes System, the one fault for which
        // describe() turns the error number into words.
        const Fault fault = refusal->kind == Kind::Folder     ? Fault::Folder
                            : refusal->kind == Kind::NotAFile ? Fault::NotAFile
                                                              : Fault::System;
        return ExerciseFileError{fault, refusal->systemError, {}};
    }
    const std::string& text = std::get<std::string>(read);
    // The length is not checked here: a text of maxExerciseBytes + 1 bytes is handed on as it was
    // read.
    ExerciseReading reading = readExercise(text);
    if (auto* fault = std::get_if<ExerciseError>(&reading))
        return ExerciseFileError{ExerciseFileError::Fault::Text, 0, std::move(*fault)};
    // Moved out of the variant, so the exercise's tasks and events are not copied.
    return std::get<Exercise>(std::move(reading));
}
