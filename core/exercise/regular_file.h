// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the user named: only a regular file is read, opened without waiting so that
// a FIFO with no writer cannot block, and no more of it than the reader needs.

#include <cstdint>
#include <string>
#include <variant>

// Why a named file was not read.
struct FileRefusal {
    enum class Kind : std::uint8_t {
        // The path names a folder.
        Folder,
        // The path names a FIFO, a device or a socket, which may never end.
        NotAFile,
        // The system refused to open or read the file: `systemError` says why (an errno).
        System,
    };
    Kind kind = Kind::System;
    int systemError = 0;

    bool operator==(const FileRefusal&) const = default;
};

// The reason in the program's words.
std::string describe(const FileRefusal& refusal);

// The first `maxBytes` bytes of the file at `path` (as the system spells it); a caller that
// asks for one byte more than it accepts tells a file too large without reading it whole.
std::variant<std::string, FileRefusal> readRegularFile(const std::string& path,
                                                       std::size_t maxBytes);
