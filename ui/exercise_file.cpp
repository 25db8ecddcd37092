#include "exercise_file.h"

#include "exercise_reader.h"
#include "exercise_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const std::string text = writeExercise(exercise);
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size()))
        return file.errorString();
    // Only here does the new file take the old one's place.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
