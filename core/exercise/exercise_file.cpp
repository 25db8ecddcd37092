// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

ExerciseFileError systemFault(int code) {
    return {ExerciseFileError::Fault::System, code, {}};
}

} // namespace

std::string describe(const ExerciseFileError& error) {
    switch (error.fault) {
    case ExerciseFileError::Fault::Folder:
        return "это папка, а не файл";
    case ExerciseFileError::Fault::System:
        return std::strerror(error.systemError);
    case ExerciseFileError::Fault::Text:
        return describe(error.text);
    }
    return {};
}

ExerciseFileReading readExerciseFile(const std::string& path) {
    std::error_code statusError;
    if (std::filesystem::is_directory(path, statusError))
        return ExerciseFileError{ExerciseFileError::Fault::Folder, 0, {}};
    errno = 0;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return systemFault(errno != 0 ? errno : ENOENT);
    // One byte more than allowed is enough to tell that a file is too large.
    constexpr std::size_t chunk = 1 << 16;
    std::string text;
    while (text.size() <= maxExerciseBytes) {
        const std::size_t start = text.size();
        text.resize(start + std::min(chunk, maxExerciseBytes + 1 - start));
        const std::size_t read =
            std::fread(text.data() + start, 1, text.size() - start, file.get());
        text.resize(start + read);
        if (std::ferror(file.get()))
            return systemFault(errno != 0 ? errno : EIO);
        if (std::feof(file.get()))
            break;
    }
    ExerciseReading reading = readExercise(text);
    if (auto* fault = std::get_if<ExerciseError>(&reading))
        return ExerciseFileError{ExerciseFileError::Fault::Text, 0, std::move(*fault)};
    return std::get<Exercise>(std::move(reading));
}
