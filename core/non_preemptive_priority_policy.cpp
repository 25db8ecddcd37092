/*
 * Chooses a list position by strictly greater priority, from keys scanned afresh at each choice.
 */
#include "non_preemptive_priority_policy.h"

#include "task_scheduler.h"

int NonPreemptivePriorityPolicy::choose(const TaskScheduler& scheduler) {
    const auto keys = scheduler.taskList().scanKeys();
    return bestPosition(scheduler.taskList(),
                        [&](int a, int b) { return keys[a].priority > keys[b].priority; });
}
