// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/round_robin_policy.h"

#include <algorithm>
#include <utility>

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

bool RoundRobinPolicy::mustChooseAgain(const Candidates& candidates) {
    if (!candidates.currentCanGoOn || candidates.tick - quantumStart_ < quantum_)
        return false;
    const TaskList& list = candidates.list;
    const auto keys = list.scanKeys();
    for (int i = 0; i < list.count(); ++i) {
        if (i != candidates.currentPosition && !keys[i].blocked) {
            quantumUsedUp_ = true;
            return true;
        }
    }
    quantumStart_ = candidates.tick;
    return false;
}

Choice RoundRobinPolicy::choose(const Candidates& candidates) {
    const std::uint64_t tick = candidates.tick;
    const TaskList& list = candidates.list;
    const bool quantumUsedUp = std::exchange(quantumUsedUp_, false);
    if (quantumUsedUp && candidates.current)
        placeOf(candidates.current->id).key = 2 * tick + 1;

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
    const TTask* running = candidates.running();
    if (quantumUsedUp && running && chosen >= 0 && &list.taskAt(chosen) != running)
        return {chosen, reason::QuantumUsedUp{quantum_}};
    return {chosen, reason::FirstCome{}};
}
