// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/run_report.h"

#include "core/report/report_text.h"
#include "core/text/words.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Names longer than this are cut in the text table, so that one long name does not push
// every column off the screen; the journal lines show them whole.
constexpr std::size_t maxNameColumn = 40;

// Pieces of about this size go to the writer: a table of a million tasks is never held whole.
constexpr std::size_t pieceBytes = 1 << 16;

// Text for a writer, handed over in pieces; once the writer refuses one, nothing more goes.
class PieceWriter {
public:
    // Only a reference to the function is kept, so it must outlive the writer.
    explicit PieceWriter(const std::function<bool(std::string_view)>& write) : write_(write) {}
    std::string& out() { return out_; }
    // Hands the text over once there is enough of it, or all of it when `all`.
    void pass(bool all = false) {
        // A refused piece is dropped from the buffer like an accepted one. After a refusal the
        // buffer is neither written nor emptied, so whoever makes many rows has to ask failed() or
        // the text piles up in memory.
        if ((all || out_.size() >= pieceBytes) && failed_ == false) {
            if (!out_.empty() && !write_(out_))
                failed_ = true;
            out_.clear();
        }
    }
    bool failed() const noexcept { return failed_; }

private:
    const std::function<bool(std::string_view)>& write_;
    std::string out_;
    bool failed_ = false;
};

std::size_t digitCount(std::uint64_t value) noexcept {
    // Starts at 1 because 0 is also printed with one digit; 1234 is divided three times and gives
    // 4.
    std::size_t digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// The characters of a cell as the table shows it, counted without making its text.
std::size_t cellWidth(const FigureValue& value, std::size_t noneWidth) {
    // Has to agree with what CellText::of() prints, or columns go out of line. A long name is cut
    // to 40 characters plus "…", so a name of 60 characters measures 41, and one of exactly 40
    // stays 40. Control characters need no care, as each becomes one space. A cell with no text
    // takes the width of the sign for no value.
    std::size_t width = 0;
    if (const auto* count = std::get_if<std::uint64_t>(&value))
        width = digitCount(*count);
    else if (const auto* name = std::get_if<std::string>(&value))
        width = std::min(characterCount(*name), maxNameColumn + 1);
    else
        width = characterCount(figureText(value));
    return width == 0 ? noneWidth : width;
}

// A cell's text as the table shows it, and its characters: counts, most of a table, are
// written without a string of their own.
class CellText {
public:
    // none_ must stay declared before noneCharacters_: members are initialised in the order of
    // declaration, and the count reads the string already moved into none_.
    explicit CellText(std::string none)
        : none_(std::move(none)), noneCharacters_(characterCount(none_)) {}

    std::size_t noneCharacters() const noexcept { return noneCharacters_; }

    // The view returned points into digits_, text_ or none_, so it holds only until the next call
    // or the end of this object. Append it before asking for another cell.
    std::pair<std::string_view, std::size_t> of(const FigureValue& value) {
        if (const auto* count = std::get_if<std::uint64_t>(&value)) {
            // The largest 64-bit count has 20 digits and the buffer holds 24, so the conversion
            // cannot run out of room and its error code is not read. Digits are one byte each, so
            // the size serves as the character count too.
            const char* end = std::to_chars(digits_, digits_ + sizeof digits_, *count).ptr;
            const auto size = static_cast<std::size_t>(end - digits_);
            return {std::string_view(digits_, size), size};
        }
        text_ = figureText(value);
        // Names alone are put on one line and cut; the line breaks go first so that they cannot
        // break a table row.
        if (std::holds_alternative<std::string>(value))
            text_ = cut(oneLine(text_), maxNameColumn);
        if (text_.empty())
            return {none_, noneCharacters_};
        return {text_, characterCount(text_)};
    }

private:
    std::string none_;
    std::size_t noneCharacters_;
    std::string text_;
    char digits_[24] = {};
};

// Pads like pad(), but takes the character count from the caller, who already has it, instead of
// counting the text again.
void appendPadded(std::string& out, std::string_view text, std::size_t characters,
                  std::size_t width, bool right) {
    const std::size_t spaces = width > characters ? width - characters : 0;
    if (right)
        out.append(spaces, ' ');
    out += text;
    if (!right)
        out.append(spaces, ' ');
}

// The rows are made twice, first for the columns' widths and then for the text: a table of
// a million tasks is never held whole, as cells or as text.
void writeTaskTable(PieceWriter& writer, const FigureRows& figures) {
    const std::size_t columns = figures.taskColumns.size();
    CellText cell(words::noValue());
    std::vector<std::string> headers;
    std::vector<std::size_t> widths;
    for (const FigureColumn& column : figures.taskColumns) {
        headers.push_back(words::figure(column.id));
        widths.push_back(characterCount(headers.back()));
    }
    // This pass only measures. taskRow() is called again for each row below and has to give the
    // same values then, or a cell may outgrow its column. A row must not have more values than
    // there are columns, since widths is indexed by the value's position.
    for (std::size_t row = 0; row < figures.taskRowCount; ++row) {
        const std::vector<FigureValue> values = figures.taskRow(row);
        for (std::size_t column = 0; column < values.size(); ++column)
            widths[column] =
                std::max(widths[column], cellWidth(values[column], cell.noneCharacters()));
    }
    const auto rightAligned = [&](std::size_t column) {
        return figures.taskColumns[column].alignment == FigureAlignment::Right;
    };
    std::string& out = writer.out();
    for (std::size_t column = 0; column < columns; ++column) {
        if (column > 0)
            out += "  ";
        appendPadded(out, headers[column], characterCount(headers[column]), widths[column],
                     rightAligned(column));
    }
    out += '\n';
    // Asking failed() here ends the work at the first refused piece instead of making the
    // remaining rows for nothing.
    for (std::size_t row = 0; row < figures.taskRowCount && !writer.failed(); ++row) {
        const std::vector<FigureValue> values = figures.taskRow(row);
        for (std::size_t column = 0; column < values.size(); ++column) {
            if (column > 0)
                out += "  ";
            const auto [text, characters] = cell.of(values[column]);
            appendPadded(out, text, characters, widths[column], rightAligned(column));
        }
        out += '\n';
        // Called between rows, so a piece never ends in the middle of one. It may exceed 65536
        // bytes by part of the last row.
        writer.pass();
    }
}

void appendRunFigures(std::string& out, const FigureRows& figures) {
    std::vector<std::pair<std::string, std::string>> rows;
    // The names are measured before the first line is written, since the longest may come last.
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
        // The title takes the value column of a row of its own, with tick, time and task left
        // empty, so the rows keep six fields. Without a title there is no such row.
        if (!title_.empty())
            appendCsvRow(out, {words::csvExerciseSection(), "", "", "", words::csvTitle(), title_});
        return out;
    }
    // A line break inside the title would split the heading, so it becomes a space here.
    if (!title_.empty())
        out += words::exerciseLine(oneLine(title_)) + "\n\n";
    out += words::journalHeading() + "\n";
    return out;
}

