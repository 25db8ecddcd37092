// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/file_saving.h"

#include "core/text/exercise_words.h"
#include "core/text/system_reason.h"
#include "ui/common/system_path.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

// Written with the system's calls rather than QSaveFile: each call that fails gives its own
// errno, which Qt's layers may overwrite or put in their own words, and a device or a FIFO
// named as the target is refused instead of being replaced by a plain file.

namespace {

QString reasonOf(int code) {
    return QString::fromStdString(words::systemReason(code != 0 ? code : EIO));
}

// The file a symbolic link names, so that the link stays a link; a dangling link is
// replaced itself.
std::string finalPath(const std::string& given) {
    struct stat link {};
    if (::lstat(given.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return given;
    char* resolved = ::realpath(given.c_str(), nullptr);
    if (resolved == nullptr)
        return given;
    std::string path(resolved);
    std::free(resolved);
    return path;
}

// A name beside `path` for the new text until it takes the old file's place.
class NamesBeside {
public:
    explicit NamesBeside(const std::string& path) : path_(path), random_(std::random_device{}()) {}
    std::string next() {
        static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
        std::string name = path_;
        name += '.';
        for (int i = 0; i < 6; ++i)
            name += letters[letter(random_)];
        return name;
    }

private:
    const std::string& path_;
    std::minstd_rand random_;
};

constexpr int attempts = 100;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file, with no name where the file system allows it, so that a program killed while
// saving leaves nothing behind; else under a name no one else has, returned in `named`.
// -1 with errno set when none can be made.
int createBeside(const std::string& path, std::string& named) {
    named.clear();
    // 0666 as any new file gets, less the user's umask.
    const int unnamed = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0)
        return unnamed;
    NamesBeside names(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        named = names.next();
        const int descriptor =
            ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Gives a file made without a name one beside `path`; the errno of the failure, or 0.
int nameBeside(int descriptor, const std::string& path, std::string& named) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    NamesBeside names(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        named = names.next();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    const int fault = errno;
    named.clear();
    return fault;
}

bool writeAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes the new file and puts it in place; the errno of the call that failed, or 0.
int replaceWith(const std::string& path, const struct stat* old, const char* data,
                std::size_t size) {
    std::string created;
    const int descriptor = createBeside(path, created);
    if (descriptor < 0)
        return errno;
    int fault = 0;
    // The old file's permissions stay; owner and group follow whoever saves.
    if (old != nullptr)
        ::fchmod(descriptor, old->st_mode & 07777);
    if (!writeAll(descriptor, data, size))
        fault = errno;
    // Not every file system can sync; that is no reason to refuse the save.
    if (fault == 0 && ::fdatasync(descriptor) != 0 && errno != EINVAL && errno != EROFS)
        fault = errno;
    if (fault == 0 && created.empty())
        fault = nameBeside(descriptor, path, created);
    // A network file system may tell only here that the text did not reach it.
    if (::close(descriptor) != 0 && fault == 0 && errno != EINTR)
        fault = errno;
    if (fault == 0 && ::rename(created.c_str(), path.c_str()) != 0)
        fault = errno;
    if (fault != 0 && !created.empty())
        ::unlink(created.c_str());
    return fault;
}

} // namespace

std::optional<QString> replaceFile(const QString& path, QByteArrayView bytes) {
    const std::string target = finalPath(systemPath(path).toStdString());
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return reasonOf(errno);
    if (exists && S_ISDIR(old.st_mode))
        return reasonOf(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return QString::fromStdString(words::exercise::notAFile());
    const int fault = replaceWith(target, exists ? &old : nullptr, bytes.data(),
                                  static_cast<std::size_t>(bytes.size()));
    if (fault != 0)
        return reasonOf(fault);
    return std::nullopt;
}
