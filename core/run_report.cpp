/*
 * Turns a run into a readable text or into CSV, in pieces returned as strings: the heading, the
 * journal entries and the closing figures. The format and title are set at construction, and the
 * only state that moves between calls is the count of entries already printed, so newEntries can
 * be called again and again as the journal grows. In CSV all pieces share one six-column layout,
 * told apart by the first field. In text, entries are flattened to one line and the tables padded
 * by characters.
 */
#include "run_report.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view csvLineEnd = "\r\n";

// Names longer than this are cut in the text table, so that one long name does not push
// every column off the screen; the journal lines show them whole.
constexpr std::size_t maxNameColumn = 40;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), because Cyrillic letters take
// two bytes each: "Такт" is 8 bytes but 4 characters. Column widths taken from size() would come
// out too wide.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Text output keeps one entry on one line: a line break or another control character in
// a name shows as a space.
std::string oneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        // Without the cast, where char is signed, every byte of a Cyrillic letter would be
        // negative, so below 0x20, and be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return line;
}

std::string cut(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stops at the first byte of the character after the last one kept, so no character is
        // split. With a limit of 2, "абв" gives "аб…"; the ellipsis comes on top of the limit, and
        // a text of exactly the limit stays whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters)
            return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

void pad(std::string& out, std::string_view text, std::size_t width, bool right) {
    const std::size_t length = characterCount(text);
    // The sizes are unsigned, so a text wider than its column must give 0 here rather than wrap to
    // a huge count.
    const std::size_t spaces = width > length ? width - length : 0;
    if (right)
        out.append(spaces, ' ');
    out += text;
    if (!right)
        out.append(spaces, ' ');
}

std::string csvField(std::string_view text) {
    // Only a field with a comma, quote or line break needs quoting. Line breaks are kept inside
    // the quotes, unlike in the text output, and a quote is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + "\"";
}

void appendCsvRow(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            out += ',';
        first = false;
        out += csvField(field);
    }
    out += csvLineEnd;
}

// to_chars ignores the locale, so the decimal mark is a point and the number needs no quoting in
// CSV: 12.5 gives 12.50.
std::string decimal(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// A figure not yet known becomes an empty string, which CSV leaves empty and the text table shows
// as a dash.
std::string number(std::optional<std::uint64_t> value) {
    return value ? std::to_string(*value) : std::string();
}

// Used both as headings of the text table and as measure names in CSV. The order must match the
// values in taskRow, as the two are paired by index.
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
        // The run stopped before its next tick, hence the 1 added: after 12 ticks the text names
        // tick 13.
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
        // The title takes a row of the same six columns, so a reader of the CSV meets one layout
        // throughout.
        if (!title_.empty())
            appendCsvRow(out, {"упражнение", "", "", "", "название", title_});
        return out;
    }
    if (!title_.empty())
        out += "Упражнение: " + oneLine(title_) + "\n\n";
    // The heading pads the first column to 10 characters, which fits a time of eight and the two
    // spaces that newEntries puts after it.
    out += "Время     Запись\n";
    return out;
}

std::string RunReport::newEntries(const RunJournal& journal) {
    std::string out;
    // Entries are numbered from the start of the journal, dropped ones included, so printed_ stays
    // valid when old entries go. With 10 dropped and 5 kept the total is 15; a printed_ of 8 is
    // raised to 10, and indexes 0 to 4 are printed.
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
            // One CSV row per figure, not per task. Column 0 is the name, which goes into the task
            // field of each row, so the figures start at 1.
            for (std::size_t column = 1; column < taskColumnCount; ++column)
                appendCsvRow(out,
                             {"задача", "", "", values[0], taskColumns[column], values[column]});
        }
        for (const auto& [name, value] : rows)
            appendCsvRow(out, {"итог", "", "", "", name, value});
        return out;
    }

    std::vector<std::vector<std::string>> table;
    // The headings go in as the first row, so they count towards the widths and are padded like
    // the rest.
    table.emplace_back(std::begin(taskColumns), std::end(taskColumns));
    for (int row = 0; row < statistics.rowCount(); ++row) {
        std::vector<std::string> values = taskRow(statistics, row);
        // Cut before the widths are measured, so that a long name cannot widen the column.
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
