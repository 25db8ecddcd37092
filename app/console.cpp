// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console.h"

#include "core/text/system_reason.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Why standard output first failed; 0 while it has not.
int outputError = 0;

bool noteFailure() {
    // The first cause wins: later failures leave outputError as it is. EIO stands in when errno is
    // 0, because a 0 stored here would read as "no failure".
    if (outputError == 0)
        outputError = errno != 0 ? errno : EIO;
    return false;
}

} // namespace

void holdClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor: this one.
        const int held = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // Another number can come back if an earlier stream could not be held; that descriptor is
        // closed again.
        if (held >= 0 && held != stream)
            ::close(held);
        // /dev/null would accept every write, so the failure is recorded here for writeOut and
        // finishOutput to see.
        if (stream == STDOUT_FILENO)
            outputError = EBADF;
    }
}

bool writeOut(std::string_view text) {
    if (outputError != 0)
        return false;
    // Cleared so that noteFailure does not pick up the errno of some earlier, unrelated call.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout))
        return noteFailure();
    return true;
}

bool writeOut(const QString& text) {
    return writeOut(text.toStdString());
}

bool finishOutput(words::command_line::Output what) {
    errno = 0;
    // Buffered text may fail only when flushed, so a successful writeOut does not yet mean the
    // text arrived.
    if (outputError == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        noteFailure();
    if (outputError == 0)
        return true;
    complain(said(words::command_line::outputFailed(what, words::systemReason(outputError))));
    return false;
}

QString said(const std::string& words) {
    return QString::fromStdString(words);
}

void complain(const QString& message) {
    const std::string text = "task-scheduler: " + message.toStdString() + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int badUsage(const QString& message) {
    complain(message + QLatin1Char('\n') + said(words::command_line::seeHelp()));
    return exitBadUsage;
}
