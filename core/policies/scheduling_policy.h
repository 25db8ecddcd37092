// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the scheduler chooses, apart from how it ticks: a policy answers only which listed task
// runs now and why, and whether a tick must choose again before it acts. Everything else (one
// action per tick, when a finished task leaves, the fall-back, the events) is the scheduler's
// and the same for every policy, so that two runs under different policies differ only where
// the choice does.

#include "core/model/task_list.h"
#include "core/policies/choice_reason.h"

#include <cstdint>
#include <span>

// What a policy sees when it decides, never the scheduler itself: the listed tasks in list
// order (the order they arrived in), the current turn and the tick.
struct Candidates {
    const TaskList& list;
    // The task of the turn in progress, which may have left the list; null between turns.
    const TTask* current = nullptr;
    // Its position, -1 when it is not listed.
    int currentPosition = -1;
    // The current task can go on at this tick: listed, not blocked, with actions and
    // priority left. Only such a task can be taken over from.
    bool currentCanGoOn = false;
    // The tick being run, counted from 1.
    std::uint64_t tick = 0;
    // A listed task is away on I/O. The scheduler then takes no blocked choice: the run waits
    // for the I/O to end instead of falling back, so such a choice is to cost no task a turn.
    bool ioUnderWay = false;

    // The running task that a choice would take over from, null if none.
    const TTask* running() const noexcept { return currentCanGoOn ? current : nullptr; }
};

// What a policy may rank a task by.
struct TaskKeys {
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    bool blocked = false;
};

inline TaskKeys keysOf(const TTask& task) noexcept {
    return {task.opCount, task.priority, task.blocked};
}

struct Choice {
    // The listed task to run from this tick on, -1 for none (only when the list is empty).
    int position = -1;
    ChoiceReason reason;
};

class SchedulingPolicy {
public:
    virtual ~SchedulingPolicy() = default;

    // Asked at the start of every tick of a turn (a current task is set), before the tick
    // acts: true makes the tick choose again first.
    virtual bool mustChooseAgain(const Candidates& candidates) = 0;

    // A blocked task may be chosen only when every listed task is blocked: the scheduler then
    // unblocks it (the fall-back, which is then the reason), so that a run never stalls.
    virtual Choice choose(const Candidates& candidates) = 0;

    // Forgets what it learned of the run, for a new one.
    virtual void clear() {}

    // The scheduler tells of every change to the listed tasks as it makes it, so that a
    // policy can keep an order of its own instead of reading the whole list at each tick.
    // The task is given as it is now; `before` is what it was. reserveOneMore() comes before
    // anything of an add is done, so that a policy that keeps its order in room made there
    // cannot fail when told of the task.
    virtual void reserveOneMore() {}
    virtual void taskAdded(const TTask&) {}
    virtual void taskChanged(const TTask&, const TaskKeys& /*before*/) {}
    virtual void taskRemoved(const TTask&) {}
};

// The position of the best task: the best unblocked one, or when every listed task is blocked
// the best of them; -1 for an empty list. `better(a, b)` tells whether position a is strictly
// better than position b, so that a tie goes to the task nearer the top.
template <class Better> int bestPosition(const TaskList& list, Better better) {
    const std::span<const TaskList::ScanKey> keys = list.scanKeys();
    const int count = static_cast<int>(keys.size());
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (!keys[i].blocked && (best < 0 || better(i, best)))
            best = i;
    }
    if (best >= 0)
        return best;
    for (int i = 0; i < count; ++i) {
        if (best < 0 || better(i, best))
            best = i;
    }
    return best;
}
