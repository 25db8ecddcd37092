// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "ui/common/program_identity.h"
#include "ui/common/program_language.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/main_window/form1.h"

#include <QApplication>

// The program with the window, `task-scheduler-window`, which `task-scheduler` hands a window
// or a report over to (window_program.h); it reads the same command line.
int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(TASK_SCHEDULER_VERSION));
    // Read before any application exists: a run, the help, the version and bad usage need
    // no display.
    const std::variant<int, WindowRequest> handled = handleCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&handled))
        return *exitCode;
    const WindowRequest& request = std::get<WindowRequest>(handled);

    QApplication application(argc, argv);
    identifyProgram();
    // Russian, whatever the system's locale, unless English is asked for or was chosen.
    const Language language = request.language.value_or(rememberedLanguage());
    useWindowLanguage(application, language);
    TForm1 form;
    form.show();
    // Opens the journal beside the main window from the start.
    if (request.showJournal)
        form.showJournal();
    if (!request.exerciseFile.isEmpty())
        form.exerciseActions().openFile(request.exerciseFile);
    return QApplication::exec();
}
