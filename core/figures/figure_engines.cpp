// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figures/figure_engines.h"

#include <array>

namespace {

// Turns the statistics of a run into columns, task rows and run-wide figures, for two tick models.
// A constant table for each model pairs a column's id and alignment with the function that reads
// its value. The header and the rows are made by walking that same table with the same I/O filter,
// so a cell's position matches its column's. The figure tables build their rows at once, while the
// FigureRows versions hand back a callback that builds one row when asked; both take the run-wide
// figures from the same helper.
constexpr FigureAlignment left = FigureAlignment::Left;
constexpr FigureAlignment right = FigureAlignment::Right;

// Tests before it reads, since dereferencing an empty optional is undefined; an absent value
// becomes a default-built FigureValue.
FigureValue optional(const std::optional<std::uint64_t>& value) {
    return value ? FigureValue(*value) : FigureValue();
}

// A column with the way its value is read from a task's figures: one line a column, so that
// the header and the values can never go out of step.
template <class Task> struct TaskColumn {
    FigureId id;
    FigureAlignment alignment;
    // A plain function pointer, so the lambdas in the tables must capture nothing. The name comes
    // as a separate argument because the program's Task column takes it from there and not from
    // the task's figures.
    FigureValue (*value)(const Task& task, const std::string& name);
};

using ProgramColumn = TaskColumn<TaskFigures>;
using TextbookColumn = TaskColumn<TextbookTask>;

// The order of the entries is the order of the columns on both sides, header and row. A run with
// I/O gets all 12, a run without gets 11.
constexpr std::array programColumns = {
    ProgramColumn{FigureId::Task, left,
                  [](const TaskFigures&, const std::string& name) {
                      return FigureValue(name);
                  }},
    ProgramColumn{FigureId::Arrival, right,
                  [](const TaskFigures& task, const std::string&) {
                      return FigureValue(task.arrival);
                  }},
    ProgramColumn{FigureId::FirstRun, right,
                  [](const TaskFigures& task, const std::string&) {
                      return optional(task.firstRun);
                  }},
    ProgramColumn{FigureId::End, right,
                  [](const TaskFigures& task, const std::string&) {
                      return optional(task.end);
                  }},
    ProgramColumn{FigureId::Outcome, left,
                  [](const TaskFigures& task, const std::string&) {
                      // The end reason is wrapped in TaskOutcome, so the value is built from an
                      // outcome and not from the bare reason.
                      return FigureValue(TaskOutcome{task.endReason});
                  }},
    ProgramColumn{FigureId::Actions, right,
                  [](const TaskFigures& task, const std::string&) {
                      return FigureValue(task.actions);
                  }},
    ProgramColumn{FigureId::Queued, right,
                  [](const TaskFigures& task, const std::string&) {
                      // The count called waiting in these statistics goes under Queued, because
                      // the Waiting figure belongs to the textbook's model and includes blocked
                      // ticks.
                      return FigureValue(task.waiting);
                  }},
    ProgramColumn{FigureId::Blocked, right,
                  [](const TaskFigures& task, const std::string&) {
                      return FigureValue(task.blocked);
                  }},
    ProgramColumn{FigureId::Io, right,
                  [](const TaskFigures& task, const std::string&) {
                      return FigureValue(task.io);
                  }},
    ProgramColumn{FigureId::Turnaround, right,
                  [](const TaskFigures& task, const std::string&) {
                      return optional(task.turnaround());
                  }},
    ProgramColumn{FigureId::Response, right,
                  [](const TaskFigures& task, const std::string&) {
                      return optional(task.response());
                  }},
    ProgramColumn{FigureId::Preempted, right,
                  [](const TaskFigures& task, const std::string&) {
                      return FigureValue(task.preempted);
                  }},
};

// Works like the program's table, with 9 entries, or 8 without I/O. The functions take the name
// argument only because the column type is shared.
constexpr std::array textbookColumns = {
    TextbookColumn{FigureId::Task, left,
                   [](const TextbookTask& task, const std::string&) {
                       return FigureValue(task.name);
                   }},
    TextbookColumn{FigureId::Arrival, right,
                   [](const TextbookTask& task, const std::string&) {
                       return FigureValue(task.arrival);
                   }},
    TextbookColumn{FigureId::FirstRun, right,
                   [](const TextbookTask& task, const std::string&) {
                       return optional(task.firstRun);
                   }},
    TextbookColumn{FigureId::Completion, right,
                   [](const TextbookTask& task, const std::string&) {
                       return optional(task.completion);
                   }},
    TextbookColumn{FigureId::Actions, right,
                   [](const TextbookTask& task, const std::string&) {
                       return FigureValue(task.actions);
                   }},
    TextbookColumn{FigureId::Waiting, right,
                   [](const TextbookTask& task, const std::string&) {
                       // Unlike the program's queued count, this value can be absent, so it goes
                       // through optional().
                       return optional(task.waiting());
                   }},
    TextbookColumn{FigureId::Io, right,
                   [](const TextbookTask& task, const std::string&) {
                       return FigureValue(task.io);
                   }},
    TextbookColumn{FigureId::Turnaround, right,
                   [](const TextbookTask& task, const std::string&) {
                       return optional(task.turnaround());
                   }},
    TextbookColumn{FigureId::Response, right,
                   [](const TextbookTask& task, const std::string&) {
                       return optional(task.response());
                   }},
};

// A run without I/O shows no I/O column, so that its figures read as they always have.
template <class Task> bool shown(const TaskColumn<Task>& column, bool io) noexcept {
    return io || column.id != FigureId::Io;
}

// Keeps the table's order and leaves out only what shown() rejects. The array's size and the task
// type are deduced from the table passed in.
template <std::size_t count, class Task>
std::vector<FigureColumn> columnsOf(const std::array<TaskColumn<Task>, count>& columns, bool io) {
    std::vector<FigureColumn> kept;
    for (const TaskColumn<Task>& column : columns) {
        if (shown(column, io))
            kept.push_back({column.id, column.alignment});
    }
    return kept;
}

// Needs the same io flag that the header was made with. If the header had the I/O column and the
// row did not, the turnaround would land under I/O and each later value would be one column off.
template <std::size_t count, class Task>
std::vector<FigureValue> rowOf(const std::array<TaskColumn<Task>, count>& columns, const Task& task,
                               const std::string& name, bool io) {
    std::vector<FigureValue> row;
    // The table's size is the upper limit; without I/O one place stays unused.
    row.reserve(count);
    for (const TaskColumn<Task>& column : columns) {
        if (shown(column, io))
            row.push_back(column.value(task, name));
    }
    return row;
}

} // namespace

