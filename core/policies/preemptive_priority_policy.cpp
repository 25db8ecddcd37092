// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/preemptive_priority_policy.h"

#include "core/text/translatable.h"

#include <algorithm>
#include <span>

int highestPriorityPosition(const TaskList& list) noexcept {
    const std::span<const TaskList::ScanKey> keys = list.scanKeys();
    const int count = static_cast<int>(keys.size());
    int best = -1;
    std::int16_t bestPriority = placeholderPriority;
    for (int i = 0; i < count; ++i) {
        if (keys[i].priority > bestPriority && !keys[i].blocked) {
            best = i;
            bestPriority = keys[i].priority;
        }
    }
    if (bestPriority != placeholderPriority)
        return best;
    // Every listed task is blocked: the most urgent of them is let run again.
    for (int i = 0; i < count; ++i) {
        if (keys[i].priority > bestPriority) {
            best = i;
            bestPriority = keys[i].priority;
        }
    }
    return best;
}

int firstGreaterPosition(const TaskList& list, std::int16_t priority) noexcept {
    const std::span<const TaskList::ScanKey> keys = list.scanKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].priority > priority)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

constexpr int lowestPriority = -32768;
constexpr int noPriority = lowestPriority - 1;

std::size_t slotOf(std::int16_t priority) noexcept {
    return static_cast<std::size_t>(priority - lowestPriority);
}

// Ranks that order the tasks as the rule's first pass does, and when it finds none, as its
// second: an unblocked task of priority 0 or more is above every blocked one.
constexpr std::int32_t neverChosen = -1;
constexpr std::int32_t unblockedRank = 1 << 16;

std::int32_t rankOf(const TTask& task) noexcept {
    if (task.priority < 0)
        return neverChosen;
    return task.blocked ? task.priority : unblockedRank + task.priority;
}

} // namespace

PreemptivePriorityPolicy::PreemptivePriorityPolicy() : listed_(65536) {}

void PreemptivePriorityPolicy::clear() {
    std::fill(listed_.begin(), listed_.end(), 0);
    highest_ = noPriority;
    ranks_.clear();
    lastBlocker_ = 0;
}

void PreemptivePriorityPolicy::count(std::int16_t priority, int change) {
    std::uint32_t& slot = listed_[slotOf(priority)];
    slot = static_cast<std::uint32_t>(static_cast<int>(slot) + change);
    if (change > 0 && priority > highest_)
        highest_ = priority;
    // The highest falls only as far as the next priority still listed.
    while (highest_ >= lowestPriority && listed_[slotOf(static_cast<std::int16_t>(highest_))] == 0)
        --highest_;
}

void PreemptivePriorityPolicy::reserveOneMore() {
    ranks_.reserveOneMore();
}

void PreemptivePriorityPolicy::taskAdded(const TTask& task) {
    ranks_.add(task.id, rankOf(task));
    count(task.priority, +1);
}

void PreemptivePriorityPolicy::taskChanged(const TTask& task, const TaskKeys& before) {
    // An action changes neither, and comes at every tick.
    if (before.priority != task.priority || before.blocked != task.blocked)
        ranks_.set(task.id, rankOf(task));
    if (before.priority != task.priority) {
        count(task.priority, +1);
        count(before.priority, -1);
    }
}

void PreemptivePriorityPolicy::taskRemoved(const TTask& task) {
    ranks_.remove(task.id);
    count(task.priority, -1);
}

bool PreemptivePriorityPolicy::mustChooseAgain(const Candidates& candidates) {
    return candidates.current && highest_ > candidates.current->priority;
}

Choice PreemptivePriorityPolicy::choose(const Candidates& candidates) {
    const int position =
        ranks_.highest() < 0 ? -1 : candidates.list.positionOfId(ranks_.firstOfHighest());
    if (position < 0)
        return {position, reason::HighestPriority{}};
    const auto keys = candidates.list.scanKeys();
    const std::int16_t priority = keys[static_cast<std::size_t>(position)].priority;
    const TTask* running = candidates.running();
    if (!running)
        return {position, reason::HighestPriority{priority}};
    if (priority > running->priority)
        return {position, reason::HigherPriority{priority, running->priority}};
    // Nothing unblocked is above the running task, so what made the tick choose again is a
    // blocked task of higher priority, which is named. While it stays, every tick chooses
    // again: the one named last time is looked up first.
    int blocked = candidates.list.positionOfId(lastBlocker_);
    if (blocked < 0 || keys[static_cast<std::size_t>(blocked)].priority <= running->priority)
        blocked = firstGreaterPosition(candidates.list, running->priority);
    if (blocked < 0)
        return {position, reason::HighestPriority{priority}};
    const TTask& blocker = candidates.list.taskAt(blocked);
    lastBlocker_ = blocker.id;
    return {position, reason::BlockedHigher{priority, &blocker,
                                            keys[static_cast<std::size_t>(blocked)].priority,
                                            blocker.inIo()}};
}

std::string PreemptivePriorityPolicy::title() {
    return text::say("Report",
                     QT_TRANSLATE_NOOP("Report", "приоритет с вытеснением — правило программы"));
}
