// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of one run as one list of columns: per task a row of typed values under the
// columns, per run a list of figures. Every view of the figures (the printed report, the
// CSV file, the journal's tables and clipboard, the comparison) renders this list, so that a
// figure is one column in one engine (figure_engines.h).

#include "core/figures/figure_id.h"
#include "core/figures/ratio.h"
#include "core/model/scheduler_event.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// How a task's time in the list ended; none while it is listed.
struct TaskOutcome {
    std::optional<RemovalReason> reason;
    bool operator==(const TaskOutcome&) const = default;
};

// Why a run without a window ended.
enum class RunEnd : std::uint8_t {
    // No task was left and no event to come.
    Done,
    // A stop event of the exercise.
    Stopped,
    // The tick limit asked for.
    TickLimit,
};

struct RunEnding {
    RunEnd end = RunEnd::Done;
    // The number of ticks run.
    std::uint64_t ticks = 0;
    bool operator==(const RunEnding&) const = default;
};

// None (a figure that does not exist yet), a count, a ratio, a name as typed, or a fact put
// into words by the catalogue.
using FigureValue =
    std::variant<std::monostate, std::uint64_t, Ratio, std::string, TaskOutcome, RunEnding>;

// How a column's values line up: names and words to the left, numbers to the right.
enum class FigureAlignment : std::uint8_t { Left, Right };

struct FigureColumn {
    FigureId id;
    FigureAlignment alignment = FigureAlignment::Right;
};

struct Figure {
    FigureId id;
    FigureValue value;
};

// A table's task rows made one at a time, for a run too large to hold all of them at once.
struct FigureRows {
    std::vector<FigureColumn> taskColumns;
    std::size_t taskRowCount = 0;
    std::function<std::vector<FigureValue>(std::size_t row)> taskRow;
    std::vector<Figure> run;
};

struct FigureTable {
    std::vector<FigureColumn> taskColumns;
    // One per task ever added, in the order of adding; as many values as columns.
    std::vector<std::vector<FigureValue>> taskRows;
    std::vector<Figure> run;

    // The run's figure of that id; none if the table has none.
    const FigureValue* runFigure(FigureId id) const noexcept;
    // The index of the task column of that id; -1 if the table has none.
    int taskColumn(FigureId id) const noexcept;
};

// A value as the views show it: empty for none, counts in decimal digits, ratios with two
// decimals rounded half up, names as they are, facts in the catalogue's words.
std::string figureText(const FigureValue& value);
// The ratio with two decimals rounded half up; "0.00" over nothing.
std::string hundredthsText(const Ratio& ratio);
