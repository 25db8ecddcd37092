// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/file_saving.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

std::optional<QString> replaceFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cannot take fails here: a buffered one would fail
    // only in the flush that commit() does, and commit() would put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    errno = 0;
    const qint64 written = file.write(bytes.data(), bytes.size());
    // A full disk takes part of the text and refuses the rest, which is told only by errno.
    const int writeError = errno;
    if (written != bytes.size()) {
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
