// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/exercise_file.h"

#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

std::variant<Exercise, QString> readExerciseFile(const QString& path) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("это папка, а не файл");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // One byte more than allowed is enough to tell that a file is too large, without
    // reading all of a huge one (or of an endless device).
    const QByteArray bytes = file.read(static_cast<qint64>(maxExerciseBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    ExerciseReading reading =
        readExercise(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* error = std::get_if<ExerciseError>(&reading))
        return QString::fromStdString(describe(*error));
    return std::get<Exercise>(std::move(reading));
}

std::optional<QString> saveExerciseFile(const QString& path, const Exercise& exercise) {
    return saveExerciseText(path, writeExercise(exercise));
}

std::optional<QString> saveExerciseText(const QString& path, std::string_view text) {
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cannot take fails here: a buffered one would fail
    // only in the flush that commit() does, and commit() would put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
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
