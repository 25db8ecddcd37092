#include "status_table.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Past this many distinct time texts the unused ones are dropped.
constexpr std::size_t timePoolLimit = 256;

std::uint8_t freeFlagOf(int column) {
    switch (column) {
    case StatusTable::PriorityColumn:
        return 2;
    case StatusTable::StatusColumn:
        return 4;
    case StatusTable::TimeColumn:
        return 8;
    default:
        return 0;
    }
}

} // namespace

StatusTable::StatusTable() : rows_(1) {}

void StatusTable::setRowCount(int count) {
    const int target = std::max(count, 1);
    const int current = rowCount();
    if (target > current) {
        if (observer_)
            observer_->rowsAboutToBeInserted(current, target - 1);
        rows_.resize(static_cast<std::size_t>(target));
        if (observer_)
            observer_->rowsInserted(current, target - 1);
    } else if (target < current) {
        if (observer_)
            observer_->rowsAboutToBeRemoved(target, current - 1);
        rows_.resize(static_cast<std::size_t>(target));
        freeTexts_.erase(freeTexts_.lower_bound({target, 0}), freeTexts_.end());
        if (observer_)
            observer_->rowsRemoved(target, current - 1);
    }
}

void StatusTable::throwNoCell() {
    throw std::out_of_range("no status table cell there");
}

void StatusTable::setCell(int column, int row, std::string_view text) {
    Row& target = rowAt(column, row);
    if (column == NameColumn) {
        target.name = SharedText::make(text);
    } else {
        freeTexts_[{row, column}] = std::string(text);
        target.flags |= freeFlagOf(column);
    }
    if (observer_)
        observer_->rowsChanged(row, row);
}

std::string StatusTable::cell(int column, int row) const {
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount())
        return {};
    const Row& source = rows_[static_cast<std::size_t>(row)];
    if (source.flags & freeFlagOf(column))
        return freeTexts_.at({row, column});
    switch (column) {
    case NameColumn:
        return std::string(source.name.text());
    case PriorityColumn:
        return (source.flags & HasPriority) ? std::to_string(source.priority) : std::string();
    case StatusColumn:
        return std::string(statusText(source.status));
    default:
        return source.time ? times_[source.time - 1] : std::string();
    }
}

StatusTable::TimeSlot StatusTable::timeSlot(std::string_view timeText) {
    if (!times_.empty() && times_.back() == timeText)
        return static_cast<TimeSlot>(times_.size());
    if (times_.size() >= timePoolLimit)
        compactTimes();
    times_.emplace_back(timeText);
    return static_cast<TimeSlot>(times_.size());
}

void StatusTable::compactTimes() {
    std::vector<TimeSlot> renumbered(times_.size() + 1, 0);
    std::vector<std::string> kept;
    for (Row& row : rows_) {
        if (row.time == 0)
            continue;
        TimeSlot& slot = renumbered[row.time];
        if (slot == 0) {
            kept.push_back(std::move(times_[row.time - 1]));
            slot = static_cast<TimeSlot>(kept.size());
        }
        row.time = slot;
    }
    times_ = std::move(kept);
}

void StatusTable::dropFreeTexts(int row, std::uint8_t freeFlags) {
    for (int column = PriorityColumn; column <= TimeColumn; ++column) {
        if (freeFlags & freeFlagOf(column))
            freeTexts_.erase({row, column});
    }
}

void StatusTable::writeTaskRow(int row, const SharedText& entryText, std::string_view name,
                               std::int16_t priority, TaskStatus status) {
    Row& target = rowAt(NameColumn, row);
    if (target.flags & (FreePriority | FreeStatus))
        dropFreeTexts(row, target.flags & (FreePriority | FreeStatus));
    if (name == entryText.text()) {
        if (!target.name.sameBlock(entryText))
            target.name = entryText;
    } else if (target.name.text() != name) {
        target.name = SharedText::make(name);
    }
    target.priority = priority;
    target.status = status;
    target.flags = (target.flags & FreeTime) | HasPriority;
}

void StatusTable::writeTimedRow(int row, const SharedText& entryText, std::string_view name,
                                std::int16_t priority, TaskStatus status, TimeSlot time) {
    writeTaskRow(row, entryText, name, priority, status);
    Row& target = rows_[static_cast<std::size_t>(row)];
    if (target.flags & FreeTime) {
        dropFreeTexts(row, FreeTime);
        target.flags &= static_cast<std::uint8_t>(~FreeTime);
    }
    target.time = time;
}

void StatusTable::rowsWritten(int first, int last) {
    if (observer_ && first <= last)
        observer_->rowsChanged(first, last);
}
