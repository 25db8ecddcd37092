// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/round_robin_policy.h"

#include "core/model/task_scheduler.h"

#include <algorithm>

RoundRobinPolicy::RoundRobinPolicy(std::uint64_t quantum)
    : quantum_(std::max<std::uint64_t>(quantum, 1)) {}

void RoundRobinPolicy::clear() {
    quantumStart_ = 0;
    quantumUsedUp_ = false;
    places_.clear();
}

RoundRobinPolicy::Place& RoundRobinPolicy::placeOf(std::uint64_t taskId) {
    if (taskId >= places_.size())
        places_.resize(taskId + 1);
    return places_[taskId];
}

bool RoundRobinPolicy::mustChooseAgain(const TaskScheduler& scheduler) {
    if (turnEnding(scheduler) || scheduler.tickCount() - quantumStart_ < quantum_)
        return false;
    const TaskList& list = scheduler.taskList();
    const auto keys = list.scanKeys();
    const int current = scheduler.positionOfCurrentTask();
    for (int i = 0; i < list.count(); ++i) {
        if (i != current && !keys[i].blocked) {
            quantumUsedUp_ = true;
            return true;
        }
    }
    quantumStart_ = scheduler.tickCount();
    return false;
}

int RoundRobinPolicy::choose(const TaskScheduler& scheduler) {
    const std::uint64_t tick = scheduler.tickCount();
    const TaskList& list = scheduler.taskList();
    if (quantumUsedUp_ && scheduler.currentTask())
        placeOf(scheduler.currentTask()->id).key = 2 * tick + 1;
    quantumUsedUp_ = false;

    const auto scan = list.scanKeys();
    for (int i = 0; i < list.count(); ++i) {
        Place& place = placeOf(list.taskAt(i).id);
        if (place.key == 0 || (place.blocked && !scan[i].blocked))
            place.key = 2 * tick;
        place.blocked = scan[i].blocked;
    }
    const auto key = [&](int position) {
        return places_[list.taskAt(position).id].key;
    };
    const int chosen = bestPosition(list, [&](int a, int b) { return key(a) < key(b); });
    quantumStart_ = tick;
    return chosen;
}
