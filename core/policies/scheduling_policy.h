// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the scheduler chooses, apart from how it ticks: a policy answers only which listed task
// runs now, and whether a tick must choose again before it acts. Everything else (one action
// per tick, when a finished task leaves, the events) is the scheduler's and the same for every
// policy, so that two runs under different policies differ only where the choice does.

#include "core/model/task_list.h"

#include <span>

class TaskScheduler;

class SchedulingPolicy {
public:
    virtual ~SchedulingPolicy() = default;

    // Asked at the start of every tick of a turn (taskActive() true), before the tick acts:
    // true makes the tick choose again first. The tick number is tickCount().
    virtual bool mustChooseAgain(const TaskScheduler& scheduler) = 0;

    // The position of the listed task to run from this tick on, -1 for none (only when the
    // list is empty). A blocked task may be chosen only when every listed task is blocked:
    // the scheduler then unblocks it (the fall-back), so that a run never stalls.
    virtual int choose(const TaskScheduler& scheduler) = 0;

    // Forgets what it learned of the run, for a new one.
    virtual void clear() {}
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

// The current task's turn ends at this tick whatever the policy says (it left the list, is
// blocked, or has no actions or no priority left), so the tick spends itself on that.
bool turnEnding(const TaskScheduler& scheduler) noexcept;
