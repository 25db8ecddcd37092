// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/exercise_file.h"

#include "core/exercise/exercise_file.h"
#include "core/exercise/exercise_writer.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

std::variant<Exercise, QString> readExerciseFile(const QString& path) {
    ExerciseFileReading reading = readExerciseFile(QFile::encodeName(path).toStdString());
    if (const auto* error = std::get_if<ExerciseFileError>(&reading))
        return QString::fromStdString(describe(*error));
    return std::get<Exercise>(std::move(reading));
}

std::optional<QString> saveExerciseFile(const QString& path, const Exercise& exercise) {
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cannot take fails here: a buffered one would fail
    // only in the flush that commit() does, and commit() would put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const std::string text = writeExercise(exercise);
    errno = 0;
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    // A full disk takes part of the text and refuses the rest, which is told only by errno.
    const int writeError = errno;
    if (written != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        if (written < 0 || writeError == 0)
            return file.errorString();
        return QString::fromLocal8Bit(std::strerror(writeError));
    }
    // Only here does the new file take the old one's place.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
