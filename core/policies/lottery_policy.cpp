// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/lottery_policy.h"

#include "core/text/journal_words.h"
#include "core/text/translatable.h"

namespace {

// Draws a ticket at random from those of the ready tasks and runs its holder. Task events go
// through place, which keeps held_, tree_ and total_ in step, with blocked tasks counting as 0.
// When a task is running, mustChooseAgain makes the draw and leaves it in drawn_ for choose;
// otherwise choose draws for itself. One draw per choice keeps the random sequence, and so the
// run, repeatable from the seed.
std::uint64_t ticketsOf(std::int16_t priority) noexcept {
    return priority < 1 ? 0 : static_cast<std::uint64_t>(priority);
}

} // namespace

std::string reason::LotteryDraw::text(const ReasonNames& names) const {
    namespace journal = words::journal;
    // With no tickets in play there was no draw to describe, so the wording is that of first come,
    // first served.
    if (total == 0)
        return names.tookOver() ? journal::tookOverFirstCome(names.tookOverFrom)
                                : journal::chosenFirstCome();
    if (names.tookOver())
        return journal::tookOverByDraw(names.tookOverFrom, ticket, total, tickets);
    return again ? journal::chosenAgainByDraw(ticket, total, tickets)
                 : journal::chosenByDraw(ticket, total, tickets);
}

std::string LotteryPolicy::title(std::uint64_t seed) {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "лотерея по билетам, зерно %1"),
                     {std::to_string(seed)});
}

LotteryPolicy::LotteryPolicy(std::uint64_t seed) : seed_(seed), random_(seed) {}

// The generator starts again from the seed, so a run after clear sees the same sequence of draws.
void LotteryPolicy::clear() {
    random_ = SeededRandom(seed_);
    drawn_.reset();
    held_.clear();
    tickets_.clear();
    tree_.clear();
    total_ = 0;
    ready_.clear();
    blocked_.clear();
}

void LotteryPolicy::addTickets(std::uint64_t taskId, std::int64_t change) {
    if (taskId >= tree_.size()) {
        // Grows to the next power of two and sums again: O(1) a task over a run.
        std::size_t size = tree_.empty() ? 64 : tree_.size();
        while (size <= taskId)
            size *= 2;
        tree_.assign(size, 0);
        for (std::size_t id = 1; id < held_.size(); ++id) {
            tree_[id] += held_[id];
            const std::size_t parent = id + (id & (~id + 1));
            if (parent < tree_.size())
                tree_[parent] += tree_[id];
        }
    }
    // Adding the lowest set bit leads to the next node whose sum includes this id: in a tree of
    // 64, id 5 updates 5, 6, 8, 16 and 32. The id must be at least 1, since 0 has no set bit and
    // the loop would not move on.
    for (std::size_t i = taskId; i < tree_.size(); i += i & (~i + 1))
        tree_[i] = static_cast<std::uint64_t>(static_cast<std::int64_t>(tree_[i]) + change);
    total_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(total_) + change);
}

void LotteryPolicy::place(std::uint64_t taskId, std::uint64_t tickets, bool blocked) {
    if (taskId >= held_.size()) {
        held_.resize(taskId + 1, 0);
        tickets_.resize(taskId + 1, 0);
    }
    tickets_[taskId] = tickets;
    const std::uint64_t held = blocked ? 0 : tickets;
    // Only the difference reaches the tree: going from 5 tickets to 3 adds -2, and blocking then
    // adds -3.
    if (held != held_[taskId]) {
        const std::int64_t change =
            static_cast<std::int64_t>(held) - static_cast<std::int64_t>(held_[taskId]);
        // Before the new count is kept: a tree that grows sums the counts kept so far.
        addTickets(taskId, change);
        held_[taskId] = held;
    }
    (blocked ? ready_ : blocked_).erase(taskId);
    (blocked ? blocked_ : ready_).insert(taskId);
}

void LotteryPolicy::taskAdded(const TTask& task) {
    place(task.id, ticketsOf(task.priority), task.blocked);
}

void LotteryPolicy::taskChanged(const TTask& task, const TaskKeys&) {
    place(task.id, ticketsOf(task.priority), task.blocked);
}

void LotteryPolicy::taskRemoved(const TTask& task) {
    // A blocked task or one without tickets has nothing in the tree to take back.
    if (task.id < held_.size() && held_[task.id] != 0) {
        addTickets(task.id, -static_cast<std::int64_t>(held_[task.id]));
        held_[task.id] = 0;
    }
    ready_.erase(task.id);
    blocked_.erase(task.id);
}

// Walks down the tree by halving steps, passing each block whose tickets all come before the one
// sought. With 3, 0 and 2 tickets for ids 1 to 3, ticket 3 passes ids 1 and 2 together and lands
// on id 3. The "<=" is what skips holders of 0 tickets. The ticket must be below total_.
std::uint64_t LotteryPolicy::holderOf(std::uint64_t ticket) const noexcept {
    std::size_t position = 0;
    std::uint64_t left = ticket;
    for (std::size_t step = tree_.size() / 2; step != 0; step /= 2) {
        const std::size_t next = position + step;
        if (next < tree_.size() && tree_[next] <= left) {
            position = next;
            left -= tree_[next];
        }
    }
    return position + 1;
}

LotteryPolicy::Draw LotteryPolicy::draw() {
    // Takes no random number. Ready tasks come before blocked ones, the lowest id first, and id 0
    // stands for no task.
    if (total_ == 0) {
        const std::uint64_t id = !ready_.empty()     ? *ready_.begin()
                                 : !blocked_.empty() ? *blocked_.begin()
                                                     : 0;
        return {id, {}};
    }
    const std::uint64_t ticket = random_.below(total_);
    const std::uint64_t id = holderOf(ticket);
    // Tickets are drawn from 0 but shown from 1, so the last of 10 reads as 10.
    return {id, {ticket + 1, total_, held_[id]}};
}

bool LotteryPolicy::mustChooseAgain(const Candidates& candidates) {
    const TTask* running = candidates.running();
    if (!running)
        return false;
    // Drawn here because the reason must say whether the running task won again; choose then uses
    // this same draw.
    drawn_ = draw();
    drawn_->why.again = drawn_->taskId == running->id;
    return true;
}

Choice LotteryPolicy::choose(const Candidates& candidates) {
    const Draw drawn = drawn_ ? *drawn_ : draw();
    // Without the reset, a later choice would reuse this draw.
    drawn_.reset();
    return {candidates.list.positionOfId(drawn.taskId), drawn.why};
}
