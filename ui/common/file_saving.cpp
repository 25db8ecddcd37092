// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/file_saving.h"

#include "core/text/system_reason.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// The system's reason in the program's words, the same whatever the locale; Qt's own where
// the system gave none.
QString reasonOf(const QSaveFile& file, int code) {
    return code != 0 ? QString::fromStdString(words::systemReason(code)) : file.errorString();
}

} // namespace

std::optional<QString> replaceFile(const QString& path, QByteArrayView bytes) {
    if (QFileInfo(path).isDir())
        return QString::fromStdString(words::systemReason(EISDIR));
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cannot take fails here: a buffered one would fail
    // only in the flush that commit() does, and commit() would put the cut file in place.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonOf(file, errno);
    errno = 0;
    const qint64 written = file.write(bytes.data(), bytes.size());
    // A full disk takes part of the text and refuses the rest, which is told only by errno.
    const int writeError = errno;
    if (written != bytes.size()) {
        file.cancelWriting();
        return reasonOf(file, writeError);
    }
    // Only here does the new file take the old one's place.
    errno = 0;
    if (!file.commit())
        return reasonOf(file, errno);
    return std::nullopt;
}
