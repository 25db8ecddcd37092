// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/exercise_file.h"

#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"
#include "ui/common/file_saving.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::variant<Exercise, QString> readExerciseFile(const QString& path) {
    // Opened without waiting, so that a FIFO with no writer cannot block here; only a regular
    // file is read on: a FIFO or a device may never end.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(descriptor);
        return folder ? QStringLiteral("это папка, а не файл")
                      : QStringLiteral("это не обычный файл (канал или устройство)");
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    // One byte more than allowed is enough to tell that a file is too large, without
    // reading all of a huge one.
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
    const std::string text = writeExercise(exercise);
    // Refused before anything is written: the program would not open such a file again.
    if (text.size() > maxExerciseBytes)
        return QStringLiteral("упражнение заняло бы %1 байт, а открыть можно файл не больше 16 МиБ")
            .arg(text.size());
    return replaceFile(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
