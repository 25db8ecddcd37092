#pragma once
// The four-column table of names, priorities, statuses and tick times. Row 0 holds the
// headers; row r shows the entry at list position r - 1 as of the last write.
//
// Rows keep typed values and make a cell's text only when it is read: a tick rewrites
// every row, but a view reads only the cells it shows.

#include "shared_text.h"
#include "task_status.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Inline, as a tick writes every row; a row that needs more than new values goes to
    // writeTimedRow.
    [[gnu::always_inline]] void writeTaskRow(int row, const SharedText& entryText,
                                             std::string_view name, std::int16_t priority,
                                             TaskStatus status, TimeSlot time) {
        Row& target = rowAt(NameColumn, row);
        if ((target.flags & ~HasPriority) == 0 && target.name.sameBlock(entryText) &&
            entryText.equals(name)) {
            // A row that reads the same is left untouched, so that it stays clean in the cache.
            const std::uint64_t values = Row::pack(time, priority, status, HasPriority);
            if (target.packed() != values)
                target.setPacked(values);
            return;
        }
        writeTimedRow(row, entryText, name, priority, status, time);
    }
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

        // The fields after the name as one word, in their order in memory, so that a row is
        // compared and written with one access.
        static std::uint64_t pack(TimeSlot time, std::int16_t priority, TaskStatus status,
                                  std::uint8_t flags) noexcept {
            struct {
                TimeSlot time;
                std::int16_t priority;
                TaskStatus status;
                std::uint8_t flags;
            } values{time, priority, status, flags};
            static_assert(sizeof values == sizeof(std::uint64_t));
            std::uint64_t word;
            std::memcpy(&word, &values, sizeof word);
            return word;
        }
        std::uint64_t packed() const noexcept {
            std::uint64_t word;
            std::memcpy(&word, reinterpret_cast<const unsigned char*>(this) + offsetof(Row, time),
                        sizeof word);
            return word;
        }
        void setPacked(std::uint64_t word) noexcept {
            std::memcpy(reinterpret_cast<unsigned char*>(this) + offsetof(Row, time), &word,
                        sizeof word);
        }
    };
    static_assert(offsetof(Row, flags) == offsetof(Row, time) + 7, "row values not packed");

    Row& rowAt(int column, int row) {
        if (column < 0 || column >= columnCount || row < 0 || row >= rowCount())
            throwNoCell();
        return rows_[static_cast<std::size_t>(row)];
    }
    [[noreturn]] static void throwNoCell();
    void writeTimedRow(int row, const SharedText& entryText, std::string_view name,
                       std::int16_t priority, TaskStatus status, TimeSlot time);
    void dropFreeTexts(int row, std::uint8_t freeFlags);
    void compactTimes();

    std::vector<Row> rows_;
    std::vector<std::string> times_;
    // Texts written into columns 1 to 3 by setCell, such as the header row's.
    std::map<std::pair<int, int>, std::string> freeTexts_;
    StatusTableObserver* observer_ = nullptr;
};
