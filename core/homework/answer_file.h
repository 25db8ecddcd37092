// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a student's answer file for checking, for the window and the command line alike.

#include <cstddef>
#include <string>
#include <variant>

// An answer sheet is short; anything larger is no answer.
inline constexpr std::size_t maxAnswerBytes = 64 * 1024 * 1024;

// Why an answer file was not read, in the program's words.
struct AnswerFileError {
    std::string reason;
};

// The text of the answer file at `path` (as the system spells it). Only a regular file is
// read, a FIFO is refused without waiting for a writer, and a file over `maxAnswerBytes` is
// refused without being read whole.
std::variant<std::string, AnswerFileError> readAnswerFile(const std::string& path);
