// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduling rules written out as they read, on plain values of their own: the
// reference that the scheduler is held against. It knows its tasks by the numbers the
// scheduler gives them (1, 2, 3 in the order of adding; 0 for the placeholder) and says, as
// events, what each step did and why.

#include "recorded_event.h"
#include "status_words.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TaskEdit;

class ReferenceModel {
public:
    struct Task {
        std::uint64_t id = 0;
        std::string name;
        std::int32_t opCount = 0;
        std::int16_t priority = 0;
        bool blocked = false;
        // After every `ioEvery` of its actions (but its last) it is away on I/O for the next
        // `ioTicks` ticks; 0 for a task that does none.
        std::int32_t ioEvery = 0;
        std::int32_t ioTicks = 0;
        std::int32_t actionsSinceIo = 0;
        // The last tick it is away, 0 when it is not.
        std::uint64_t ioUntil = 0;
    };
    using TaskPtr = std::shared_ptr<Task>;
    struct Entry {
        std::string text;
        TaskPtr task;
    };

    // Without the table the model still follows the list, the tasks and the events, at a
    // fraction of the cost for long runs with many tasks.
    enum class Table { Kept, NotKept };
    explicit ReferenceModel(Table table = Table::Kept);

    // What the user does between ticks; positions must lie inside the list.
    void addTask(const std::string& name, std::int32_t opCount, std::int64_t priority,
                 std::int32_t ioEvery = 0, std::int32_t ioTicks = 0);
    void removeTask(int position);
    void blockCurrent();
    void editTask(int position, const TaskEdit& edit);
    // Ends an interrupt or an I/O early; nothing for a task that is not blocked.
    void unblockTask(int position);
    void requestSelection() { taskActive = false; }

    // One tick, whose time the table shows as `timeText`.
    void tick(const std::string& timeText);

    // The events since the last take.
    std::vector<RecordedEvent> takeEvents();

    int count() const { return static_cast<int>(list.size()); }

    std::vector<Entry> list;
    std::vector<Row> table{header};
    TaskPtr placeholder = std::make_shared<Task>(Task{0, "", 0, -1, false});
    // None until the first selection.
    TaskPtr currentTask;
    bool taskActive = false;
    std::string shownName;
    int shownPriority = 0;
    int shownRemaining = 0;
    std::uint64_t tickCount = 0;

private:
    TaskPtr selectNextTask(bool& fellBack);
    bool hasGreaterTask() const;
    bool anyAwayOnIo() const;
    int positionOfTask(const TaskPtr& task) const;
    const std::string& statusOf(const TaskPtr& task) const;
    void appendTaskRow(const TaskPtr& task);
    void writeTaskToTable(int position, const std::string& timeText);
    void writeToTable(const std::string& timeText);
    void resizeTable();
    void tell(std::uint64_t tick, RecordedEvent::Detail detail);

    bool keepsTable_;
    std::uint64_t lastId_ = 0;
    std::vector<RecordedEvent> events_;
};
