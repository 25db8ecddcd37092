// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/tick_guess.h"

#include "core/model/task_scheduler.h"
#include "core/policies/round_robin_policy.h"
#include "core/policies/shortest_remaining_time_policy.h"

#include <algorithm>
#include <utility>

// Judges a guess about which task acts at the next tick and explains a wrong one.
// GuessJudge::guess() stores the guess, schedulerEvent() collects that tick's events, and an
// action or an idle tick closes it through tickEnds(), leaving a verdict for takeVerdict(). The
// reason comes from whyNot(), which looks at the guessed task's state first, then at the policy's
// choice, then at the turn rule read here from the policy's name. GuessRecord keeps verdicts in
// the order added and finds them by tick.
TurnRule turnRuleOf(std::string_view policyName) noexcept {
    // "rr:4" is compared as "rr"; a name without a colon is taken whole.
    const std::string_view kind = policyName.substr(0, policyName.find(':'));
    if (kind == "priority")
        return TurnRule::HigherPriority;
    if (kind == "priority-np" || kind == "fcfs" || kind == "sjf")
        return TurnRule::NoPreemption;
    if (kind == "rr")
        return TurnRule::Quantum;
    if (kind == "srtf")
        return TurnRule::FewerActions;
    return TurnRule::PolicyOwn;
}

std::vector<Arrival> arrivalsFrom(const Exercise& exercise, std::uint64_t nextTick) {
    std::vector<Arrival> arrivals;
    for (const ExerciseTask& task : exercise.tasks) {
        // Task arrivals count from 0 and ticks from 1, hence the added 1. With nextTick 3, an
        // arrival of 2 is kept as tick 3 and an arrival of 1 is left out.
        if (task.arrival + 1 >= nextTick)
            arrivals.push_back({task.name, task.arrival + 1});
    }
    for (const ExerciseEvent& event : exercise.events) {
        // An event at tick 0 counts for tick 1, the first there is.
        const std::uint64_t tick = std::max<std::uint64_t>(event.tick, 1);
        if (event.action == EventAction::Add && tick >= nextTick)
            arrivals.push_back({event.task.name, tick});
    }
    // The stable sort keeps arrivals of one tick in the order collected: the exercise's tasks,
    // then its events.
    std::stable_sort(arrivals.begin(), arrivals.end(),
                     [](const Arrival& a, const Arrival& b) { return a.tick < b.tick; });
    return arrivals;
}

namespace {

// The guessed task was ranked by the value the choice compared, against the chosen task's.
GuessMiss rankedBelow(std::int64_t own, std::int64_t chosen, bool lowerWins) {
    // With equal values the ranking says nothing, so the place in the list is given as the reason.
    if (own == chosen)
        return miss::LowerInList{};
    if (lowerWins)
        return miss::MoreActions{own, chosen};
    return miss::LowerPriority{own, chosen};
}

GuessMiss whyNotChosen(const GuessedAtTick& guessed, const ChoiceReason& choice,
                       std::uint64_t tookOverFrom) {
    const std::int64_t priority = guessed.keys.priority;
    const std::int64_t actions = guessed.keys.opCount;
    if (const auto* highest = choice.get_if<reason::HighestPriority>())
        return rankedBelow(priority, highest->priority, false);
    if (const auto* blocked = choice.get_if<reason::BlockedHigher>())
        return rankedBelow(priority, blocked->priority, false);
    // `own` in this reason and in FewerActionsLeft is passed as the chosen task's value, not the
    // guessed one's.
    if (const auto* higher = choice.get_if<reason::HigherPriority>())
        return rankedBelow(priority, higher->own, false);
    if (const auto* fewest = choice.get_if<reason::FewestActions>())
        return rankedBelow(actions, fewest->actions, true);
    if (const auto* fewer = choice.get_if<reason::FewerActionsLeft>())
        return rankedBelow(actions, fewer->own, true);
    if (const auto* quantum = choice.get_if<reason::QuantumUsedUp>()) {
        // An id of 0 stands for no task having been taken over from. Only the task that lost the
        // turn is told that its own quantum ran out; another one was simply later in the queue.
        if (tookOverFrom != 0 && tookOverFrom == guessed.id)
            return miss::OwnQuantumUsedUp{quantum->quantum};
        return miss::LaterInQueue{};
    }
    if (choice.holds<reason::FirstCome>())
        return miss::LaterInQueue{};
    if (choice.holds<reason::Fallback>())
        return miss::Blocked{};
    return miss::PolicyChoseOther{};
}

// Used when the tick brought no choice, so the task that acted had kept its turn. The turn rule
// then decides the reason, and the two tasks' values are given only where the rule compares them.
GuessMiss whyRunningWentOn(const GuessedAtTick& guessed, const TaskKeys& running, TurnRule rule) {
    switch (rule) {
    case TurnRule::HigherPriority:
        return miss::NotAboveRunning{guessed.keys.priority, running.priority};
    case TurnRule::NoPreemption:
        return miss::RunningKeepsTurn{};
    case TurnRule::Quantum:
        return miss::QuantumNotUsedUp{};
    case TurnRule::FewerActions:
        return miss::NotFewerThanRunning{guessed.keys.opCount, running.opCount};
    case TurnRule::PolicyOwn:
        break;
    }
    return miss::PolicyChoseOther{};
}

} // namespace

