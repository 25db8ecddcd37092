// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/run_report.h"

#include "core/report/report_text.h"
#include "core/text/words.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Names longer than this are cut in the text table, so that one long name does not push
// every column off the screen; the journal lines show them whole.
constexpr std::size_t maxNameColumn = 40;

// The cells are kept end to end in one string until the widths are known: a table of a
// million tasks as a string per cell would take many times its text.
void appendTaskTable(std::string& out, const FigureTable& figures) {
    const std::size_t columns = figures.taskColumns.size();
    const std::string none = words::noValue();
    std::string cells;
    std::vector<std::size_t> ends;
    ends.reserve((figures.taskRows.size() + 1) * columns);
    std::vector<std::size_t> widths(columns, 0);
    const auto keep = [&](std::size_t column, std::string_view text) {
        cells += text;
        ends.push_back(cells.size());
        widths[column] = std::max(widths[column], characterCount(text));
    };
    for (std::size_t column = 0; column < columns; ++column)
        keep(column, words::figure(figures.taskColumns[column].id));
    for (const std::vector<FigureValue>& values : figures.taskRows) {
        for (std::size_t column = 0; column < values.size(); ++column) {
            std::string text = figureText(values[column]);
            if (std::holds_alternative<std::string>(values[column]))
                text = cut(oneLine(text), maxNameColumn);
            keep(column, text.empty() ? std::string_view(none) : std::string_view(text));
        }
    }
    std::size_t start = 0;
    for (std::size_t cell = 0; cell < ends.size(); ++cell) {
        const std::size_t column = cell % columns;
        if (column > 0)
            out += "  ";
        pad(out, std::string_view(cells).substr(start, ends[cell] - start), widths[column],
            figures.taskColumns[column].alignment == FigureAlignment::Right);
        start = ends[cell];
        if (column + 1 == columns)
            out += '\n';
    }
}

void appendRunFigures(std::string& out, const FigureTable& figures) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t nameWidth = 0;
    for (const Figure& figure : figures.run) {
        rows.emplace_back(words::figure(figure.id), figureText(figure.value));
        nameWidth = std::max(nameWidth, characterCount(rows.back().first));
    }
    for (const auto& [name, value] : rows) {
        pad(out, name, nameWidth, false);
        out += "  ";
        out += value;
        out += '\n';
    }
}

} // namespace

RunReport::RunReport(ReportFormat format, std::string title)
    : format_(format), title_(std::move(title)) {}

std::string RunReport::header() const {
    std::string out;
    if (format_ == ReportFormat::Csv) {
        appendCsvRow(out, {words::csvSection(), words::csvTick(), words::csvTime(),
                           words::csvTask(), words::csvFigure(), words::csvValue()});
        if (!title_.empty())
            appendCsvRow(out, {words::csvExerciseSection(), "", "", "", words::csvTitle(), title_});
        return out;
    }
    if (!title_.empty())
        out += words::exerciseLine(oneLine(title_)) + "\n\n";
    out += words::journalHeading() + "\n";
    return out;
}

std::string RunReport::newEntries(const RunJournal& journal, std::uint64_t most) {
    std::string out;
    // Entries dropped before they were printed are lost; start with the oldest kept.
    printed_ = std::max(printed_, journal.droppedEntries());
    const std::uint64_t total =
        printed_ +
        std::min<std::uint64_t>(most, journal.droppedEntries() + journal.size() - printed_);
    const std::string section = words::csvJournalSection();
    const std::string entry = words::csvEntry();
    for (; printed_ < total; ++printed_) {
        const auto index = static_cast<std::size_t>(printed_ - journal.droppedEntries());
        const std::string line = journal.lineText(index);
        const std::string time = journal.timeText(index);
        if (format_ == ReportFormat::Csv) {
            appendCsvRow(
                out, {section, std::to_string(journal.entry(index).tick), time, "", entry, line});
        } else {
            out += time;
            out += "  ";
            out += oneLine(line);
            out += '\n';
        }
    }
    return out;
}

std::string RunReport::statistics(const FigureTable& figures, TickModel model) const {
    std::string out;
    if (format_ == ReportFormat::Csv) {
        const std::string taskSection = words::csvTaskSection();
        const std::string runSection = words::csvRunSection();
        for (const std::vector<FigureValue>& values : figures.taskRows) {
            const std::string name = figureText(values.front());
            for (std::size_t column = 1; column < values.size(); ++column)
                appendCsvRow(out, {taskSection, "", "", name,
                                   words::figure(figures.taskColumns[column].id),
                                   figureText(values[column])});
        }
        for (const Figure& figure : figures.run)
            appendCsvRow(
                out, {runSection, "", "", "", words::figure(figure.id), figureText(figure.value)});
        return out;
    }
    out += '\n';
    out += model == TickModel::Textbook ? words::textbookTaskFiguresHeading()
                                        : words::taskFiguresHeading();
    out += '\n';
    appendTaskTable(out, figures);
    out += '\n';
    out += words::runFiguresHeading();
    out += '\n';
    appendRunFigures(out, figures);
    return out;
}