// Both lists are built on the first call, whichever is asked for, and then live until the program
// ends, so the returned reference stays valid and later calls cost no allocation.
const std::vector<FigureColumn>& programTaskColumns(bool io) {
    static const std::vector<FigureColumn> without = columnsOf(programColumns, false);
    static const std::vector<FigureColumn> with = columnsOf(programColumns, true);
    return io ? with : without;
}

// The name is made into a std::string because the column functions take one; it lasts until the
// row is built.
std::vector<FigureValue> programTaskRow(const RunStatistics& statistics, int row, bool io) {
    return rowOf(programColumns, statistics.figures(row), std::string(statistics.name(row)), io);
}

std::vector<Figure> programRunFigures(const RunStatistics& statistics,
                                      std::optional<RunEnding> ending) {
    const RunFigures run = statistics.run();
    // The order here is the order of the result. All 11 figures are listed first and the I/O one
    // is erased afterwards, which keeps the others in sequence and leaves 10.
    std::vector<Figure> figures = {{FigureId::Ticks, run.ticks},
                                   {FigureId::ActionTicks, run.actionTicks},
                                   {FigureId::IdleTicks, run.idleTicks},
                                   {FigureId::IoIdleTicks, run.ioIdleTicks},
                                   {FigureId::RemovalTicks, run.removalTicks},
                                   {FigureId::CpuUse, run.cpuUse},
                                   {FigureId::ContextSwitches, run.contextSwitches},
                                   {FigureId::FinishedTasks, run.finishedTasks},
                                   {FigureId::AverageQueued, run.averageWaiting},
                                   {FigureId::AverageTurnaround, run.averageTurnaround},
                                   {FigureId::AverageResponse, run.averageResponse}};
    // A run without I/O reads as it always has.
    if (!statistics.hasIo())
        std::erase_if(figures,
                      [](const Figure& figure) { return figure.id == FigureId::IoIdleTicks; });
    // Added after the erasing, so it is the last figure; with no ending given there is no RunEnd
    // entry at all, not an empty one.
    if (ending)
        figures.push_back({FigureId::RunEnd, *ending});
    return figures;
}

