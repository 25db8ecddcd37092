// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Priority scheduling with preemption: at every tick the unblocked task of highest
// priority runs one action, and a finished task leaves the list.
//
// The scheduler is the only writer of its list, its table and its tasks; everyone else reads
// them and hears of every change through observers.

#include "core/model/local_clock.h"
#include "core/model/observer_list.h"
#include "core/model/scheduler_event.h"
#include "core/model/status_table.h"
#include "core/model/task.h"
#include "core/model/task_list.h"
#include "core/model/task_status.h"
#include "core/model/tick_model.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the editor stores into a task. An empty name keeps the task's name.
struct TaskEdit {
    std::string name;
    std::int64_t priority = 0;
    std::int32_t opCount = 0;
    bool blocked = false;
};

class TickRules;

class TaskScheduler {
public:
    // The steps of a tick, which the rules of a tick model put in order (tick_rules.h).
    class TickSteps;

    static constexpr int maxShownPriority = 1000;
    static constexpr int maxShownRemaining = 1000000;

    explicit TaskScheduler(LocalClock clock = systemLocalTime, std::string timeSeparator = ":");

    const TaskList& taskList() const noexcept { return taskList_; }
    const StatusTable& table() const noexcept { return table_; }

    // None until the first selection.
    const TTask* currentTask() const noexcept { return currentTask_.get(); }
    bool taskActive() const noexcept { return taskActive_; }
    std::string_view shownName() const noexcept { return *shownName_; }
    int shownPriority() const noexcept { return shownPriority_; }
    int shownRemaining() const noexcept { return shownRemaining_; }
    // Ticks run so far.
    std::uint64_t tickCount() const noexcept { return tickCount_; }
    // Grows with every selection, the only time the shown name changes, so that a view
    // need not compare names to know.
    std::uint64_t selectionCount() const noexcept { return selectionCount_; }
    // Stands for "no task": never listed, never written to the table.
    const TTask& placeholder() const noexcept { return *placeholder_; }
    // Where the current task stands in the list, -1 when it is not listed.
    int positionOfCurrentTask() const noexcept;

    // How a tick chooses; null gives back the program's own rule, which is also the start.
    // selectNextTask() and hasGreaterTask() are that rule whatever the policy: they call into
    // the priority policy's own functions.
    void setPolicy(std::unique_ptr<SchedulingPolicy> policy);
    const SchedulingPolicy& policy() const noexcept { return *policy_; }
    // A run that nobody watches (a comparison offline) can do without the status table,
    // which a tick otherwise rewrites row by row: no row is made or written from then on.
    // Set before the first task is added.
    void keepNoTable() noexcept { tableKept_ = false; }
    // The program's own by default; see tick_model.h.
    void setTickModel(TickModel model) noexcept;
    TickModel tickModel() const noexcept { return tickModel_; }

    // The rules of a tick, one by one.
    const TTask& selectNextTask();
    bool hasGreaterTask() const noexcept;
    void tick();
    void requestSelection() noexcept { taskActive_ = false; }
    // Blocks the running task; a current task away on I/O is not running, and stays as it is.
    void blockCurrent();

    // What the user does between ticks.
    // Creates a task with its entry and row; an empty name adds nothing and gives null. A task
    // that does I/O may start with some of its actions done since its last I/O, and away on
    // one for `awayTicks` more ticks (the next ones), as a saved run goes on.
    const TTask* addTask(std::string_view name, std::int32_t opCount, std::int64_t priority,
                         IoBursts io = {}, std::int32_t actionsSinceIo = 0,
                         std::uint64_t awayTicks = 0);
    void removeTask(int position);
    // Unblocking a task away on I/O ends the I/O.
    void editTask(int position, const TaskEdit& edit);
    // Ends the block of a listed task early, an interrupt or an I/O alike; false, changing
    // nothing, when it is not blocked.
    bool unblockTask(int position);
    // Tasks away on I/O now.
    int tasksInIo() const noexcept { return tasksInIo_; }

    // Forgets the run for a new one, as if just made: no task listed, the table back to its
    // headers, no current task, ticks and task ids counted from the start again. Observers of
    // the list and the table hear of every entry and row that goes; those of the scheduler
    // hear nothing, since the run they followed is over: whoever starts the new run tells
    // its own record. The policy and the tick model stay; the policy forgets the old run.
    void clear();

    TaskStatus statusOf(const TTask& task) const noexcept;
    void writeHeader();
    void resizeTable();
    void appendTaskRow(const TTask& task);
    // Writes a listed task's own row; a task that is not listed writes nothing.
    void writeTaskToTable(const TTask& task, const LocalTime& time);
    void writeToTable();

    // Observers must not call back into the scheduler to change it while being told.
    void addObserver(SchedulerObserver& observer) { observers_.add(observer); }
    void removeObserver(SchedulerObserver& observer) noexcept { observers_.remove(observer); }

private:
    // Unblocks the chosen task if it is blocked (the fall-back); tells whether it did.
    bool unblockChosen(int position);
    // What the policy sees at this tick.
    Candidates candidates(std::uint64_t tick) const noexcept;
    // Why the current task can do no action now, TurnEnd::None while it can.
    TurnEnd turnEnd() const noexcept;
    // Writes the rows of every entry with the time, and tells the table's observers.
    void writeAllRows(const LocalTime& time);
    // Writes the rows of the entries at positions first..last with the time.
    void writeRows(int first, int last, const LocalTime& time);
    // The rows that follow list positions: a tick never writes the headers.
    int writtenRowCount() const noexcept;
    void select(std::uint64_t tick);
    void removeEntry(int position, RemovalReason reason, bool atSelection, std::uint64_t tick);
    void tell(std::uint64_t tick, EventDetail detail);
    void setShownPriority(std::int64_t value) noexcept;
    void setShownRemaining(std::int64_t value) noexcept;
    // The task at `position` goes away on I/O up to tick `until`.
    void startIo(int position, std::uint64_t until);
    // The I/O bursts whose last tick away was the one before `tick`.
    void endIoBefore(std::uint64_t tick);
    void unblock(int position, bool early, std::uint64_t tick);

    TaskList taskList_;
    StatusTable table_;
    TaskRef placeholder_;
    TaskRef currentTask_;
    bool taskActive_ = false;
    TaskName shownName_;
    int shownPriority_ = 0;
    int shownRemaining_ = 0;
    std::uint64_t tickCount_ = 0;
    std::uint64_t selectionCount_ = 0;
    std::uint64_t lastTaskId_ = 0;
    // Rows from this position on may show another entry's name than their own, since an
    // entry above them was removed; the next write of the table brings them in line.
    int rowsShiftedFrom_ = 0;
    // Where the current task stood when last found; checked before a scan of the list.
    mutable int currentPositionHint_ = -1;
    LocalClock clock_;
    std::unique_ptr<SchedulingPolicy> policy_;
    TickModel tickModel_ = TickModel::Program;
    const TickRules* tickRules_;
    bool tableKept_ = true;
    // The I/O bursts under way as (the tick the task is ready again, its id), the soonest on
    // top. An entry whose task has since left or come back early is passed over.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ioEnds_;
    int tasksInIo_ = 0;
    ObserverList<SchedulerObserver> observers_;
};
