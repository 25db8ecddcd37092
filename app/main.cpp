#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("task-scheduler"));
    TForm1 form;
    form.show();
    // Opens the journal beside the main window from the start.
    if (QCoreApplication::arguments().contains(QStringLiteral("--journal")))
        form.showJournal();
    return QApplication::exec();
}
