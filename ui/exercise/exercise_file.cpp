// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/exercise_file.h"

#include "core/exercise/exercise_file.h"
#include "core/exercise/exercise_writer.h"
#include "core/text/exercise_words.h"
#include "ui/common/file_saving.h"
#include "ui/common/system_path.h"

#include <QFile>

// Joins the core's exercise reader and writer to the windows: a path goes in as a QString, and a
// failure comes back as text ready to show. Saving turns the exercise into text, checks its size
// and passes it to replaceFile(), where an empty result means success.
std::variant<Exercise, QString> readExerciseFile(const QString& path) {
    ExerciseFileReading reading = readExerciseFile(systemPath(path).toStdString());
    if (const auto* error = std::get_if<ExerciseFileError>(&reading))
        return QString::fromStdString(describe(*error));
    return std::get<Exercise>(std::move(reading));
}

std::optional<QString> saveExerciseFile(const QString& path, const Exercise& exercise) {
    // The text is only borrowed as a view; the temporary lasts until this whole statement ends.
    return saveExerciseText(path, writeExercise(exercise));
}

std::optional<QString> saveExerciseText(const QString& path, std::string_view text) {
    // Refused before anything is written: the program would not open such a file again.
    if (text.size() > maxExerciseBytes)
        return QString::fromStdString(words::exercise::savedTooLarge(text.size()));
    return replaceFile(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
