// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_program.h"

#include "app/console.h"
#include "core/text/system_reason.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

char** startArguments = nullptr;

// Beside this program (a build), then where the installation puts it relative to the
// program's own folder; never looked up on PATH.
std::filesystem::path windowProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = self.parent_path();
    std::filesystem::path beside = folder / "task-scheduler-window";
    if (std::filesystem::exists(beside, error))
        return beside;
    return (folder / TASK_SCHEDULER_WINDOW_PROGRAM).lexically_normal();
}

} // namespace

void keepStartArguments(char** argv) {
    startArguments = argv;
}

int handOverToWindowProgram() {
    const std::filesystem::path program = windowProgram();
    if (!program.empty() && startArguments)
        ::execv(program.c_str(), startArguments);
    const int error = errno;
    complain(said(
        words::command_line::windowProgramFailed(program.string(), words::systemReason(error))));
    return exitBadFile;
}
