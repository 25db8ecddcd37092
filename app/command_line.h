// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. `--run FILE` runs an exercise with no window and prints its
// journal and statistics; `--help` and `--version` print and end; anything else opens the
// window, with the exercise file given, if any.

#include <QString>
#include <optional>

// What the window should open. Set when the command line asks for the window.
struct WindowRequest {
    // Empty for none.
    QString exerciseFile;
    // The journal window opens beside the main one.
    bool showJournal = false;
};

// Handles the command lines that need no window (no display either): gives the exit code
// (0 done, 1 a file that cannot be read or run, 2 bad usage), or nothing when the window is
// wanted.
std::optional<int> runWithoutWindow(int& argc, char** argv);

// Reads the window's command line, once the application has taken its own options out of
// it; nothing, with the reason on standard error, for a command line it cannot use.
std::optional<WindowRequest> windowRequest(const QStringList& arguments);
