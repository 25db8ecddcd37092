// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/program_identity.h"

#include <QGuiApplication>
#include <QIcon>

// Sets application-wide defaults through QGuiApplication's static setters, which is why it takes
// no window.
void identifyProgram() {
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/task-scheduler.svg")));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programId));
}
