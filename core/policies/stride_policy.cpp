// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/stride_policy.h"

#include "core/text/journal_words.h"
#include "core/text/translatable.h"

#include <algorithm>

// Shares ticks in proportion to priority by raising a task's pass each time it is run, with the
// tasks filed in order_ by pass. A tick is charged in ran(), reached from mustChooseAgain() when
// the running task stays and from choose() when a task is picked, so one tick is not charged
// twice.
std::string reason::LowestPass::text(const ReasonNames& names) const {
    if (names.tookOver() && other)
        return words::journal::tookOverForLowerPass(names.tookOverFrom, pass, *other, stride);
    return words::journal::chosenForLowestPass(pass, stride);
}

std::uint64_t StridePolicy::strideOf(std::int16_t tickets) noexcept {
    // Priority 3 gives 720720 / 3 = 240240; priority 1 or less gives 720720, which also avoids
    // dividing by zero.
    return tickets < 1 ? strideConstant : strideConstant / static_cast<std::uint64_t>(tickets);
}

void StridePolicy::clear() {
    passes_.clear();
    order_.clear();
    lastChosenPass_ = 0;
}

std::uint64_t StridePolicy::lowestReadyPass() const noexcept {
    return order_.ready().empty() ? lastChosenPass_ : order_.ready().begin()->first;
}

StridePolicy::Pass& StridePolicy::passOf(std::uint64_t taskId) {
    // Growing the table may move it, so a Pass& taken before this call may no longer be valid.
    if (taskId >= passes_.size())
        passes_.resize(taskId + 1);
    return passes_[taskId];
}

void StridePolicy::taskAdded(const TTask& task) {
    Pass& pass = passOf(task.id);
    pass.pass = lowestReadyPass();
    pass.stride = strideOf(task.priority);
    order_.set(task.id, pass.pass, task.blocked);
}

void StridePolicy::taskChanged(const TTask& task, const TaskKeys& before) {
    Pass& pass = passOf(task.id);
    if (before.priority != task.priority)
        pass.stride = strideOf(task.priority);
    // Blocked ticks earn no share to be made up later.
    if (before.blocked && !task.blocked)
        pass.pass = std::max(pass.pass, lowestReadyPass());
    order_.set(task.id, pass.pass, task.blocked);
}

void StridePolicy::taskRemoved(const TTask& task) {
    order_.erase(task.id);
}

void StridePolicy::ran(std::uint64_t taskId) {
    Pass& pass = passOf(taskId);
    // A blocked task the fall-back chose may lag behind: the lowest pass never goes back.
    lastChosenPass_ = std::max(lastChosenPass_, pass.pass);
    pass.pass += pass.stride;
    // A task no longer in the order gets its pass raised but is not filed again.
    if (order_.contains(taskId))
        order_.set(taskId, pass.pass, order_.blockedAsKept(taskId));
}

bool StridePolicy::mustChooseAgain(const Candidates& candidates) {
    const TTask* running = candidates.running();
    if (!running)
        return false;
    // With priorities 3 and 1 both at pass 0, say the first runs: it moves to 240240, and the
    // second, still at 0, is now best.
    if (order_.best() != running->id)
        return true;
    ran(running->id);
    return false;
}

Choice StridePolicy::choose(const Candidates& candidates) {
    // With none ready while a task is away on I/O, the run waits for it: no pass grows.
    if (order_.ready().empty() && candidates.ioUnderWay)
        return {-1, reason::LowestPass{}};
    const std::uint64_t chosenId = order_.best();
    const int chosen = candidates.list.positionOfId(chosenId);
    if (chosen < 0)
        return {chosen, reason::LowestPass{}};
    const Pass& pass = passOf(chosenId);
    // Copied before ran() raises the pass, so the reason shows the value the choice was made on.
    reason::LowestPass why{pass.pass, pass.stride, {}};
    const TTask* running = candidates.running();
    if (running && running->id != chosenId)
        why.other = passOf(running->id).pass;
    ran(chosenId);
    return {chosen, why};
}

std::string StridePolicy::title() {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "шаговая: доли по билетам, без случая"));
}
