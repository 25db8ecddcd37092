// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "ui/common/program_identity.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/main_window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(TASK_SCHEDULER_VERSION));
    // A run from the command line, help and version need no display.
    if (const std::optional<int> exitCode = runWithoutWindow(argc, argv))
        return *exitCode;

    QApplication application(argc, argv);
    const std::optional<WindowRequest> request = windowRequest(QApplication::arguments());
    if (!request)
        return 2;
    identifyProgram();
    TForm1 form;
    form.show();
    // Opens the journal beside the main window from the start.
    if (request->showJournal)
        form.showJournal();
    if (!request->exerciseFile.isEmpty())
        form.exerciseActions().openFile(request->exerciseFile);
    return QApplication::exec();
}
