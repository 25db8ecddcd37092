// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/regular_file.h"

#include "core/text/exercise_words.h"
#include "core/text/system_reason.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a path, checks by the open descriptor that it is a regular file, and reads it in chunks up
// to a limit. Each failure becomes a FileRefusal, which describe() puts into words. An error code
// of 0 is replaced by EIO, so a System refusal made here has a real errno.
FileRefusal systemFault(int code) {
    return {FileRefusal::Kind::System, code != 0 ? code : EIO};
}

// Owns one open descriptor and closes it on each way out of the reader; copying is deleted because
// two owners would close it twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace

std::string describe(const FileRefusal& refusal) {
    switch (refusal.kind) {
    case FileRefusal::Kind::Folder:
        return words::exercise::folder();
    case FileRefusal::Kind::NotAFile:
        return words::exercise::notAFile();
    case FileRefusal::Kind::System:
        return words::systemReason(refusal.systemError);
    }
    return {};
}

std::variant<std::string, FileRefusal> readRegularFile(const std::string& path,
                                                       std::size_t maxBytes) {
    // Opened without waiting, so that a FIFO with no writer cannot block here, and looked at
    // once open, so that what is read is what was looked at.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return systemFault(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return systemFault(errno);
    if (S_ISDIR(status.st_mode))
        return FileRefusal{FileRefusal::Kind::Folder, 0};
    if (!S_ISREG(status.st_mode))
        return FileRefusal{FileRefusal::Kind::NotAFile, 0};
    constexpr std::size_t chunk = 1 << 16;
    std::string text;
    // A limit of 0 returns an empty text without reading. With 100000, full reads ask for 65536
    // bytes, then 34464.
    while (text.size() < maxBytes) {
        const std::size_t start = text.size();
        text.resize(start + std::min(chunk, maxBytes - start));
        const ssize_t read = ::read(file.get(), text.data() + start, text.size() - start);
        // An interrupted read brought nothing, so the bytes just added are dropped and the same
        // place is tried again.
        if (read < 0 && errno == EINTR) {
            text.resize(start);
            continue;
        }
        if (read < 0)
            return systemFault(errno);
        // A short read is not the end: the text is cut to what arrived, and only a read of 0 stops
        // early.
        text.resize(start + static_cast<std::size_t>(read));
        if (read == 0)
            break;
    }
    return text;
}
