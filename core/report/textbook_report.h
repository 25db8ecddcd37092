// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a run in the textbook tick model, printed after its journal in place of the
// journal's own statistics: per task its arrival, first run and completion in time from 0,
// its actions, waiting, turnaround and response, then the averages; as aligned text or as
// CSV rows of the run report's kind.

#include "core/record/textbook_figures.h"
#include "core/report/run_report.h"

#include <cstdint>
#include <string>

std::string textbookStatistics(const TextbookFigures& figures, ReportFormat format, RunEnd end,
                               std::uint64_t ticks);
