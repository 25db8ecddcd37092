// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/exercise_file.h"

#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"
#include "ui/common/file_saving.h"

#include <QFile>
#include <QFileInfo>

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
    // Refused before anything is written: the program would not open such a file again.
    if (text.size() > maxExerciseBytes)
        return QStringLiteral("упражнение заняло бы %1 байт, а открыть можно файл не больше 16 МиБ")
            .arg(text.size());
    return replaceFile(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