GuessMiss whyNot(const GuessedAtTick& guessed, const TickDone& tick, TurnRule rule) {
    switch (guessed.where) {
    case GuessedAtTick::Where::Nobody:
        return miss::SomeTaskActed{};
    case GuessedAtTick::Where::NotArrived:
        return miss::NotArrived{guessed.arrivesAt};
    case GuessedAtTick::Where::Gone:
        return miss::Gone{};
    case GuessedAtTick::Where::Listed:
        break;
    }
    // These three checks concern the guessed task itself and hold whoever acted, so they come
    // before the idle tick and the policy's choice.
    if (guessed.left)
        return miss::LeftAtThisTick{*guessed.left};
    if (guessed.keys.blocked)
        return miss::Blocked{};
    if (guessed.keys.priority < 0)
        return miss::NegativePriority{guessed.keys.priority};
    if (tick.actedId == 0)
        return miss::NoActionAtAll{tick.idle};
    if (tick.choice)
        return whyNotChosen(guessed, *tick.choice, tick.tookOverFrom);
    return whyRunningWentOn(guessed, tick.acted, rule);
}

GuessJudge::GuessJudge(const TaskScheduler& scheduler, TurnRule rule)
    : scheduler_(scheduler), rule_(rule) {}

// A new guess replaces one still pending. It is tied to the tick after the last counted one, and
// schedulerEvent() ignores events of other ticks.
void GuessJudge::guess(TickGuess guess) {
    pending_ = std::move(guess);
    tick_ = scheduler_.tickCount() + 1;
    begun_ = false;
}

std::optional<GuessVerdict> GuessJudge::takeVerdict() noexcept {
    // Empties the stored verdict, so a second call gives nothing until another guess is judged.
    return std::exchange(verdict_, std::nullopt);
}

