// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/run_report.h"

#include "core/report/report_text.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Names longer than this are cut in the text table, so that one long name does not push
// every column off the screen; the journal lines show them whole.
constexpr std::size_t maxNameColumn = 40;

const char* const taskColumns[] = {"Задача",   "Поступление", "Первый запуск", "Окончание",
                                   "Действия", "Ожидание",    "Блокировка",    "Оборот",
                                   "Отклик",   "Вытеснения"};
constexpr std::size_t taskColumnCount = std::size(taskColumns);

std::vector<std::string> taskRow(const RunStatistics& statistics, int row) {
    const TaskFigures figures = statistics.figures(row);
    return {statistics.name(row),
            std::to_string(figures.arrival),
            number(figures.firstRun),
            number(figures.end),
            std::to_string(figures.actions),
            std::to_string(figures.waiting),
            std::to_string(figures.blocked),
            number(figures.turnaround()),
            number(figures.response()),
            std::to_string(figures.preempted)};
}

std::vector<std::pair<std::string, std::string>> runRows(const RunFigures& run, RunEnd end,
                                                         std::uint64_t ticks) {
    std::string ending;
    switch (end) {
    case RunEnd::Done:
        ending = "задач и событий сценария не осталось";
        break;
    case RunEnd::Stopped:
        ending = "остановка по сценарию перед тактом " + std::to_string(ticks + 1);
        break;
    case RunEnd::TickLimit:
        ending = "предел в " + std::to_string(ticks) + " тактов";
        break;
    }
    return {{"Тактов", std::to_string(run.ticks)},
            {"Тактов с действием", std::to_string(run.actionTicks)},
            {"Простоев", std::to_string(run.idleTicks)},
            {"Тактов снятия", std::to_string(run.removalTicks)},
            {"Загрузка процессора, %", decimal(run.cpuUse)},
            {"Переключения контекста", std::to_string(run.contextSwitches)},
            {"Завершено задач", std::to_string(run.finishedTasks)},
            {"Среднее ожидание", decimal(run.averageWaiting)},
            {"Средний оборот", decimal(run.averageTurnaround)},
            {"Средний отклик", decimal(run.averageResponse)},
            {"Конец", ending}};
}

} // namespace

RunReport::RunReport(ReportFormat format, std::string title)
    : format_(format), title_(std::move(title)) {}

std::string RunReport::header() const {
    std::string out;
    if (format_ == ReportFormat::Csv) {
        appendCsvRow(out, {"раздел", "такт", "время", "задача", "показатель", "значение"});
        if (!title_.empty())
            appendCsvRow(out, {"упражнение", "", "", "", "название", title_});
        return out;
    }
    if (!title_.empty())
        out += "Упражнение: " + oneLine(title_) + "\n\n";
    out += "Время     Запись\n";
    return out;
}

std::string RunReport::newEntries(const RunJournal& journal) {
    std::string out;
    const std::uint64_t total = journal.droppedEntries() + journal.size();
    // Entries dropped before they were printed are lost; start with the oldest kept.
    printed_ = std::max(printed_, journal.droppedEntries());
    for (; printed_ < total; ++printed_) {
        const auto index = static_cast<std::size_t>(printed_ - journal.droppedEntries());
        const std::string line = journal.lineText(index);
        const std::string time = journal.timeText(index);
        if (format_ == ReportFormat::Csv) {
            appendCsvRow(out, {"журнал", std::to_string(journal.entry(index).tick), time, "",
                               "запись", line});
        } else {
            out += time;
            out += "  ";
            out += oneLine(line);
            out += '\n';
        }
    }
    return out;
}

std::string RunReport::statistics(const RunStatistics& statistics, RunEnd end,
                                  std::uint64_t ticks) const {
    std::string out;
    const auto rows = runRows(statistics.run(), end, ticks);
    if (format_ == ReportFormat::Csv) {
        for (int row = 0; row < statistics.rowCount(); ++row) {
            const std::vector<std::string> values = taskRow(statistics, row);
            for (std::size_t column = 1; column < taskColumnCount; ++column)
                appendCsvRow(out,
                             {"задача", "", "", values[0], taskColumns[column], values[column]});
        }
        for (const auto& [name, value] : rows)
            appendCsvRow(out, {"итог", "", "", "", name, value});
        return out;
    }

    std::vector<std::vector<std::string>> table;
    table.emplace_back(std::begin(taskColumns), std::end(taskColumns));
    for (int row = 0; row < statistics.rowCount(); ++row) {
        std::vector<std::string> values = taskRow(statistics, row);
        values[0] = cut(oneLine(values[0]), maxNameColumn);
        for (std::size_t column = 1; column < taskColumnCount; ++column) {
            if (values[column].empty())
                values[column] = "—";
        }
        table.push_back(std::move(values));
    }
    std::vector<std::size_t> widths(taskColumnCount, 0);
    for (const auto& values : table) {
        for (std::size_t column = 0; column < taskColumnCount; ++column)
            widths[column] = std::max(widths[column], characterCount(values[column]));
    }
    out += "\nСтатистика по задачам\n";
    for (const auto& values : table) {
        for (std::size_t column = 0; column < taskColumnCount; ++column) {
            if (column > 0)
                out += "  ";
            // Names to the left, figures to the right.
            pad(out, values[column], widths[column], column > 0);
        }
        out += '\n';
    }

    std::size_t nameWidth = 0;
    for (const auto& row : rows)
        nameWidth = std::max(nameWidth, characterCount(row.first));
    out += "\nИтог\n";
    for (const auto& [name, value] : rows) {
        pad(out, name, nameWidth, false);
        out += "  ";
        out += value;
        out += '\n';
    }
    return out;
}
