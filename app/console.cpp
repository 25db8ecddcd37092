// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console.h"

#include <cstdio>
#include <string>

bool writeOut(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

bool writeOut(const QString& text) {
    return writeOut(text.toStdString());
}

bool finishOutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(QStringLiteral("не удалось вывести журнал"));
        return false;
    }
    return true;
}

void complain(const QString& message) {
    const std::string text = "task-scheduler: " + message.toStdString() + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int badUsage(const QString& message) {
    complain(message + QStringLiteral("\nСправка: task-scheduler --help"));
    return exitBadUsage;
}
