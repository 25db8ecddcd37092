// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/run_statistics.h"

#include <stdexcept>
#include <type_traits>

// Sums up a run from scheduler events, one row per task plus totals for the whole run. An event
// first makes a row if it adds a task, then goes through the state follower, which calls back into
// this object to close stretches of waiting, blocking and I/O, and only then updates actions,
// ticks and endings. That order matters: a row must exist to take its first state, and a task's
// waiting must be complete before it enters the averages. Readers get copies in which the stretch
// still open is added up to the last counted tick.
std::optional<std::uint64_t> TaskFigures::turnaround() const {
    if (!end)
        return std::nullopt;
    return *end - arrival;
}

// A task that runs in its arrival tick has a response of 0, which is different from no value.
std::optional<std::uint64_t> TaskFigures::response() const {
    if (!firstRun)
        return std::nullopt;
    return *firstRun - arrival;
}

// The follower and the id index are reset with the rows; a follower left over would still hold the
// earlier run's current task.
void RunStatistics::clear() {
    *this = RunStatistics();
}

void RunStatistics::reserve(std::size_t tasks) {
    // The vector wants a total capacity, so the rows already there are added to the request.
    tasks_.reserve(tasks_.size() + tasks);
    rowOfId_.reserveMore(tasks);
}

void RunStatistics::schedulerEvent(const SchedulerEvent& event) {
    const std::uint64_t tick = event.tick;
    if (const auto* added = std::get_if<event::TaskAdded>(&event.detail)) {
        // A second TaskAdded for a known id keeps the first row, with its arrival and counts.
        if (!rowOfId_.contains(added->task->id)) {
            // The size before the row is appended is the new row's index.
            rowOfId_.set(added->task->id, static_cast<std::uint32_t>(tasks_.size()));
            Task& task = tasks_.emplace_back();
            task.taskId = added->task->id;
            task.arrival = tick;
            task.name = added->task->name;
            hasIo_ = hasIo_ || added->task->io.every > 0 || added->task->inIo();
        }
    }
    // For a removal this closes the last Ready stretch, which ended() below then reads.
    follower_.follow(event, *this);
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, event::ActionDone>) {
                const std::uint64_t id = detail.task->id;
                if (Task* task = taskOf(id)) {
                    ++task->actions;
                    if (!task->hasFirstRun) {
                        task->hasFirstRun = true;
                        task->firstRun = tick;
                    }
                }
                ++run_.ticks;
                ++run_.actionTicks;
                // Idle ticks leave the last id alone: tasks 1, idle, 1, 2 make one switch. Id 0
                // means no action has been done yet.
                if (lastActionTaskId_ != 0 && lastActionTaskId_ != id)
                    ++run_.contextSwitches;
                lastActionTaskId_ = id;
                lastTick_ = tick;
            } else if constexpr (std::is_same_v<Detail, event::IdleTick>) {
                ++run_.ticks;
                if (detail.reason == IdleReason::RemovalTick)
                    ++run_.removalTicks;
                else
                    ++run_.idleTicks;
                // These ticks are already in idleTicks, so the two counts must not be added
                // together.
                if (detail.reason == IdleReason::CurrentInIo ||
                    detail.reason == IdleReason::AwaitingIo)
                    ++run_.ioIdleTicks;
                lastTick_ = tick;
            } else if constexpr (std::is_same_v<Detail, event::TaskEdited>) {
                if (Task* task = taskOf(detail.task->id))
                    task->name = detail.after.name;
            } else if constexpr (std::is_same_v<Detail, event::TaskRemoved>) {
                if (Task* task = taskOf(detail.task->id))
                    ended(*task, tick, detail.reason);
            }
        },
        event.detail);
}

