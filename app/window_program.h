// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program people start, `task-scheduler`, carries out every command that needs no window
// on Qt's core alone, so that a run loads no GUI library. A window, or a report to draw, it
// hands over to the program that has them, `task-scheduler-window`: installed apart
// (libexec), or beside it in a build.

// Keeps the command line as the program was started with, to hand it over unchanged: Qt's
// own options and file names that are not UTF-8 included.
void keepStartArguments(char** argv);

// Puts the program with the window in this process's place, with the command line kept;
// returns only when it could not start, having said why, with the exit code.
int handOverToWindowProgram();
