// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a run, per task and for the whole run, kept up to date event by event so
// that reading them costs the same at any time. How each figure is counted:
//
// - A tick is counted when it ends (its ActionDone or IdleTick). Every tick is an action
//   tick (a task did one action), a removal tick (a task left the list at it without an
//   action) or an idle tick (nothing listed, or the current task was interrupted or removed
//   by the user since the last tick).
// - Arrival: the tick number its TaskAdded carries, the first tick that sees the task.
// - First run: the tick of its first action; none for a task that never ran (priority 0, no
//   actions, removed first).
// - End: the first tick it was no longer listed at: its removal tick (which does no action),
//   or for "Снять задачу" the tick that event carries. None while listed.
// - Actions: ticks at which it did an action.
// - Waiting: ticks it was listed, not blocked and not running, up to its end (or up to the
//   last tick while listed); the tick that chose and removed it counts as neither.
// - Blocked: ticks it was listed with its blocked flag set by the user, including the tick at
//   which an interrupted task ends its turn without an action.
// - I/O: ticks it was away on I/O, from the tick after the action that started one to its
//   last tick away (or to its end, or to an `unblock`).
// - So for every task that has ended, turnaround = end − arrival = actions + waiting +
//   blocked + I/O; response = first run − arrival (only for a task that ran).
// - Preempted: times another task took over while it was running and could go on, ranked
//   above it by the policy (SelectionKind::Preemption); a round-robin quantum running out
//   is not one.
// - Context switches: action ticks whose task is not the task of the action tick before
//   (the first action of the run is none).
// - CPU use: action ticks / ticks × 100.
// - Finished tasks: those that left the list with no actions left, at their removal tick
//   (Finished) or at a tick that chose them again with none left (NoActions). Tasks removed
//   for priority 0 or by the user are not finished.
// - Averages of waiting and turnaround: over the finished tasks; of response: over the
//   finished tasks that ran.

#include "core/figures/ratio.h"
#include "core/model/scheduler_event.h"
#include "core/model/task.h"
#include "core/record/run_states.h"
#include "core/record/task_index.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TaskFigures {
    std::uint64_t taskId = 0;
    std::uint64_t arrival = 0;
    std::optional<std::uint64_t> firstRun;
    std::optional<std::uint64_t> end;
    // Set once it has ended.
    std::optional<RemovalReason> endReason;
    std::uint64_t actions = 0;
    std::uint64_t waiting = 0;
    std::uint64_t blocked = 0;
    std::uint64_t io = 0;
    std::uint64_t preempted = 0;

    std::optional<std::uint64_t> turnaround() const;
    std::optional<std::uint64_t> response() const;
    bool finished() const noexcept {
        return endReason == RemovalReason::Finished || endReason == RemovalReason::NoActions;
    }

    bool operator==(const TaskFigures&) const = default;
};

struct RunFigures {
    std::uint64_t ticks = 0;
    std::uint64_t actionTicks = 0;
    std::uint64_t idleTicks = 0;
    // Of those, the ticks idle because the task that would run was away on I/O.
    std::uint64_t ioIdleTicks = 0;
    std::uint64_t removalTicks = 0;
    std::uint64_t contextSwitches = 0;
    std::uint64_t finishedTasks = 0;
    // 0 when there is nothing to average over.
    Ratio cpuUse;
    Ratio averageWaiting;
    Ratio averageTurnaround;
    Ratio averageResponse;
};

class RunStatistics : public SchedulerObserver, private RunStateSink {
public:
    void schedulerEvent(const SchedulerEvent& event) override;
    void clear();
    // Room for `tasks` more tasks.
    void reserve(std::size_t tasks);

    // One row per task ever added, in the order of adding; rows are never dropped.
    int rowCount() const noexcept { return static_cast<int>(tasks_.size()); }
    int rowOfTask(std::uint64_t taskId) const noexcept;
    // The latest whole name.
    std::string_view name(int row) const { return *taskAt(row).name; }
    // As of the last tick told of.
    TaskFigures figures(int row) const;
    RunFigures run() const;
    std::uint64_t lastTick() const noexcept { return lastTick_; }
    // Some task of the run does I/O: only then do the figures show I/O.
    bool hasIo() const noexcept { return hasIo_; }

private:
    // A task's figures as kept: without TaskFigures' optionals a task takes 96 bytes, not 120.
    struct Task {
        std::uint64_t taskId = 0;
        std::uint64_t arrival = 0;
        // Only with hasFirstRun, and with hasEnd.
        std::uint64_t firstRun = 0;
        std::uint64_t end = 0;
        std::uint64_t actions = 0;
        std::uint64_t waiting = 0;
        std::uint64_t blocked = 0;
        std::uint64_t io = 0;
        std::uint64_t preempted = 0;
        std::uint64_t since = 0;
        TaskName name;
        TaskState state = TaskState::Absent;
        RemovalReason endReason = RemovalReason::Finished;
        bool hasFirstRun = false;
        bool hasEnd = false;
    };

    void stateFrom(std::uint64_t taskId, std::uint64_t tick, TaskState state) override;
    void marked(std::uint64_t taskId, std::uint64_t tick, TaskMarkKind kind) override;

    const Task& taskAt(int row) const;
    Task* taskOf(std::uint64_t taskId) noexcept;
    void ended(Task& task, std::uint64_t tick, RemovalReason reason);

    std::vector<Task> tasks_;
    TaskIndex rowOfId_;
    RunStateFollower follower_;
    RunFigures run_;
    std::uint64_t lastTick_ = 0;
    std::uint64_t lastActionTaskId_ = 0;
    std::uint64_t waitingOfFinished_ = 0;
    std::uint64_t turnaroundOfFinished_ = 0;
    std::uint64_t responseOfFinished_ = 0;
    std::uint64_t finishedThatRan_ = 0;
    bool hasIo_ = false;
};
