// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_file.h"

#include "core/text/exercise_words.h"
#include "core/text/system_reason.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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
        return words::exercise::folder();
    case ExerciseFileError::Fault::NotAFile:
        return words::exercise::notAFile();
    case ExerciseFileError::Fault::System:
        return words::systemReason(error.systemError);
    case ExerciseFileError::Fault::Text:
        return describe(error.text);
    }
    return {};
}

ExerciseFileReading readExerciseFile(const std::string& path) {
    // Opened without waiting, so that a FIFO with no writer cannot block here, and looked at
    // once open, so that what is read is what was looked at.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return systemFault(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int statusError = errno;
        ::close(descriptor);
        if (S_ISDIR(status.st_mode))
            return ExerciseFileError{ExerciseFileError::Fault::Folder, 0, {}};
        if (status.st_mode == 0)
            return systemFault(statusError != 0 ? statusError : EIO);
        return ExerciseFileError{ExerciseFileError::Fault::NotAFile, 0, {}};
    }
    errno = 0;
    const File file(::fdopen(descriptor, "rb"));
    if (!file) {
        const int openError = errno;
        ::close(descriptor);
        return systemFault(openError != 0 ? openError : EIO);
    }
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