void RunStatistics::stateFrom(std::uint64_t taskId, std::uint64_t tick, TaskState state) {
    Task* task = taskOf(taskId);
    if (!task)
        return;
    // Ready from 3 and Running from 7 gives 4 ticks of waiting, 3 to 6. A state replaced at its
    // own starting tick gives 0, and a tick before the start, possible as states may begin one
    // tick ahead, gives 0 instead of wrapping round.
    const std::uint64_t ticks = tick > task->since ? tick - task->since : 0;
    // Running ticks are not summed here; they are counted as actions when ActionDone arrives.
    if (task->state == TaskState::Ready)
        task->waiting += ticks;
    else if (task->state == TaskState::Blocked)
        task->blocked += ticks;
    else if (task->state == TaskState::InIo)
        task->io += ticks;
    task->state = state;
    task->since = tick;
}

void RunStatistics::marked(std::uint64_t taskId, std::uint64_t, TaskMarkKind kind) {
    if (kind != TaskMarkKind::Preempted)
        return;
    if (Task* task = taskOf(taskId))
        ++task->preempted;
}

void RunStatistics::ended(Task& task, std::uint64_t tick, RemovalReason reason) {
    // Only the first removal counts, so a task cannot enter the averages twice.
    if (task.hasEnd)
        return;
    task.hasEnd = true;
    task.end = tick;
    task.endReason = reason;
    if (reason != RemovalReason::Finished && reason != RemovalReason::NoActions)
        return;
    ++run_.finishedTasks;
    waitingOfFinished_ += task.waiting;
    turnaroundOfFinished_ += tick - task.arrival;
    // A task can finish without having run, so responses need a divisor of their own.
    if (task.hasFirstRun) {
        responseOfFinished_ += task.firstRun - task.arrival;
        ++finishedThatRan_;
    }
}

int RunStatistics::rowOfTask(std::uint64_t taskId) const noexcept {
    const std::uint32_t found = rowOfId_.find(taskId);
    return found == TaskIndex::none ? -1 : static_cast<int>(found);
}

// The pointer holds only until a new row is appended, as the vector may then move its rows.
RunStatistics::Task* RunStatistics::taskOf(std::uint64_t taskId) noexcept {
    const std::uint32_t found = rowOfId_.find(taskId);
    return found == TaskIndex::none ? nullptr : &tasks_[found];
}

const RunStatistics::Task& RunStatistics::taskAt(int row) const {
    // Negative rows are refused before the cast, which would make them huge.
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("RunStatistics: no such row");
    return tasks_[static_cast<std::size_t>(row)];
}

TaskFigures RunStatistics::figures(int row) const {
    const Task& task = taskAt(row);
    TaskFigures figures;
    figures.taskId = task.taskId;
    figures.arrival = task.arrival;
    if (task.hasFirstRun)
        figures.firstRun = task.firstRun;
    if (task.hasEnd) {
        figures.end = task.end;
        figures.endReason = task.endReason;
    }
    figures.actions = task.actions;
    figures.waiting = task.waiting;
    figures.blocked = task.blocked;
    figures.io = task.io;
    figures.preempted = task.preempted;
    // The state it is in still counts, up to the last tick.
    if (task.since <= lastTick_) {
        // Both ends count: Ready from 5 with last tick 8 adds 4. The sum goes into the copy, so
        // reading twice does not count it twice.
        const std::uint64_t ticks = lastTick_ - task.since + 1;
        if (task.state == TaskState::Ready)
            figures.waiting += ticks;
        else if (task.state == TaskState::Blocked)
            figures.blocked += ticks;
        else if (task.state == TaskState::InIo)
            figures.io += ticks;
    }
    return figures;
}

RunFigures RunStatistics::run() const {
    RunFigures figures = run_;
    // The factor 100 makes the ratio a percentage: 30 action ticks of 40 give 3000 over 40, which
    // is 75.
    figures.cpuUse = {run_.actionTicks * 100, run_.ticks};
    figures.averageWaiting = {waitingOfFinished_, run_.finishedTasks};
    figures.averageTurnaround = {turnaroundOfFinished_, run_.finishedTasks};
    figures.averageResponse = {responseOfFinished_, finishedThatRan_};
    return figures;
}
