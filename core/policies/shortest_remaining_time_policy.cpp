// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/shortest_remaining_time_policy.h"

#include "core/model/task_scheduler.h"
#include "core/policies/shortest_job_first_policy.h"

bool ShortestRemainingTimePolicy::mustChooseAgain(const TaskScheduler& scheduler) {
    if (turnEnding(scheduler))
        return false;
    const TaskList& list = scheduler.taskList();
    const auto keys = list.scanKeys();
    const std::int32_t remaining = scheduler.currentTask()->opCount;
    for (int i = 0; i < list.count(); ++i) {
        if (!keys[i].blocked && list.taskAt(i).opCount < remaining)
            return true;
    }
    return false;
}

int ShortestRemainingTimePolicy::choose(const TaskScheduler& scheduler) {
    return shortestPosition(scheduler.taskList());
}
