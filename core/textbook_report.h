#pragma once
// The figures of a run in the textbook tick model, printed after its journal in place of the
// journal's own statistics: per task its arrival, first run and completion in time from 0,
// its actions, waiting, turnaround and response, then the averages; as aligned text or as
// CSV rows of the run report's kind.

#include "run_report.h"
#include "textbook_figures.h"

#include <cstdint>
#include <string>

std::string textbookStatistics(const TextbookFigures& figures, ReportFormat format, RunEnd end,
                               std::uint64_t ticks);
