// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file: the new contents take the old file's place only once
// all of them are on disk, so that a full disk, a read-only folder or a lost device leaves the
// old file as it was, and the reason is told.

#include <QByteArrayView>
#include <QString>
#include <optional>

// Why `path` could not be replaced by `bytes`, in the program's words; nothing when it was.
// A target that is a folder, a device or a FIFO is refused and left as it is.
std::optional<QString> replaceFile(const QString& path, QByteArrayView bytes);
