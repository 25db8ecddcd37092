// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Homework from the command line: `--problem FILE` prints the problem without its answer,
// `--check FILE ANSWERS` grades a student's answer against the program's own run.

class QCommandLineParser;

// Give the exit code; --check gives exitWrongAnswer when anything of the answer is wrong.
int showProblem(const QCommandLineParser& parser);
int checkAnswer(const QCommandLineParser& parser);

inline constexpr int exitWrongAnswer = 3;
