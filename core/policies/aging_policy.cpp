// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/aging_policy.h"

#include <algorithm>

AgingPolicy::AgingPolicy(std::uint64_t ticksPerStep)
    : ticksPerStep_(std::max<std::uint64_t>(ticksPerStep, 1)) {}

void AgingPolicy::clear() {
    followedTick_ = 0;
    waitingSince_.clear();
}

void AgingPolicy::follow(const Candidates& candidates) {
    const std::uint64_t tick = candidates.tick;
    if (tick == followedTick_)
        return;
    followedTick_ = tick;
    const TaskList& list = candidates.list;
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

std::int64_t AgingPolicy::agedPriority(const Candidates& candidates, int position) const {
    const TTask& task = candidates.list.taskAt(position);
    const std::uint64_t tick = candidates.tick;
    const std::uint64_t since = task.id < waitingSince_.size() ? waitingSince_[task.id] : tick;
    const std::uint64_t waited = since != 0 && since < tick ? tick - since : 0;
    return task.priority + static_cast<std::int64_t>(waited / ticksPerStep_);
}

bool AgingPolicy::mustChooseAgain(const Candidates& candidates) {
    follow(candidates);
    const TTask* running = candidates.running();
    if (!running)
        return false;
    const TaskList& list = candidates.list;
    const auto keys = list.scanKeys();
    const std::int64_t own = running->priority;
    for (int i = 0; i < list.count(); ++i) {
        if (i != candidates.currentPosition && !keys[i].blocked &&
            agedPriority(candidates, i) > own)
            return true;
    }
    ranAt(running->id, candidates.tick);
    return false;
}

Choice AgingPolicy::choose(const Candidates& candidates) {
    follow(candidates);
    const int chosen = bestPosition(candidates.list, [&](int a, int b) {
        return agedPriority(candidates, a) > agedPriority(candidates, b);
    });
    if (chosen < 0)
        return {chosen, reason::AgedPriority{}};
    const TTask& task = candidates.list.taskAt(chosen);
    reason::AgedPriority why{task.priority, agedPriority(candidates, chosen) - task.priority, {}};
    const TTask* running = candidates.running();
    if (running && running != &task)
        why.other = agedPriority(candidates, candidates.currentPosition);
    ranAt(task.id, candidates.tick);
    return {chosen, why};
}
