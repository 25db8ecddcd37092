// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `--run`: an exercise run without a window, its journal and statistics printed as it goes,
// or the comparison of several policies on it.

#include "core/model/tick_model.h"
#include "core/report/run_report.h"
#include "core/run/exercise_run.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the exercise runs: under which policies, and on which tick model.
struct RunChoice {
    std::optional<std::uint64_t> tickLimit;
    ReportFormat format = ReportFormat::Text;
    std::string policy = "priority";
    TickModel model = TickModel::Program;
    // Set for --compare: the policies of the table.
    std::optional<std::vector<std::string>> compared;
};

// A run as the command line makes it: time counted by ticks from 00:00:00, never read from
// the clock, so that it gives the same output on every machine; no status table, which
// nobody sees here.
RunSetup windowlessSetup(const Exercise& exercise, const std::string& policy, TickModel model);

// Runs the exercise of the file and prints it; gives the exit code.
int runExercise(const QString& path, const RunChoice& choice);
