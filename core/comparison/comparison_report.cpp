// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comparison/comparison_report.h"

#include "core/policies/policy_names.h"
#include "core/report/report_text.h"
#include "core/text/words.h"

#include <algorithm>
#include <vector>

namespace {

// As in the run report: one long name must not push every column off the screen.
constexpr std::size_t maxNameColumn = 40;

// The figure columns come from the first outcome alone, so each outcome must hold the same figures
// in the same order. With no outcomes, only the policy heading and the task names remain.
std::vector<std::string> header(const Comparison& comparison) {
    std::vector<std::string> row = {words::policyHeader()};
    if (!comparison.outcomes.empty()) {
        for (const Figure& figure : comparison.outcomes.front().figures)
            row.push_back(words::figure(figure.id));
    }
    for (const std::string& name : comparison.taskNames)
        row.push_back(name);
    return row;
}

// Cells follow the order of header(): policy, figures, then one end per task in the order of
// adding. A change to one function needs the same change in the other, or values land under the
// wrong heading.
std::vector<std::string> figures(const PolicyOutcome& outcome) {
    std::vector<std::string> row = {outcome.policy};
    for (const Figure& figure : outcome.figures)
        row.push_back(figureText(figure.value));
    for (const auto& end : outcome.endTicks)
        row.push_back(number(end));
    return row;
}

} // namespace

std::string comparisonReport(const Comparison& comparison, ReportFormat format, TickModel model,
                             const std::string& title) {
    std::string out;
    // CSV returns before the title, the note on ticks and the legend, so `title` and `model`
    // affect only the text form. Its names are not cut and its empty cells stay empty.
    if (format == ReportFormat::Csv) {
        appendCsvRow(out, header(comparison));
        for (const PolicyOutcome& outcome : comparison.outcomes)
            appendCsvRow(out, figures(outcome));
        return out;
    }

    if (!title.empty())
        out += words::exerciseLine(oneLine(title)) + "\n";
    out += model == TickModel::Program ? words::programTicksExplained()
                                       : words::textbookTicksExplained();
    out += "\n\n";
    std::vector<std::vector<std::string>> table;
    table.push_back(header(comparison));
    // Only the heading row is cut, since task names are what can grow long there.
    for (std::string& name : table.front())
        name = cut(oneLine(name), maxNameColumn);
    for (const PolicyOutcome& outcome : comparison.outcomes) {
        std::vector<std::string> row = figures(outcome);
        for (std::string& value : row) {
            if (value.empty())
                value = words::noValue();
        }
        table.push_back(std::move(row));
    }
    out += alignedTable(table);

    out += "\n";
    // The legend's first column is as wide as the longest policy name, counted in characters
    // rather than bytes, plus two spaces: names of 2 and 4 characters both take 6.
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
