// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four-column table of names, priorities, statuses and tick times. Row 0 holds the
// headers; row r shows the entry at list position r - 1 as of the last write.
//
// A task's row keeps typed values and makes a cell's text only when the cell is read: a tick
// rewrites every row, but a view reads only the cells it shows.

#include "core/model/local_clock.h"
#include "core/model/observer_list.h"
#include "core/model/task.h"
#include "core/model/task_status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Told of every change, so that a view can follow the table row by row. "About to" comes
// only once the change can no longer fail.
class StatusTableObserver {
public:
    virtual void rowsAboutToBeInserted(int first, int last) = 0;
    virtual void rowsInserted(int first, int last) = 0;
    virtual void rowsAboutToBeRemoved(int first, int last) = 0;
    virtual void rowsRemoved(int first, int last) = 0;
    virtual void rowsChanged(int first, int last) = 0;

protected:
    ~StatusTableObserver() = default;
};

// Most rows read the same from tick to tick: a value left untouched when it is the same keeps
// a tick from writing the whole table back to memory, and a name's count from changing.
template <class T> void assignIfDifferent(T& target, const T& value) {
    if (!(target == value))
        target = value;
}

class StatusTable {
public:
    static constexpr int columnCount = 4;
    enum Column { NameColumn = 0, PriorityColumn = 1, StatusColumn = 2, TimeColumn = 3 };

    // What a task's row shows. A row with no name was never written.
    struct TaskRow {
        TaskName name;
        std::int16_t priority = 0;
        TaskStatus status = TaskStatus::None;
        bool hasTime = false;
        LocalTime time;

        bool operator==(const TaskRow&) const = default;
    };

    explicit StatusTable(std::string timeSeparator = ":");

    int rowCount() const noexcept { return static_cast<int>(rows_.size()); }
    // Fewer than one row gives one row. Dropped rows are forgotten, so a row added later
    // starts empty.
    void setRowCount(int count);
    // Room for one more row, so that growing by one cannot fail.
    void reserveOneMore();

    void setCell(int column, int row, std::string_view text);
    // The four headers into row 0: «Имя», «Приоритет», «Статус», «Время».
    void writeHeader();
    // A cell's text, or its first `maxBytes` bytes: a view that draws only the start of a
    // long name need not copy the whole.
    std::string cell(int column, int row,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;

    // Shows a task's values in a row; without a time the time cell keeps what it had.
    // Observers hear of it through rowsWritten().
    void writeTaskRow(int row, const TaskName& name, std::int16_t priority, TaskStatus status,
                      const LocalTime* time);
    const TaskRow& taskRow(int row) const;
    // The task rows first..last to be written in place, for a writer that goes through many
    // rows at once; texts set with setCell in them are dropped. The writer tells the
    // observers with rowsWritten() afterwards.
    std::span<TaskRow> taskRowsToWrite(int first, int last);
    void rowsWritten(int first, int last);

    const std::string& timeSeparator() const noexcept { return timeSeparator_; }

    void addObserver(StatusTableObserver& observer) const { observers_.add(observer); }
    void removeObserver(StatusTableObserver& observer) const noexcept {
        observers_.remove(observer);
    }

private:
    using Texts = std::array<std::string, columnCount>;

    void checkCell(int column, int row) const;
    static std::string taskCell(const TaskRow& row, int column, std::string_view separator,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    std::vector<TaskRow> rows_;
    // The rows whose cells were written one by one with setCell, such as the header row:
    // these texts are what such a row shows. Few rows have them.
    std::map<int, Texts> texts_;
    std::string timeSeparator_;
    mutable ObserverList<StatusTableObserver> observers_;
};