std::string RunReport::newEntries(const RunJournal& journal, std::uint64_t most) {
    std::string out;
    appendNewEntries(journal, most, out);
    return out;
}

void RunReport::appendNewEntries(const RunJournal& journal, std::uint64_t most, std::string& out) {
    // Entries dropped before they were printed are lost; start with the oldest kept.
    printed_ = std::max(printed_, journal.droppedEntries());
    // `total` is the number to stop at, counted from the first entry of the run. With 5 printed, 8
    // dropped, 10 kept and `most` 4, printing resumes at 8 and stops at 12. Taking the smaller
    // value before adding keeps the default `most`, the largest 64-bit number, from overflowing
    // the sum.
    const std::uint64_t total =
        printed_ +
        std::min<std::uint64_t>(most, journal.droppedEntries() + journal.size() - printed_);
    if (printed_ >= total)
        return;
    const bool csv = format_ == ReportFormat::Csv;
    const std::string section = csv ? words::csvJournalSection() : std::string();
    const std::string entry = csv ? words::csvEntry() : std::string();
    std::string line;
    std::string time;
    // The time text is made anew only when the second changes. Starting at the largest value makes
    // a first entry with any lower second fill in `time`.
    std::uint32_t shownSecond = UINT32_MAX;
    for (; printed_ < total; ++printed_) {
        // The journal counts from its oldest kept entry: with 8 dropped, entry number 8 is at
        // index 0.
        const auto index = static_cast<std::size_t>(printed_ - journal.droppedEntries());
        if (const std::uint32_t second = journal.timeSecond(index); second != shownSecond) {
            time = journal.timeText(index);
            shownSecond = second;
        }
        if (csv) {
            line.clear();
            journal.appendLineText(index, line);
            appendCsvRow(
                out, {section, std::to_string(journal.entry(index).tick), time, "", entry, line});
        } else {
            out += time;
            out += "  ";
            // Earlier lines in `out` must keep their line breaks, so only the text from here on is
            // cleaned of control characters.
            const std::size_t start = out.size();
            journal.appendLineText(index, out);
            makeOneLine(out, start);
            out += '\n';
        }
    }
}

std::string RunReport::statistics(const FigureTable& figures, TickModel model) const {
    // The row function refers to `figures` without copying the table, so `rows` must not outlive
    // this call.
    const FigureRows rows{figures.taskColumns, figures.taskRows.size(),
                          [&figures](std::size_t row) { return figures.taskRows[row]; },
                          figures.run};
    std::string out;
    // This receiver accepts every piece, so the result of writeStatistics() needs no check.
    writeStatistics(rows, model, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

bool RunReport::writeStatistics(const FigureRows& figures, TickModel model,
                                const std::function<bool(std::string_view)>& write) const {
    PieceWriter writer(write);
    std::string& out = writer.out();
    if (format_ == ReportFormat::Csv) {
        const std::string taskSection = words::csvTaskSection();
        const std::string runSection = words::csvRunSection();
        std::vector<std::string> columnNames;
        for (const FigureColumn& column : figures.taskColumns)
            columnNames.push_back(words::figure(column.id));
        // CSV has one row per task and figure, not one per task. Column 0 is the name and goes
        // into the task field of each row, so the inner loop starts at 1: 3 tasks with 5 columns
        // give 12 rows. A row without values would break front().
        for (std::size_t row = 0; row < figures.taskRowCount && !writer.failed(); ++row) {
            const std::vector<FigureValue> values = figures.taskRow(row);
            const std::string name = figureText(values.front());
            for (std::size_t column = 1; column < values.size(); ++column)
                appendCsvRow(out, {taskSection, "", "", name, columnNames[column],
                                   figureText(values[column])});
            writer.pass();
        }
        for (const Figure& figure : figures.run)
            appendCsvRow(
                out, {runSection, "", "", "", words::figure(figure.id), figureText(figure.value)});
        // Hands over the remainder, which is usually below the size that pass() waits for. After a
        // refusal it does nothing, and the result is false.
        writer.pass(true);
        return !writer.failed();
    }
    out += '\n';
    out += model == TickModel::Textbook ? words::textbookTaskFiguresHeading()
                                        : words::taskFiguresHeading();
    out += '\n';
    // The headings above are still in the writer's buffer and leave with the first rows of the
    // table.
    writeTaskTable(writer, figures);
    out += '\n';
    out += words::runFiguresHeading();
    out += '\n';
    appendRunFigures(out, figures);
    writer.pass(true);
    return !writer.failed();
}
