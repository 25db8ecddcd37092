// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before any application exists. `--run FILE` runs an
// exercise with no window and prints its journal and statistics; `--help` and `--version`
// print and end; anything else opens the window, with the exercise file given, if any.

#include "ui/common/program_language.h"

#include <QString>
#include <variant>

// What the window should open. Set when the command line asks for the window.
struct WindowRequest {
    // Empty for none.
    QString exerciseFile;
    // The journal window opens beside the main one.
    bool showJournal = false;
    // Set by --language; else the one remembered.
    std::optional<Language> language;
};

// Reads the command line and carries out what needs no window, with no display and no
// window machinery: a run, the help, the version, or the refusal of a command line it cannot
// use. Gives the exit code (0 done, 1 a file that cannot be read or run, 2 bad usage), or
// what the window should open.
std::variant<int, WindowRequest> handleCommandLine(int& argc, char** argv);
