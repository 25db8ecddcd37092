// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' application in the program without a window: Qt's core alone. A report is
// drawn by the program with the window, which takes the whole command line over.
#include "app/report_command.h"
#include "app/window_program.h"

std::unique_ptr<QCoreApplication> commandApplication(bool, int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

int writeRunReport(const QString&, const RunChoice&, const QString&) {
    return handOverToWindowProgram();
}
