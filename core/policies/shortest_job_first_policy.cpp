// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/shortest_job_first_policy.h"

#include "core/model/task_scheduler.h"

int shortestPosition(const TaskList& list) {
    return bestPosition(
        list, [&](int a, int b) { return list.taskAt(a).opCount < list.taskAt(b).opCount; });
}

int ShortestJobFirstPolicy::choose(const TaskScheduler& scheduler) {
    return shortestPosition(scheduler.taskList());
}
