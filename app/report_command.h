// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `--run FILE --report OUT`: the run as one printable document, PDF (A4 pages, fonts
// embedded), SVG, HTML or PNG by the name's suffix: the title and description, the tasks, the
// journal's timeline, the reasons tick by tick, the statistics and, with --compare, the
// comparison of the policies (the run shown is that of the first). Either tick model.
//
// Drawing needs a QGuiApplication, on the offscreen platform: no display. The program with
// the window draws (report_command.cpp); the one without hands the command line over to it
// (report_handover.cpp).

#include "app/run_command.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

// The application a command runs in: one that draws for a report, else Qt's core alone.
std::unique_ptr<QCoreApplication> commandApplication(bool report, int& argc, char** argv);

// Gives the exit code.
int writeRunReport(const QString& exercisePath, const RunChoice& choice, const QString& output);
