// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/round_robin_policy.h"

#include "core/text/journal_words.h"
#include "core/text/translatable.h"
#include "core/text/words.h"

#include <algorithm>
#include <utility>

// Gives the ready tasks turns through a queue keyed by when they became ready. Notices about tasks
// update the flags and the ready count at once, but arrivals and changes of blocking wait in a
// pending list until the next choice files them. A quantum that runs out is passed from
// mustChooseAgain() to the following choose() by a flag, which that choice clears.
std::string reason::QuantumUsedUp::text(const ReasonNames& names) const {
    return names.tookOver()
               ? words::journal::quantumUsedUp(names.tookOverFrom, words::tickCount(quantum))
               : words::journal::chosenFirstCome();
}

std::string RoundRobinPolicy::title(std::uint64_t quantum) {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "круговая, квант %1"),
                     {words::tickCount(quantum)});
}

RoundRobinPolicy::RoundRobinPolicy(std::uint64_t quantum)
    : quantum_(std::max<std::uint64_t>(quantum, 1)) {}

void RoundRobinPolicy::clear() {
    quantumStart_ = 0;
    quantumUsedUp_ = false;
    places_.clear();
    pending_.clear();
    queue_.clear();
    readyNow_ = 0;
}

RoundRobinPolicy::Place& RoundRobinPolicy::placeOf(std::uint64_t taskId) {
    // Growing may move the places, so a reference from an earlier call must not be used after
    // this.
    if (taskId >= places_.size())
        places_.resize(taskId + 1);
    return places_[taskId];
}

void RoundRobinPolicy::changed(std::uint64_t taskId) {
    Place& place = placeOf(taskId);
    // The flag keeps an id from being listed twice, however often the task changes between
    // choices.
    if (!place.pending) {
        pending_.push_back(taskId);
        place.pending = true;
    }
}

void RoundRobinPolicy::taskAdded(const TTask& task) {
    Place& place = placeOf(task.id);
    place.listed = true;
    place.blocked = task.blocked;
    if (!task.blocked)
        ++readyNow_;
    changed(task.id);
}

void RoundRobinPolicy::taskChanged(const TTask& task, const TaskKeys& before) {
    if (before.blocked == task.blocked)
        return;
    placeOf(task.id).blocked = task.blocked;
    if (task.blocked)
        --readyNow_;
    else
        ++readyNow_;
    changed(task.id);
}

void RoundRobinPolicy::taskRemoved(const TTask& task) {
    Place& place = placeOf(task.id);
    place.listed = false;
    // A blocked task was already left out of the count.
    if (!task.blocked)
        --readyNow_;
    queue_.erase(task.id);
}

void RoundRobinPolicy::takeInChanges(std::uint64_t tick) {
    for (const std::uint64_t id : pending_) {
        Place& place = places_[id];
        place.pending = false;
        // Removal leaves the id in the pending list, so it is dropped here and not queued again.
        if (!place.listed)
            continue;
        // Compares with the last choice only: a task blocked and unblocked between two choices
        // keeps its key and its turn.
        if (place.key == 0 || (place.seenBlocked && !place.blocked))
            place.key = 2 * tick;
        place.seenBlocked = place.blocked;
        queue_.set(id, place.key, place.seenBlocked);
    }
    pending_.clear();
}

bool RoundRobinPolicy::mustChooseAgain(const Candidates& candidates) {
    // With a quantum of 2 and a choice at tick 5, the difference reaches 2 at tick 7.
    if (!candidates.currentCanGoOn || candidates.tick - quantumStart_ < quantum_)
        return false;
    // The running task is one of the ready ones.
    if (readyNow_ > 1) {
        quantumUsedUp_ = true;
        return true;
    }
    // Nobody else is ready, so a full new quantum starts now.
    quantumStart_ = candidates.tick;
    return false;
}

Choice RoundRobinPolicy::choose(const Candidates& candidates) {
    const std::uint64_t tick = candidates.tick;
    const bool quantumUsedUp = std::exchange(quantumUsedUp_, false);
    const TTask* running = candidates.running();
    if (quantumUsedUp && running) {
        Place& place = placeOf(running->id);
        // The odd key puts it between ticks: at tick 7 it gets 15, behind arrivals with 14 and
        // ahead of those at tick 8 with 16.
        place.key = 2 * tick + 1;
        queue_.set(running->id, place.key, place.seenBlocked);
    }
    takeInChanges(tick);
    const int chosen = candidates.list.positionOfId(queue_.best());
    quantumStart_ = tick;
    // The quantum is given as the reason only when another task really takes over.
    if (quantumUsedUp && running && chosen >= 0 && &candidates.list.taskAt(chosen) != running)
        return {chosen, reason::QuantumUsedUp{quantum_}};
    return {chosen, reason::FirstCome{}};
}
