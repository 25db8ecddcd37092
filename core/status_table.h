#pragma once
// The four-column table of names, priorities, statuses and tick times. Row 0 holds the
// headers; row r shows the entry at list position r - 1 as of the last write.
//
// Rows keep typed values and make a cell's text only when it is read: a tick rewrites
// every row, but a view reads only the cells it shows.

#include "shared_text.h"
#include "task_status.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Told of every change, so that a view can follow the table row by row.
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

    StatusTable();

    int rowCount() const noexcept { return static_cast<int>(rows_.size()); }
    // Fewer than one row gives one row. Dropped rows are forgotten, so a row added later
    // starts empty.
    void setRowCount(int count);

    void setCell(int column, int row, std::string_view text);
    std::string cell(int column, int row) const;

    // A slot for a time text, shared by every row written with it.
    using TimeSlot = std::uint32_t;
    TimeSlot timeSlot(std::string_view timeText);

    // Writes a task's row without telling the observer; rowsWritten() tells it afterwards.
    // The name shares the entry text's block when it reads the same.
    void writeTaskRow(int row, const SharedText& entryText, std::string_view name,
                      std::int16_t priority, TaskStatus status);
    void writeTaskRow(int row, const SharedText& entryText, std::string_view name,
                      std::int16_t priority, TaskStatus status, TimeSlot time);
    void rowsWritten(int first, int last);

    void setObserver(StatusTableObserver* observer) noexcept { observer_ = observer; }

private:
    enum Flag : std::uint8_t {
        HasPriority = 1,
        FreePriority = 2,
        FreeStatus = 4,
        FreeTime = 8,
    };
    struct Row {
        SharedText name;
        TimeSlot time = 0; // 0: empty, otherwise an index into times_ plus one
        std::int16_t priority = 0;
        TaskStatus status = TaskStatus::None;
        std::uint8_t flags = 0;
    };

    Row& rowAt(int column, int row);
    void dropFreeTexts(int row, std::uint8_t freeFlags);
    void compactTimes();

    std::vector<Row> rows_;
    std::vector<std::string> times_;
    // Texts written into columns 1 to 3 by setCell, such as the header row's.
    std::map<std::pair<int, int>, std::string> freeTexts_;
    StatusTableObserver* observer_ = nullptr;
};
