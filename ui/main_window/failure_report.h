// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's last word on a failure that escapes a handler or a tick: the message is
// shown in an error box captioned with the application's name, and the program goes on.

#include <QString>
#include <functional>
#include <new>

void reportFailure(const QString& message);

// Replaces the error box, for instance with a recorder in tests. An empty function
// restores the box.
void setFailureReporter(std::function<void(const QString& message)> reporter);

// What is said when memory ran out: the step was not done.
QString outOfMemoryMessage();

// Runs `handler`, reporting any exception that escapes it.
template <typename Handler> void runGuarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        reportFailure(outOfMemoryMessage());
    } catch (const std::exception& failure) {
        reportFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        reportFailure(QStringLiteral("Unknown failure."));
    }
}
