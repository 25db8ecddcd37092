// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/aging_policy.h"

#include "core/model/task_scheduler.h"

#include <algorithm>

AgingPolicy::AgingPolicy(std::uint64_t ticksPerStep)
    : ticksPerStep_(std::max<std::uint64_t>(ticksPerStep, 1)) {}

void AgingPolicy::clear() {
    followedTick_ = 0;
    waitingSince_.clear();
}

void AgingPolicy::follow(const TaskScheduler& scheduler) {
    const std::uint64_t tick = scheduler.tickCount();
    if (tick == followedTick_)
        return;
    followedTick_ = tick;
    const TaskList& list = scheduler.taskList();
    const auto keys = list.scanKeys();
    for (int i = 0; i < list.count(); ++i) {
        const std::uint64_t id = list.taskAt(i).id;
        if (id >= waitingSince_.size())
            waitingSince_.resize(id + 1);
        // A task waits from the tick it is first seen; a blocked one not before the next.
        if (waitingSince_[id] == 0 || keys[i].blocked)
            waitingSince_[id] = keys[i].blocked ? tick + 1 : tick;
    }
}

void AgingPolicy::ranAt(std::uint64_t taskId, std::uint64_t tick) {
    if (taskId < waitingSince_.size())
        waitingSince_[taskId] = tick + 1;
}

std::int64_t AgingPolicy::agedPriority(const TaskScheduler& scheduler, int position) const {
    const TTask& task = scheduler.taskList().taskAt(position);
    const std::uint64_t tick = scheduler.tickCount();
    const std::uint64_t since = task.id < waitingSince_.size() ? waitingSince_[task.id] : tick;
    const std::uint64_t waited = since != 0 && since < tick ? tick - since : 0;
    return task.priority + static_cast<std::int64_t>(waited / ticksPerStep_);
}

bool AgingPolicy::mustChooseAgain(const TaskScheduler& scheduler) {
    follow(scheduler);
    if (turnEnding(scheduler))
        return false;
    const TaskList& list = scheduler.taskList();
    const auto keys = list.scanKeys();
    const int current = scheduler.positionOfCurrentTask();
    const std::int64_t own = list.taskAt(current).priority;
    for (int i = 0; i < list.count(); ++i) {
        if (i != current && !keys[i].blocked && agedPriority(scheduler, i) > own)
            return true;
    }
    ranAt(list.taskAt(current).id, scheduler.tickCount());
    return false;
}

int AgingPolicy::choose(const TaskScheduler& scheduler) {
    follow(scheduler);
    const int chosen = bestPosition(scheduler.taskList(), [&](int a, int b) {
        return agedPriority(scheduler, a) > agedPriority(scheduler, b);
    });
    if (chosen >= 0)
        ranAt(scheduler.taskList().taskAt(chosen).id, scheduler.tickCount());
    return chosen;
}
