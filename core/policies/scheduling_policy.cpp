// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/scheduling_policy.h"

#include "core/model/task_scheduler.h"

// True ends the turn: no current task, not listed (position below 0), blocked, or opCount or
// priority below 1.
bool turnEnding(const TaskScheduler& scheduler) noexcept {
    const TTask* current = scheduler.currentTask();
    if (!current || scheduler.positionOfCurrentTask() < 0)
        return true;
    return current->blocked || current->opCount < 1 || current->priority < 1;
}
