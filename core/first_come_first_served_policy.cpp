/*
 * Chooses with a comparison that ranks no task above another.
 */
#include "first_come_first_served_policy.h"

#include "task_scheduler.h"

int FirstComeFirstServedPolicy::choose(const TaskScheduler& scheduler) {
    return bestPosition(scheduler.taskList(), [](int, int) { return false; });
}
