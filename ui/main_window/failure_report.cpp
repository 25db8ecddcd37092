// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/failure_report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Passes a failure message to the installed reporter or, while that is empty, to a modal error
// box. The reporter is a function-local static, created empty on first use.
std::function<void(const QString&)>& failureReporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

} // namespace

void setFailureReporter(std::function<void(const QString& message)> reporter) {
    failureReporter() = std::move(reporter);
}

void reportFailure(const QString& message) {
    if (const auto& reporter = failureReporter()) {
        reporter(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    // A message may quote what the user typed; markup in it is shown, not obeyed.
    box.setTextFormat(Qt::PlainText);
    // Runs a nested event loop: the caller waits for the box to close, while timers still fire.
    box.exec();
}

QString outOfMemoryMessage() {
    // A free function has no tr(), so the translation context is given by name.
    return QCoreApplication::translate("TForm1", "Не хватило памяти: действие не выполнено.");
}
