// SPDX-License-Identifier: GPL-3.0-or-later
// `task-scheduler`: every command without a window, on Qt's core alone; a window or a report
// to draw goes to the program that has them (window_program.h).
#include "app/command_line.h"
#include "app/window_program.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    keepStartArguments(argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TASK_SCHEDULER_VERSION));
    const std::variant<int, WindowRequest> handled = handleCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&handled))
        return *exitCode;
    return handOverToWindowProgram();
}
