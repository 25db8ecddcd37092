// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/preemptive_priority_policy.h"

#include "core/model/task_scheduler.h"

#include <span>

int highestPriorityPosition(const TaskList& list) noexcept {
    const std::span<const TaskList::ScanKey> keys = list.scanKeys();
    const int count = static_cast<int>(keys.size());
    int best = -1;
    std::int16_t bestPriority = placeholderPriority;
    for (int i = 0; i < count; ++i) {
        if (keys[i].priority > bestPriority && !keys[i].blocked) {
            best = i;
            bestPriority = keys[i].priority;
        }
    }
    if (bestPriority != placeholderPriority)
        return best;
    // Every listed task is blocked: the most urgent of them is let run again.
    for (int i = 0; i < count; ++i) {
        if (keys[i].priority > bestPriority) {
            best = i;
            bestPriority = keys[i].priority;
        }
    }
    return best;
}

bool PreemptivePriorityPolicy::mustChooseAgain(const TaskScheduler& scheduler) {
    return scheduler.hasGreaterTask();
}

int PreemptivePriorityPolicy::choose(const TaskScheduler& scheduler) {
    return highestPriorityPosition(scheduler.taskList());
}
