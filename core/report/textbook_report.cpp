// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/textbook_report.h"

#include "core/report/report_text.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Turns the figures of a textbook-model run into CSV rows or into an aligned table with a summary
// below it. Both forms draw on taskRow() for the task cells and on one list of name and value
// pairs for the summary, so their numbers agree. A missing figure is an empty string until the
// text form puts a dash in its place.
constexpr std::size_t maxNameColumn = 40;

// The order must match the values that taskRow() returns, because the two are paired by position.
const char* const taskColumns[] = {"Задача",   "Поступление", "Первый запуск", "Завершение",
                                   "Действия", "Ожидание",    "Оборот",        "Отклик"};
constexpr std::size_t taskColumnCount = std::size(taskColumns);

std::vector<std::string> taskRow(const TextbookTask& task) {
    return {task.name,
            std::to_string(task.arrival),
            number(task.firstRun),
            number(task.completion),
            std::to_string(task.actions),
            number(task.waiting()),
            number(task.turnaround()),
            number(task.response())};
}

std::string ending(RunEnd end, std::uint64_t ticks) {
    switch (end) {
    case RunEnd::Done:
        break;
    case RunEnd::Stopped:
        // A stop falls before the tick that would have come next: after 5 ticks the text names
        // tick 6.
        return "остановка по сценарию перед тактом " + std::to_string(ticks + 1);
    case RunEnd::TickLimit:
        return "предел в " + std::to_string(ticks) + " тактов";
    }
    // Reached from Done; keeping it after the switch gives every path a return value.
    return "задач и событий сценария не осталось";
}

} // namespace

std::string textbookStatistics(const TextbookFigures& figures, ReportFormat format, RunEnd end,
                               std::uint64_t ticks) {
    std::uint64_t finished = 0;
    for (const TextbookTask& task : figures.tasks())
        finished += task.finished ? 1 : 0;
    const std::vector<std::pair<std::string, std::string>> run = {
        {"Длительность", std::to_string(figures.lastTick())},
        {"Переключения контекста", std::to_string(figures.contextSwitches())},
        {"Завершено задач", std::to_string(finished)},
        {"Среднее ожидание", decimal(figures.averageWaiting())},
        {"Средний оборот", decimal(figures.averageTurnaround())},
        {"Средний отклик", decimal(figures.averageResponse())},
        {"Конец", ending(end, ticks)}};

    std::string out;
    if (format == ReportFormat::Csv) {
        for (const TextbookTask& task : figures.tasks()) {
            const std::vector<std::string> values = taskRow(task);
            // Starts at 1 because the name, value 0, is repeated in the task field of each row.
            for (std::size_t column = 1; column < taskColumnCount; ++column)
                appendCsvRow(out,
                             {"задача", "", "", values[0], taskColumns[column], values[column]});
        }
        for (const auto& [name, value] : run)
            appendCsvRow(out, {"итог", "", "", "", name, value});
        return out;
    }

    std::vector<std::vector<std::string>> table;
    table.emplace_back(std::begin(taskColumns), std::end(taskColumns));
    for (const TextbookTask& task : figures.tasks()) {
        std::vector<std::string> values = taskRow(task);
        // Only the table cuts names; the CSV rows above carry them whole.
        values[0] = cut(oneLine(values[0]), maxNameColumn);
        for (std::string& value : values) {
            // Runs after the cut, so a task with an empty name shows the dash too.
            if (value.empty())
                value = "—";
        }
        table.push_back(std::move(values));
    }
    out += "\nСтатистика по задачам (такты учебника: время от 0)\n";
    out += alignedTable(table);
    std::size_t width = 0;
    // Counts characters, since a Cyrillic letter takes two bytes and byte lengths would give too
    // wide a column.
    for (const auto& row : run)
        width = std::max(width, characterCount(row.first));
    out += "\nИтог\n";
    for (const auto& [name, value] : run) {
        pad(out, name, width, false);
        out += "  ";
        out += value;
        out += '\n';
    }
    return out;
}
