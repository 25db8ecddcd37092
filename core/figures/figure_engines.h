// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One engine per tick model puts the figures of a run into a table of figures: the columns
// it has, in their order, and the value of each. A new figure is a row in one of these.

#include "core/figures/figure_table.h"
#include "core/record/run_statistics.h"
#include "core/record/textbook_figures.h"

#include <optional>
#include <vector>

// The program's tick model, as the journal counts (run_statistics.h): its task columns, one
// task's row under them, and the run's figures, which end with how the run ended if told.
// The columns of a run with I/O (statistics.hasIo()) have the I/O column.
const std::vector<FigureColumn>& programTaskColumns(bool io);
std::vector<FigureValue> programTaskRow(const RunStatistics& statistics, int row, bool io);
std::vector<Figure> programRunFigures(const RunStatistics& statistics,
                                      std::optional<RunEnding> ending = std::nullopt);
// All of it.
FigureTable programFigureTable(const RunStatistics& statistics,
                               std::optional<RunEnding> ending = std::nullopt);
// The textbook's, in time from 0 (textbook_figures.h), and its run figures alone.
std::vector<Figure> textbookRunFigures(const TextbookFigures& figures,
                                       std::optional<RunEnding> ending = std::nullopt);
FigureTable textbookFigureTable(const TextbookFigures& figures,
                                std::optional<RunEnding> ending = std::nullopt);
// The same tables, a row at a time; they read `statistics` and `figures` as they go.
FigureRows programFigureRows(const RunStatistics& statistics,
                             std::optional<RunEnding> ending = std::nullopt);
FigureRows textbookFigureRows(const TextbookFigures& figures,
                              std::optional<RunEnding> ending = std::nullopt);
