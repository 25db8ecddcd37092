#pragma once
// Priority scheduling with preemption: at every tick the unblocked task of highest
// priority runs one action, and a finished task leaves the list.

#include "local_clock.h"
#include "status_table.h"
#include "task.h"
#include "task_list.h"
#include "task_status.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the editor stores into a task. An empty name keeps the task's name.
struct TaskEdit {
    std::string name;
    std::int64_t priority = 0;
    std::int32_t opCount = 0;
    bool blocked = false;
};

class TaskScheduler {
public:
    static constexpr int maxShownPriority = 1000;
    static constexpr int maxShownRemaining = 1000000;

    explicit TaskScheduler(LocalClock clock = systemLocalTime, std::string timeSeparator = ":");

    const TaskList& taskList() const noexcept { return taskList_; }
    TaskList& taskList() noexcept { return taskList_; }
    const StatusTable& table() const noexcept { return table_; }
    StatusTable& table() noexcept { return table_; }

    const TaskRef& currentTask() const noexcept { return currentTask_; }
    bool taskActive() const noexcept { return taskActive_; }
    const std::string& shownName() const noexcept { return shownName_; }
    // Grows with every selection, the only time the shown name changes, so that a view
    // need not compare names to know.
    std::uint64_t selectionCount() const noexcept { return selectionCount_; }
    int shownPriority() const noexcept { return shownPriority_; }
    int shownRemaining() const noexcept { return shownRemaining_; }
    // Stands for "no task": never listed, never written to the table.
    const TaskRef& placeholder() const noexcept { return placeholder_; }

    TaskRef selectNextTask();
    bool hasGreaterTask() const;
    void tick();
    void requestSelection() noexcept { taskActive_ = false; }
    void blockCurrent() noexcept;

    // What the user does between ticks.
    // Creates a task and its entry and row; an empty name adds nothing and gives null.
    TaskRef addTask(std::string_view name, std::int32_t opCount, std::int64_t priority);
    void removeTask(int position);
    void editTask(int position, const TaskEdit& edit);

    TaskStatus statusOf(const TTask& task) const noexcept;
    void writeHeader();
    void resizeTable();
    void appendTaskRow(const TaskRef& task);
    // Writes a listed task's own row; a task that is not listed writes nothing.
    void writeTaskToTable(const TaskRef& task, std::string_view timeText);
    void writeToTable();

    void setTimeSeparator(std::string separator) { timeSeparator_ = std::move(separator); }

private:
    static TaskStatus statusOf(const TTask& task, const TTask* running) noexcept;
    void writeEntryRow(int position, StatusTable::TimeSlot time);
    StatusTable::TimeSlot takeTime();
    int writtenRowCount() const noexcept;
    // Writes the rows with `time`, taking the clock's time if it is 0.
    void writeRows(StatusTable::TimeSlot time);
    // hasGreaterTask() and writeToTable() in one pass over the list. Gives true, with the
    // rows partly written, as soon as a greater task is found; `time` is then the slot
    // taken for the rows, or 0 if there are none.
    bool writeToTableUnlessGreater(StatusTable::TimeSlot& time);
    int positionOfCurrentTask() const noexcept;
    void setShownPriority(std::int64_t value) noexcept;
    void setShownRemaining(std::int64_t value) noexcept;

    TaskList taskList_;
    StatusTable table_;
    TaskRef placeholder_;
    TaskRef currentTask_;
    bool taskActive_ = false;
    std::string shownName_;
    std::uint64_t selectionCount_ = 0;
    int shownPriority_ = 0;
    int shownRemaining_ = 0;
    // Where the current task stood when last found; checked before a scan of the list.
    mutable int currentPositionHint_ = -1;
    LocalClock clock_;
    std::string timeSeparator_;
};
