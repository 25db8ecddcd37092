// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/non_preemptive_priority_policy.h"

#include "core/model/task_scheduler.h"

int NonPreemptivePriorityPolicy::choose(const TaskScheduler& scheduler) {
    const auto keys = scheduler.taskList().scanKeys();
    return bestPosition(scheduler.taskList(),
                        [&](int a, int b) { return keys[a].priority > keys[b].priority; });
}
