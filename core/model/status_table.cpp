// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/status_table.h"

#include "core/text/words.h"

#include <algorithm>
#include <stdexcept>

StatusTable::StatusTable(std::string timeSeparator)
    : rows_(1), timeSeparator_(std::move(timeSeparator)) {}

// Doubles the rows instead of adding one, so that growing row by row does not move the whole
// vector each time: 8 rows that fill their capacity get room for 16.
void StatusTable::reserveOneMore() {
    const std::size_t needed = rows_.size() + 1;
    if (rows_.capacity() < needed)
        rows_.reserve(std::max(needed, 2 * rows_.size()));
}

void StatusTable::setRowCount(int count) {
    const int old = rowCount();
    const int wanted = std::max(count, 1);
    if (wanted > old) {
        // The allocation comes before the first notice because it may throw; the resize below then
        // stays within the capacity. Growing from 3 rows to 5 tells of rows 3..4.
        rows_.reserve(static_cast<std::size_t>(wanted));
        observers_.notify(
            [&](StatusTableObserver& o) { o.rowsAboutToBeInserted(old, wanted - 1); });
        rows_.resize(static_cast<std::size_t>(wanted));
        observers_.notify([&](StatusTableObserver& o) { o.rowsInserted(old, wanted - 1); });
    } else if (wanted < old) {
        observers_.notify([&](StatusTableObserver& o) { o.rowsAboutToBeRemoved(wanted, old - 1); });
        rows_.resize(static_cast<std::size_t>(wanted));
        // Without this a row added later at the same index would show the old texts.
        texts_.erase(texts_.lower_bound(wanted), texts_.end());
        observers_.notify([&](StatusTableObserver& o) { o.rowsRemoved(wanted, old - 1); });
    }
}

void StatusTable::writeHeader() {
    for (int column = 0; column < columnCount; ++column)
        setCell(column, 0, words::statusColumn(column));
}

void StatusTable::checkCell(int column, int row) const {
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount())
        throw std::out_of_range("no status table cell at this column and row");
}

std::string StatusTable::taskCell(const TaskRow& row, int column, std::string_view separator,
                                  std::size_t maxBytes) {
    // A row never written reads as empty in every column, rather than as priority 0.
    if (!row.name)
        return {};
    switch (column) {
    // Only the name is cut here, before it is copied; cell() cuts the other columns afterwards.
    case NameColumn:
        return std::string((*row.name).substr(0, maxBytes));
    case PriorityColumn:
        return std::to_string(row.priority);
    case StatusColumn:
        return words::taskStatus(row.status);
    case TimeColumn:
        return row.hasTime ? formatTime(row.time, separator) : std::string();
    }
    return {};
}

std::string StatusTable::cell(int column, int row, std::size_t maxBytes) const {
    // Like a grid, the table reads as empty outside its cells.
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount())
        return {};
    const auto texts = texts_.find(row);
    if (texts != texts_.end())
        return texts->second[static_cast<std::size_t>(column)].substr(0, maxBytes);
    std::string text =
        taskCell(rows_[static_cast<std::size_t>(row)], column, timeSeparator_, maxBytes);
    // Taking the smaller size means resize() can only shorten; the default limit would otherwise
    // ask for the largest size there is.
    text.resize(std::min(text.size(), maxBytes));
    return text;
}

void StatusTable::setCell(int column, int row, std::string_view text) {
    checkCell(column, row);
    auto texts = texts_.find(row);
    // The first text set in a row turns the whole row into texts. All four cells are written out
    // as they read now, because the typed values are then emptied. That comes last, so an
    // allocation that fails earlier leaves the row as it was.
    if (texts == texts_.end()) {
        Texts shown;
        for (int c = 0; c < columnCount; ++c)
            shown[static_cast<std::size_t>(c)] =
                taskCell(rows_[static_cast<std::size_t>(row)], c, timeSeparator_);
        shown[static_cast<std::size_t>(column)] = text;
        texts_.emplace(row, std::move(shown));
        rows_[static_cast<std::size_t>(row)] = {};
    } else {
        texts->second[static_cast<std::size_t>(column)] = text;
    }
    rowsWritten(row, row);
}

void StatusTable::writeTaskRow(int row, const TaskName& name, std::int16_t priority,
                               TaskStatus status, const LocalTime* time) {
    // Texts the row held are dropped here, and setCell had blanked its typed values, so with a
    // null time such a row's time cell reads empty.
    TaskRow& shown = taskRowsToWrite(row, row)[0];
    assignIfDifferent(shown.name, name);
    assignIfDifferent(shown.priority, priority);
    assignIfDifferent(shown.status, status);
    if (time) {
        assignIfDifferent(shown.hasTime, true);
        assignIfDifferent(shown.time, *time);
    }
}

// A row written with setCell gives a blank TaskRow here, as its content is in the texts.
const StatusTable::TaskRow& StatusTable::taskRow(int row) const {
    checkCell(0, row);
    return rows_[static_cast<std::size_t>(row)];
}

std::span<StatusTable::TaskRow> StatusTable::taskRowsToWrite(int first, int last) {
    checkCell(0, first);
    checkCell(0, last);
    // Both ends are included, and first must not be greater than last. The span returned below
    // points into the rows, so it must not be used after they are reallocated.
    if (!texts_.empty())
        texts_.erase(texts_.lower_bound(first), texts_.upper_bound(last));
    return std::span<TaskRow>(rows_).subspan(static_cast<std::size_t>(first),
                                             static_cast<std::size_t>(last - first + 1));
}

void StatusTable::rowsWritten(int first, int last) {
    // An empty range, such as 1..0 when only the header row exists, is not reported.
    if (first > last)
        return;
    observers_.notify([&](StatusTableObserver& o) { o.rowsChanged(first, last); });
}
