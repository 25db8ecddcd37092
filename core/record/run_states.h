// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each task was at each tick, worked out from the scheduler's events alone: the record
// of a run (history, statistics) follows the states through this one set of rules, so that
// the timeline and the figures never disagree.
//
// A state holds from the tick it starts at until the next state of the same task starts. A
// tick changes the state of only the tasks its events name, never of all tasks.

#include "core/model/scheduler_event.h"

#include <cstdint>

enum class TaskState : std::uint8_t {
    // Not yet added (or, in a history, at a tick older than the history keeps).
    Absent,
    // Listed and not blocked, but not running.
    Ready,
    // Listed and blocked; also the tick at which an interrupted current task ends its turn
    // without an action.
    Blocked,
    // Did an action at this tick.
    Running,
    // Its last tick in the list: the tick that removed it without an action (its actions
    // used up, no actions at selection, or priority 0).
    Ending,
    // No longer listed: from the tick after Ending on, or from the tick a removal by the
    // user carries (the first tick without it).
    Gone,
    // Listed and away on I/O: from the tick after the action that started it to its last
    // tick away. Not Blocked, which is the user's interrupt.
    InIo,
};

// What happened to a task at a tick, beside its state.
enum class TaskMarkKind : std::uint8_t {
    // Another task took over while this one was running.
    Preempted,
    // "Прервать задачу" while it ran.
    Interrupted,
    // Changed in the editor.
    Edited,
    // Unblocked by the fall-back: every listed task was blocked.
    Unblocked,
    // Left the list at its removal tick after its last action (or its count was set to 0).
    Finished,
    // Left the list because its priority was below 1.
    ZeroPriority,
    // Chosen with no actions left: left the list at the tick that chose it.
    NoActions,
    // "Снять задачу".
    RemovedByUser,
    // Its action at this tick started an I/O.
    IoStarted,
    // Its interrupt or I/O was ended early by an exercise's `unblock`.
    Released,
};

// True for the marks a user action makes between ticks (and so a script may make).
bool isUserActionMark(TaskMarkKind kind) noexcept;

class RunStateSink {
public:
    // From `tick` on the task is in `state`; a later call with the same tick replaces it.
    // `tick` is at most one past the tick being told of (Gone after Ending starts there).
    virtual void stateFrom(std::uint64_t taskId, std::uint64_t tick, TaskState state) = 0;
    virtual void marked(std::uint64_t taskId, std::uint64_t tick, TaskMarkKind kind) = 0;

protected:
    ~RunStateSink() = default;
};

// Keeps the little it must remember between events (the current task and whether it runs).
class RunStateFollower {
public:
    // A TaskAdded gives its first state here; whoever keeps rows makes the row before.
    void follow(const SchedulerEvent& event, RunStateSink& sink);
    void clear() noexcept;

private:
    std::uint64_t currentId_ = 0;
    // The current task did an action (or was just chosen to) and has not stopped since.
    bool currentRunning_ = false;
    // The current task is still listed: "Прервать задачу" still reaches a removed one.
    bool currentListed_ = false;
};
