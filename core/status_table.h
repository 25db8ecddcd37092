#pragma once
// The four-column table of names, priorities, statuses and tick times. Row 0 holds the
// headers; row r shows the entry at list position r - 1 as of the last write.
//
// A task's row keeps typed values and makes a cell's text only when the cell is read: a tick
// rewrites every row, but a view reads only the cells it shows.

#include "local_clock.h"
#include "observer_list.h"
#include "task.h"
#include "task_status.h"

#include <array>
#include <cstdint>
#include <memory>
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
    std::string cell(int column, int row) const;

    // Shows a task's values in a row; without a time the time cell keeps what it had.
    // Observers hear of it through rowsWritten(), once for all the rows a tick writes.
    void writeTaskRow(int row, const TaskName& name, std::int16_t priority, TaskStatus status,
                      const LocalTime* time);
    const TaskRow& taskRow(int row) const;
    void rowsWritten(int first, int last);

    const std::string& timeSeparator() const noexcept { return timeSeparator_; }

    void addObserver(StatusTableObserver& observer) const { observers_.add(observer); }
    void removeObserver(StatusTableObserver& observer) const noexcept {
        observers_.remove(observer);
    }

private:
    using Texts = std::array<std::string, columnCount>;
    struct Row {
        TaskRow task;
        // Cells written one by one with setCell, such as the headers; when set, they are
        // what the row shows.
        std::unique_ptr<Texts> texts;
    };

    void checkCell(int column, int row) const;
    static std::string taskCell(const TaskRow& row, int column, std::string_view separator);

    std::vector<Row> rows_;
    std::string timeSeparator_;
    mutable ObserverList<StatusTableObserver> observers_;
};
