// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program says on its standard output and standard error when it runs without a
// window, and the exit codes it ends with.

#include "core/text/command_line_words.h"

#include <QString>
#include <string>
#include <string_view>

constexpr int exitDone = 0;
// A file that cannot be read or run, or output that cannot be written.
constexpr int exitBadFile = 1;
constexpr int exitBadUsage = 2;

// Gives a standard stream that the program was started without to /dev/null, so that no file
// the program opens takes its place and receives the journal; output to a closed standard
// output then fails as it would have, with "Bad file descriptor". Called first.
void holdClosedStandardStreams();

// Writes to standard output as it is; false once the output has failed (no space, the reader
// gone), and from then on without trying.
bool writeOut(std::string_view text);
bool writeOut(const QString& text);
// Flushes standard output; false, with a message on standard error naming what was lost
// (the journal, the table, the help) and why, if anything of it was.
bool finishOutput(words::command_line::Output what);

// A word of the catalogue, for Qt.
QString said(const std::string& words);

// One line on standard error, after the program's name.
void complain(const QString& message);
// Says what is wrong with the command line and where the help is; gives exitBadUsage.
int badUsage(const QString& message);