void GuessJudge::schedulerEvent(const SchedulerEvent& event) {
    if (!pending_ || event.tick != tick_)
        return;
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, event::TaskAdded>) {
                // A task of the exercise guessed before it arrived is the one of its name
                // that arrives for the tick.
                if (!begun_ && pending_->taskId == 0 && !pending_->name.empty() &&
                    *detail.task->name == pending_->name)
                    pending_->taskId = detail.task->id;
            } else if constexpr (std::is_same_v<Detail, event::TaskSelected>) {
                tickBegins();
                done_.choice = detail.reason;
                done_.tookOverFrom = detail.tookOverFrom ? detail.tookOverFrom->id : 0;
            } else if constexpr (std::is_same_v<Detail, event::TaskRemoved>) {
                // A removal by the user does not begin the tick, so the state of the list is not
                // captured yet.
                if (detail.reason == RemovalReason::ByUser)
                    return;
                tickBegins();
                // tickBegins() may have looked for the task after it left the list and marked it
                // gone. The event still carries the task, so its keys and the reason it left are
                // taken from there.
                if (detail.task->id == pending_->taskId && pending_->taskId != 0) {
                    guessed_.where = GuessedAtTick::Where::Listed;
                    guessed_.id = detail.task->id;
                    guessed_.keys = keysOf(*detail.task);
                    guessed_.left = detail.reason;
                }
            } else if constexpr (std::is_same_v<Detail, event::ActionDone>) {
                tickBegins();
                done_.actedId = detail.task->id;
                // The action is already counted off, so 1 is added back: with 3 remaining the task
                // had 4 before acting, which is comparable with the guessed task's keys from the
                // start of the tick.
                done_.acted = {detail.remaining + 1, detail.task->priority, false};
                tickEnds(event.tick, detail.task->id, std::string(*detail.task->name));
            } else if constexpr (std::is_same_v<Detail, event::IdleTick>) {
                tickBegins();
                done_.idle = detail.reason;
                tickEnds(event.tick, 0, {});
            }
        },
        event.detail);
}

void GuessJudge::tickBegins() {
    // The first event that begins the tick takes the snapshot; later events of the same tick must
    // not reset it.
    if (begun_)
        return;
    begun_ = true;
    done_ = {};
    guessed_ = {};
    const TickGuess& guess = *pending_;
    if (guess.nobody())
        return;
    // An id still 0 means that no task of the guessed name was added before the tick began.
    if (guess.taskId == 0) {
        guessed_.where = GuessedAtTick::Where::NotArrived;
        guessed_.arrivesAt = guess.arrivesAt;
        return;
    }
    const TaskList& list = scheduler_.taskList();
    const int position = list.positionOfId(guess.taskId);
    if (position < 0) {
        guessed_.where = GuessedAtTick::Where::Gone;
        return;
    }
    guessed_.where = GuessedAtTick::Where::Listed;
    guessed_.id = guess.taskId;
    guessed_.keys = keysOf(list.taskAt(position));
}

void GuessJudge::tickEnds(std::uint64_t tick, std::uint64_t actedId, const std::string& acted) {
    // The guess is moved out and cleared before the verdict is made, so further events of this
    // tick no longer count.
    const TickGuess guess = std::move(*pending_);
    pending_.reset();
    begun_ = false;
    GuessVerdict verdict;
    verdict.tick = tick;
    verdict.guessed = guess.name;
    verdict.acted = acted;
    // A guess of nobody is right when no task acted. Otherwise the acting id must be other than 0,
    // so a guess whose task never arrived cannot match an idle tick.
    verdict.right = guess.nobody() ? actedId == 0 : actedId != 0 && actedId == guess.taskId;
    if (!verdict.right)
        verdict.why = whyNot(guessed_, done_, rule_);
    verdict_ = std::move(verdict);
}

void GuessRecord::clear() noexcept {
    verdicts_.clear();
    right_ = 0;
    firstWrong_ = 0;
}

void GuessRecord::add(GuessVerdict verdict) {
    if (verdict.right)
        ++right_;
    else if (firstWrong_ == 0)
        firstWrong_ = verdict.tick;
    verdicts_.push_back(std::move(verdict));
}

const GuessVerdict* GuessRecord::verdictAt(std::uint64_t tick) const noexcept {
    // Ticks grow along the record.
    std::size_t low = 0;
    std::size_t high = verdicts_.size();
    // Narrows to the first verdict whose tick is not below the one sought, so add() must be called
    // in order of ticks. With ticks 2, 5 and 9, seeking 5 ends at index 1, while seeking 6 ends at
    // index 2, where 9 does not match and null is returned.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (verdicts_[middle].tick < tick)
            low = middle + 1;
        else
            high = middle;
    }
    // The pointer holds only until the record is next changed, as adding a verdict may move them
    // all.
    return low < verdicts_.size() && verdicts_[low].tick == tick ? &verdicts_[low] : nullptr;
}
