// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/first_come_first_served_policy.h"

#include "core/model/task_scheduler.h"

int FirstComeFirstServedPolicy::choose(const TaskScheduler& scheduler) {
    return bestPosition(scheduler.taskList(), [](int, int) { return false; });
}
