/*
 * Keeps rows that show either typed task values, turned into text as they are read, or four stored
 * strings once a cell was set by hand. setRowCount and setCell tell the observers themselves,
 * while writeTaskRow stays silent, so its caller has to finish with rowsWritten before a view can
 * follow. There is always at least one row. Writing outside the table throws, but reading a cell
 * there gives an empty string.
 */
#include "status_table.h"

#include <algorithm>
#include <stdexcept>

StatusTable::StatusTable(std::string timeSeparator)
    : rows_(1), timeSeparator_(std::move(timeSeparator)) {}

// Doubling keeps repeated growth by one from moving the rows each time: with 4 rows and no spare
// room, needed is 5 and room for 8 is reserved.
void StatusTable::reserveOneMore() {
    const std::size_t needed = rows_.size() + 1;
    if (rows_.capacity() < needed)
        rows_.reserve(std::max(needed, 2 * rows_.size()));
}

void StatusTable::setRowCount(int count) {
    const int old = rowCount();
    const int wanted = std::max(count, 1);
    if (wanted > old) {
        // The allocation, which may throw, comes before the first notice, so observers never hear
        // of rows that fail to arrive. Ranges include both ends: growing from 3 rows to 5 reports
        // 3 to 4.
        rows_.reserve(static_cast<std::size_t>(wanted));
        observers_.notify(
            [&](StatusTableObserver& o) { o.rowsAboutToBeInserted(old, wanted - 1); });
        rows_.resize(static_cast<std::size_t>(wanted));
        observers_.notify([&](StatusTableObserver& o) { o.rowsInserted(old, wanted - 1); });
    } else if (wanted < old) {
        observers_.notify([&](StatusTableObserver& o) { o.rowsAboutToBeRemoved(wanted, old - 1); });
        rows_.resize(static_cast<std::size_t>(wanted));
        observers_.notify([&](StatusTableObserver& o) { o.rowsRemoved(wanted, old - 1); });
    }
}

void StatusTable::checkCell(int column, int row) const {
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount())
        throw std::out_of_range("no status table cell at this column and row");
}

std::string StatusTable::taskCell(const TaskRow& row, int column, std::string_view separator) {
    // Without this an unwritten row would show its default priority as "0" instead of reading
    // empty.
    if (!row.name)
        return {};
    switch (column) {
    case NameColumn:
        return *row.name;
    case PriorityColumn:
        return std::to_string(row.priority);
    case StatusColumn:
        return std::string(statusText(row.status));
    case TimeColumn:
        return row.hasTime ? formatTime(row.time, separator) : std::string();
    }
    return {};
}

std::string StatusTable::cell(int column, int row) const {
    // Like a grid, the table reads as empty outside its cells.
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount())
        return {};
    const Row& target = rows_[static_cast<std::size_t>(row)];
    if (target.texts)
        return (*target.texts)[static_cast<std::size_t>(column)];
    return taskCell(target.task, column, timeSeparator_);
}

void StatusTable::setCell(int column, int row, std::string_view text) {
    checkCell(column, row);
    Row& target = rows_[static_cast<std::size_t>(row)];
    // The first cell set by hand turns the whole row into strings. The other three are rendered
    // from the task first, so they go on reading as before, and the row is switched only once all
    // the strings exist.
    if (!target.texts) {
        auto texts = std::make_unique<Texts>();
        for (int c = 0; c < columnCount; ++c)
            (*texts)[static_cast<std::size_t>(c)] = taskCell(target.task, c, timeSeparator_);
        (*texts)[static_cast<std::size_t>(column)] = text;
        target.texts = std::move(texts);
        target.task = {};
    } else {
        (*target.texts)[static_cast<std::size_t>(column)] = text;
    }
    rowsWritten(row, row);
}

namespace {

// Most rows read the same from tick to tick; leaving them untouched keeps a tick from writing
// the whole table back to memory, and a name's count from changing.
template <class T> void assignIfDifferent(T& target, const T& value) {
    if (!(target == value))
        target = value;
}

} // namespace

void StatusTable::writeTaskRow(int row, const TaskName& name, std::int16_t priority,
                               TaskStatus status, const LocalTime* time) {
    checkCell(0, row);
    Row& target = rows_[static_cast<std::size_t>(row)];
    // Stored strings would hide the typed values, so they go. As setCell has cleared the task, a
    // null time then leaves the time cell empty rather than with its old string.
    if (target.texts)
        target.texts.reset();
    TaskRow& shown = target.task;
    assignIfDifferent(shown.name, name);
    assignIfDifferent(shown.priority, priority);
    assignIfDifferent(shown.status, status);
    if (time) {
        assignIfDifferent(shown.hasTime, true);
        assignIfDifferent(shown.time, *time);
    }
}

const StatusTable::TaskRow& StatusTable::taskRow(int row) const {
    checkCell(0, row);
    return rows_[static_cast<std::size_t>(row)].task;
}

void StatusTable::rowsWritten(int first, int last) {
    // An empty range, such as 1 to 0, is no change and reaches no observer.
    if (first > last)
        return;
    observers_.notify([&](StatusTableObserver& o) { o.rowsChanged(first, last); });
}
