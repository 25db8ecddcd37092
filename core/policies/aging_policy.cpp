// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/aging_policy.h"

#include "core/text/journal_words.h"
#include "core/text/translatable.h"
#include "core/text/words.h"

#include <algorithm>
#include <limits>
#include <set>

// Ranks ready tasks by priority plus one for every ticksPerStep_ ticks waited. Additions and
// changes are only marked as they come; the first question of a tick, from mustChooseAgain() or
// choose(), runs follow(), which folds the marks into waiting_ and re-sorts order_. bestReady()
// then reads that order, and ranAt() restarts the wait of the task that gets the tick. Gains are
// worked out from the start of the wait, so nothing is counted up per tick.
std::string reason::AgedPriority::text(const ReasonNames& names) const {
    const std::string aged = words::journal::agedPriority(base, gain);
    if (!names.tookOver())
        return words::journal::chosenForAged(aged);
    return other ? words::journal::tookOverForAgedAgainst(names.tookOverFrom, aged, *other)
                 : words::journal::tookOverForAged(names.tookOverFrom, aged);
}

std::string AgingPolicy::title(std::uint64_t ticksPerStep) {
    return text::say("Report",
                     QT_TRANSLATE_NOOP("Report", "приоритет со старением: +1 за %1 ожидания"),
                     {words::tickCount(ticksPerStep)});
}

// A step of 0 becomes 1, since agedPriority() divides by it.
AgingPolicy::AgingPolicy(std::uint64_t ticksPerStep)
    : ticksPerStep_(std::max<std::uint64_t>(ticksPerStep, 1)) {}

// followedTick_ must go back too: a new run reaching the old value would make follow() return
// early and miss its pending tasks.
void AgingPolicy::clear() {
    followedTick_ = 0;
    waiting_.clear();
    pending_.clear();
    order_.clear();
}

AgingPolicy::Waiting& AgingPolicy::waitingOf(std::uint64_t taskId) {
    if (taskId >= waiting_.size())
        waiting_.resize(taskId + 1);
    return waiting_[taskId];
}

// Keeps only the latest values, queued once per task. A task blocked and unblocked between two
// ticks therefore keeps its wait, as follow() never sees it blocked.
void AgingPolicy::changed(const TTask& task) {
    Waiting& waiting = waitingOf(task.id);
    waiting.blocked = task.blocked;
    waiting.priority = task.priority;
    if (!waiting.pending) {
        pending_.push_back(task.id);
        waiting.pending = true;
    }
}

void AgingPolicy::taskAdded(const TTask& task) {
    waitingOf(task.id).listed = true;
    changed(task);
}

void AgingPolicy::taskChanged(const TTask& task, const TaskKeys& before) {
    if (before.blocked != task.blocked || before.priority != task.priority)
        changed(task);
}

// The id may still be in pending_; follow() skips it there because it is no longer listed.
void AgingPolicy::taskRemoved(const TTask& task) {
    waitingOf(task.id).listed = false;
    order_.erase(task.id);
}

// Smaller keys rank first. With 5 ticks per step, priority 3 waiting since tick 4 gets 4 - 3 * 5 =
// -11. The cast to signed comes before the subtraction because keys may be negative.
void AgingPolicy::place(std::uint64_t taskId) {
    const Waiting& waiting = waiting_[taskId];
    const auto step = static_cast<std::int64_t>(ticksPerStep_);
    if (waiting.seenBlocked)
        order_.set(taskId, -std::int64_t{waiting.priority}, true);
    else
        order_.set(taskId, static_cast<std::int64_t>(waiting.since) - waiting.priority * step,
                   false);
}

void AgingPolicy::follow(std::uint64_t tick) {
    if (tick == followedTick_)
        return;
    // Kept for tasks unblocked since then: last seen blocked at tick 5, a task taken in at tick 6
    // waits from 6 and has no gain yet.
    const std::uint64_t previous = followedTick_;
    followedTick_ = tick;
    for (const std::uint64_t id : pending_) {
        Waiting& waiting = waiting_[id];
        waiting.pending = false;
        if (!waiting.listed)
            continue;
        // A task waits from the tick it is first seen; a blocked one not before the tick
        // after the last it was seen blocked at.
        if (waiting.blocked)
            waiting.since = tick + 1;
        else if (waiting.since == 0)
            waiting.since = tick;
        else if (waiting.seenBlocked)
            waiting.since = previous + 1;
        waiting.seenBlocked = waiting.blocked;
        place(id);
    }
    pending_.clear();
}

