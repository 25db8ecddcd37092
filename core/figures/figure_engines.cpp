// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figures/figure_engines.h"

namespace {

constexpr FigureAlignment left = FigureAlignment::Left;

FigureValue optional(const std::optional<std::uint64_t>& value) {
    return value ? FigureValue(*value) : FigureValue();
}

} // namespace

const std::vector<FigureColumn>& programTaskColumns() {
    static const std::vector<FigureColumn> columns = {
        {FigureId::Task, left},    {FigureId::Arrival},  {FigureId::FirstRun}, {FigureId::End},
        {FigureId::Outcome, left}, {FigureId::Actions},  {FigureId::Queued},   {FigureId::Blocked},
        {FigureId::Turnaround},    {FigureId::Response}, {FigureId::Preempted}};
    return columns;
}

std::vector<FigureValue> programTaskRow(const RunStatistics& statistics, int row) {
    const TaskFigures task = statistics.figures(row);
    return {statistics.name(row),
            task.arrival,
            optional(task.firstRun),
            optional(task.end),
            TaskOutcome{task.endReason},
            task.actions,
            task.waiting,
            task.blocked,
            optional(task.turnaround()),
            optional(task.response()),
            task.preempted};
}

std::vector<Figure> programRunFigures(const RunStatistics& statistics,
                                      std::optional<RunEnding> ending) {
    const RunFigures run = statistics.run();
    std::vector<Figure> figures = {{FigureId::Ticks, run.ticks},
                                   {FigureId::ActionTicks, run.actionTicks},
                                   {FigureId::IdleTicks, run.idleTicks},
                                   {FigureId::RemovalTicks, run.removalTicks},
                                   {FigureId::CpuUse, run.cpuUse},
                                   {FigureId::ContextSwitches, run.contextSwitches},
                                   {FigureId::FinishedTasks, run.finishedTasks},
                                   {FigureId::AverageQueued, run.averageWaiting},
                                   {FigureId::AverageTurnaround, run.averageTurnaround},
                                   {FigureId::AverageResponse, run.averageResponse}};
    if (ending)
        figures.push_back({FigureId::RunEnd, *ending});
    return figures;
}

FigureTable programFigureTable(const RunStatistics& statistics, std::optional<RunEnding> ending) {
    FigureTable table;
    table.taskColumns = programTaskColumns();
    table.taskRows.reserve(static_cast<std::size_t>(statistics.rowCount()));
    for (int row = 0; row < statistics.rowCount(); ++row)
        table.taskRows.push_back(programTaskRow(statistics, row));
    table.run = programRunFigures(statistics, ending);
    return table;
}

FigureTable textbookFigureTable(const TextbookFigures& figures, std::optional<RunEnding> ending) {
    FigureTable table;
    table.taskColumns = {{FigureId::Task, left}, {FigureId::Arrival}, {FigureId::FirstRun},
                         {FigureId::Completion}, {FigureId::Actions}, {FigureId::Waiting},
                         {FigureId::Turnaround}, {FigureId::Response}};
    std::uint64_t finished = 0;
    table.taskRows.reserve(figures.tasks().size());
    for (const TextbookTask& task : figures.tasks()) {
        finished += task.finished ? 1 : 0;
        table.taskRows.push_back({task.name, task.arrival, optional(task.firstRun),
                                  optional(task.completion), task.actions, optional(task.waiting()),
                                  optional(task.turnaround()), optional(task.response())});
    }
    table.run = {{FigureId::Duration, figures.lastTick()},
                 {FigureId::ContextSwitches, figures.contextSwitches()},
                 {FigureId::FinishedTasks, finished},
                 {FigureId::AverageWaiting, figures.averageWaiting()},
                 {FigureId::AverageTurnaround, figures.averageTurnaround()},
                 {FigureId::AverageResponse, figures.averageResponse()}};
    if (ending)
        table.run.push_back({FigureId::RunEnd, *ending});
    return table;
}
