// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the scheduler tells its observers: every change it makes, as it happens, so that a
// journal, a timeline or a counter can follow a run without reading the list again.
//
// Each event carries the number of its tick. Ticks are counted from 1 since the scheduler
// was made; what the user does between ticks carries the number of the tick to come, the
// first that sees the change. Every tick ends with exactly one ActionDone or IdleTick, after
// the tick's TaskSelected and TaskRemoved, if any; the I/O bursts that end at the start of a
// tick come first, as TaskUnblocked.
//
// The tasks named by an event are valid only while the observer is being told.

#include "core/model/task.h"
#include "core/policies/choice_reason.h"

#include <cstdint>
#include <variant>

// What a selection did to the run; the policy's own reason comes beside it.
enum class SelectionKind : std::uint8_t {
    // A task was chosen with no running task to take over from: at the start, after a turn
    // ended, or the running task chosen once more.
    Chosen,
    // The chosen task takes over from the running task (listed, not blocked, with actions
    // left and a priority above 0), which the policy ranked below it.
    Preemption,
    // The chosen task takes its turn from the running task, whose quantum ran out: not a
    // preemption.
    TurnOver,
    // Every listed task was blocked: the one the policy chose was unblocked.
    Fallback,
};

enum class RemovalReason : std::uint8_t {
    // Its actions are used up: the removal tick after its last action.
    Finished,
    // Chosen with no actions left (a running task whose count is set to 0 finishes).
    NoActions,
    // Chosen, or running, with a priority below 1.
    ZeroPriority,
    // "Снять задачу".
    ByUser,
};

enum class IdleReason : std::uint8_t {
    // No task is listed.
    EmptyList,
    // Tasks are listed, but only with priorities below 0, which no selection chooses: the
    // placeholder's -1 is greater.
    NegativePriorities,
    // The current task left the list at this tick (see TaskRemoved).
    RemovalTick,
    // The current task was removed by the user since the last tick.
    CurrentRemoved,
    // The current task was blocked since the last tick.
    CurrentBlocked,
    // The current task went away on I/O with its action of the tick before.
    CurrentInIo,
    // Every task that could run is away on I/O, and the rest are blocked: nothing runs until
    // an I/O ends (the fall-back waits for it instead of unblocking a task).
    AwaitingIo,
};

// A task's values, before or after an edit.
struct TaskValues {
    TaskName name;
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    bool blocked = false;

    bool operator==(const TaskValues&) const = default;
};

TaskValues valuesOf(const TTask& task);

namespace event {

struct TaskAdded {
    const TTask* task;
    int position;
};

struct TaskSelected {
    const TTask* task;
    int position;
    SelectionKind kind;
    // With Preemption and TurnOver: the task that was running.
    const TTask* tookOverFrom;
    // The policy's own, or Fallback.
    ChoiceReason reason;
};

struct ActionDone {
    const TTask* task;
    // Actions left after this one.
    int remaining;
    // This action started an I/O: the task is away from the next tick on, to its ioUntil.
    // A policy hears of it as the task becoming blocked while inIo().
    bool startedIo = false;
};

// "Прервать задачу" on the running task.
struct TaskBlocked {
    const TTask* task;
};

// A block ended: an I/O by itself at the start of the tick after its last tick away, or an
// I/O or an interrupt ended early by an `unblock` of an exercise.
struct TaskUnblocked {
    const TTask* task;
    int position;
    // The block was an I/O, not an interrupt.
    bool wasIo;
    // Ended by an `unblock`, not by the I/O's own end.
    bool early;
};

struct TaskEdited {
    const TTask* task;
    int position;
    TaskValues before;
    TaskValues after;
};

struct TaskRemoved {
    const TTask* task;
    // Where it stood before it left.
    int position;
    RemovalReason reason;
    // Removed by the tick that chose it, without ever running in this turn.
    bool atSelection;
};

// Nothing ran in this tick.
struct IdleTick {
    IdleReason reason;
    // The current task whose turn ended, if any.
    const TTask* task;
};

} // namespace event

using EventDetail =
    std::variant<event::TaskAdded, event::TaskSelected, event::ActionDone, event::TaskBlocked,
                 event::TaskEdited, event::TaskRemoved, event::IdleTick, event::TaskUnblocked>;

struct SchedulerEvent {
    std::uint64_t tick;
    EventDetail detail;
};

class SchedulerObserver {
public:
    virtual void schedulerEvent(const SchedulerEvent& event) = 0;

protected:
    ~SchedulerObserver() = default;
};
