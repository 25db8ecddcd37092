// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comparison/comparison_report.h"

#include "core/policies/policy_names.h"
#include "core/report/report_text.h"

#include <algorithm>
#include <vector>

namespace {

// As in the run report: one long name must not push every column off the screen.
constexpr std::size_t maxNameColumn = 40;

std::vector<std::string> header(const Comparison& comparison, TickModel model) {
    std::vector<std::string> row = {"Политика",
                                    "Среднее ожидание",
                                    "Средний оборот",
                                    "Средний отклик",
                                    "Переключения контекста",
                                    model == TickModel::Program ? "Последний такт"
                                                                : "Длительность"};
    for (const std::string& name : comparison.taskNames)
        row.push_back(name);
    return row;
}

std::vector<std::string> figures(const PolicyOutcome& outcome) {
    std::vector<std::string> row = {outcome.policy,
                                    decimal(outcome.averageWaiting),
                                    decimal(outcome.averageTurnaround),
                                    decimal(outcome.averageResponse),
                                    std::to_string(outcome.contextSwitches),
                                    std::to_string(outcome.lastTick)};
    for (const auto& end : outcome.endTicks)
        row.push_back(number(end));
    return row;
}

} // namespace

std::string comparisonReport(const Comparison& comparison, ReportFormat format, TickModel model,
                             const std::string& title) {
    std::string out;
    if (format == ReportFormat::Csv) {
        appendCsvRow(out, header(comparison, model));
        for (const PolicyOutcome& outcome : comparison.outcomes)
            appendCsvRow(out, figures(outcome));
        return out;
    }

    if (!title.empty())
        out += "Упражнение: " + oneLine(title) + "\n";
    if (model == TickModel::Program) {
        out += "Такты программы: задача снимается на такте после последнего действия; "
               "время в тактах с 1.\nПо задачам — такт, на котором задача снята.\n\n";
    } else {
        out += "Такты учебника: задача уходит в такте последнего действия; время от 0.\n"
               "По задачам — время завершения.\n\n";
    }
    std::vector<std::vector<std::string>> table;
    table.push_back(header(comparison, model));
    for (std::string& name : table.front())
        name = cut(oneLine(name), maxNameColumn);
    for (const PolicyOutcome& outcome : comparison.outcomes) {
        std::vector<std::string> row = figures(outcome);
        for (std::string& value : row) {
            if (value.empty())
                value = "—";
        }
        table.push_back(std::move(row));
    }
    out += alignedTable(table);

    out += "\n";
    std::size_t width = 0;
    for (const PolicyOutcome& outcome : comparison.outcomes)
        width = std::max(width, characterCount(outcome.policy));
    for (const PolicyOutcome& outcome : comparison.outcomes) {
        pad(out, outcome.policy, width + 2, false);
        out += policyTitle(outcome.policy);
        out += '\n';
    }
    return out;
}
