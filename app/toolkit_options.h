// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that Qt's window application takes for itself (-platform, -style, -reverse,
// ...). They are set apart before the program reads its own command line, which exists
// before any application does.

#include <QStringList>

struct SplitCommandLine {
    // The program's name, then its own options and files.
    QStringList program;
    // Qt's options with their values, left for the window's application.
    QStringList toolkit;
    // Those options as they were spelt, without their values.
    QStringList toolkitNames;
};

// Sets Qt's options apart, up to a "--" after which everything is a file.
SplitCommandLine splitToolkitOptions(const QStringList& arguments);
