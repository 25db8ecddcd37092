// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `--generate`: a random exercise from a seed and a few ranges, written to standard output or
// to the file of `--output`.

class QCommandLineParser;

// Gives the exit code.
int generate(const QCommandLineParser& parser);