// The header and each row take their flag from the same hasIo(), which is what keeps them aligned.
FigureTable programFigureTable(const RunStatistics& statistics, std::optional<RunEnding> ending) {
    FigureTable table;
    table.taskColumns = programTaskColumns(statistics.hasIo());
    table.taskRows.reserve(static_cast<std::size_t>(statistics.rowCount()));
    for (int row = 0; row < statistics.rowCount(); ++row)
        table.taskRows.push_back(programTaskRow(statistics, row, statistics.hasIo()));
    table.run = programRunFigures(statistics, ending);
    return table;
}

std::vector<Figure> textbookRunFigures(const TextbookFigures& figures,
                                       std::optional<RunEnding> ending) {
    // The finished tasks are counted here from each task's own flag: of three tasks with two
    // finished, the figure is 2. With no tasks it is 0.
    std::uint64_t finished = 0;
    for (const TextbookTask& task : figures.tasks())
        finished += task.finished ? 1 : 0;
    std::vector<Figure> run = {{FigureId::Duration, figures.lastTick()},
                               {FigureId::ContextSwitches, figures.contextSwitches()},
                               {FigureId::FinishedTasks, finished},
                               {FigureId::AverageWaiting, figures.averageWaiting()},
                               {FigureId::AverageTurnaround, figures.averageTurnaround()},
                               {FigureId::AverageResponse, figures.averageResponse()}};
    if (ending)
        run.push_back({FigureId::RunEnd, *ending});
    return run;
}

FigureTable textbookFigureTable(const TextbookFigures& figures, std::optional<RunEnding> ending) {
    FigureTable table;
    // This header is built anew on each call, where the program's is copied from a list made once.
    table.taskColumns = columnsOf(textbookColumns, figures.hasIo());
    table.taskRows.reserve(figures.tasks().size());
    for (const TextbookTask& task : figures.tasks())
        table.taskRows.push_back(rowOf(textbookColumns, task, task.name, figures.hasIo()));
    table.run = textbookRunFigures(figures, ending);
    return table;
}

// The columns, the row count and the run figures are settled now, but each row is read from the
// statistics when the callback runs. The statistics are held by reference, so they must outlive
// the result, and a change to them in between could leave the rows at odds with the rest.
FigureRows programFigureRows(const RunStatistics& statistics, std::optional<RunEnding> ending) {
    return {programTaskColumns(statistics.hasIo()), static_cast<std::size_t>(statistics.rowCount()),
            [&statistics](std::size_t row) {
                // The callback counts in std::size_t and the statistics in int, hence the cast
                // back.
                return programTaskRow(statistics, static_cast<int>(row), statistics.hasIo());
            },
            programRunFigures(statistics, ending)};
}

// Holds the textbook figures by reference in the same way, so they must outlive the result.
FigureRows textbookFigureRows(const TextbookFigures& figures, std::optional<RunEnding> ending) {
    return {columnsOf(textbookColumns, figures.hasIo()), figures.tasks().size(),
            [&figures](std::size_t row) {
                // The index is used as it comes, so a caller must keep it below the row count
                // given beside the callback.
                const TextbookTask& task = figures.tasks()[row];
                return rowOf(textbookColumns, task, task.name, figures.hasIo());
            },
            textbookRunFigures(figures, ending)};
}