// Moves the start of the wait past this tick, so a task that runs at every tick never gathers a
// gain.
void AgingPolicy::ranAt(std::uint64_t taskId, std::uint64_t tick) {
    if (taskId >= waiting_.size() || !waiting_[taskId].listed)
        return;
    waiting_[taskId].since = tick + 1;
    place(taskId);
}

std::int64_t AgingPolicy::agedPriority(std::uint64_t taskId, std::uint64_t tick) const {
    const Waiting& waiting = waiting_[taskId];
    // A blocked task is not revisited while it stays blocked, so its stored start grows stale;
    // tick + 1 stands in and gives no gain. The comparison below also keeps the unsigned
    // subtraction from wrapping.
    const std::uint64_t since = waiting.seenBlocked ? tick + 1 : waiting.since;
    const std::uint64_t waited = since != 0 && since < tick ? tick - since : 0;
    return waiting.priority + static_cast<std::int64_t>(waited / ticksPerStep_);
}

std::uint64_t AgingPolicy::bestReady(std::uint64_t tick, std::uint64_t except) const {
    // A ready task's aged priority is floor((tick - key) / K) of its key alone, so that the
    // order's first key has the highest, and a key's first task is its lowest id. Ties in
    // rounding come from at most K keys in a row: one look at each key's first task, not at
    // every task that shares it.
    const std::set<CandidateOrder<std::int64_t>::Item>& ready = order_.ready();
    std::uint64_t best = 0;
    std::int64_t bestPriority = 0;
    for (auto at = ready.begin(); at != ready.end();) {
        const std::int64_t key = at->first;
        auto first = at;
        if (first->second == except)
            ++first;
        if (first != ready.end() && first->first == key) {
            const std::uint64_t id = first->second;
            const std::int64_t aged = agedPriority(id, tick);
            if (best != 0 && aged < bestPriority)
                break;
            // At tick 15 with 5 ticks per step, keys -11 and -10 both give 5, so the lower id wins
            // across the two; key -9 gives 4 and ends the loop.
            if (best == 0 || id < best) {
                best = id;
                bestPriority = aged;
            }
        }
        // Jumps past every task sharing this key, whatever its id.
        at = ready.upper_bound({key, std::numeric_limits<std::uint64_t>::max()});
    }
    return best;
}

bool AgingPolicy::mustChooseAgain(const Candidates& candidates) {
    follow(candidates.tick);
    const TTask* running = candidates.running();
    if (!running)
        return false;
    const std::uint64_t other = bestReady(candidates.tick, running->id);
    // Compared with the running task's own priority and strictly, so a tie leaves it running. With
    // 2 ticks per step, priority 4 waiting since tick 1 reaches only 5 at tick 3 against a running
    // 5, and takes over at tick 5 with 6.
    if (other != 0 && agedPriority(other, candidates.tick) > running->priority)
        return true;
    ranAt(running->id, candidates.tick);
    return false;
}

Choice AgingPolicy::choose(const Candidates& candidates) {
    const std::uint64_t tick = candidates.tick;
    follow(tick);
    // Ids start from 1, so 0 leaves nobody out here and means "none" in the result.
    std::uint64_t chosenId = bestReady(tick, 0);
    if (chosenId == 0 && !order_.blocked().empty())
        chosenId = order_.blocked().begin()->second;
    const int chosen = candidates.list.positionOfId(chosenId);
    if (chosen < 0)
        return {chosen, reason::AgedPriority{}};
    const TTask& task = candidates.list.taskAt(chosen);
    // The gain is read before ranAt() below, which would reset it to nothing.
    reason::AgedPriority why{task.priority, agedPriority(chosenId, tick) - task.priority, {}};
    const TTask* running = candidates.running();
    if (running && running != &task)
        why.other = agedPriority(running->id, tick);
    ranAt(chosenId, tick);
    return {chosen, why};
}
