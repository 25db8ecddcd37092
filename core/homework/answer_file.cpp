// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homework/answer_file.h"

#include "core/exercise/regular_file.h"
#include "core/text/command_line_words.h"

std::variant<std::string, AnswerFileError> readAnswerFile(const std::string& path) {
    // Asks for one byte more than allowed, so that a file of exactly maxAnswerBytes passes and a
    // longer one is told by the size of what was read.
    std::variant<std::string, FileRefusal> read = readRegularFile(path, maxAnswerBytes + 1);
    if (const auto* refusal = std::get_if<FileRefusal>(&read))
        return AnswerFileError{describe(*refusal)};
    if (std::get<std::string>(read).size() > maxAnswerBytes)
        return AnswerFileError{words::command_line::answerTooLarge()};
    return std::get<std::string>(std::move(read));
}
