// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guess of which task does the action of the next tick, and its judgement once the tick has
// run: right or wrong, and for a task guessed wrong, why it did not act, worked out from the
// policy's typed reason for the tick and the task as it stood when the tick began.

#include "core/exercise/exercise.h"
#include "core/model/scheduler_event.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TaskScheduler;

// How a policy lets the running task go on at a tick that does not choose: what a waiting
// task lacked to take over.
enum class TurnRule : std::uint8_t {
    // A strictly higher priority takes over.
    HigherPriority,
    // Nothing takes over: the turn lasts until the task finishes or is stopped.
    NoPreemption,
    // The turn lasts its quantum.
    Quantum,
    // Strictly fewer actions left takes over.
    FewerActions,
    // The policy's own measure (aged priority, pass, draw), told by the tick's reason.
    PolicyOwn,
};

// By the name a user types ("priority", "rr:2", ...); a name it does not know goes by
// PolicyOwn.
TurnRule turnRuleOf(std::string_view policyName) noexcept;

// The task a student says will act at the next tick; neither an id nor a name says none
// will.
struct TickGuess {
    // A task already added, by the scheduler's number for it.
    std::uint64_t taskId = 0;
    // Its name; for a task of the exercise still to arrive, the name alone says which.
    std::string name;
    // For a task still to arrive: the tick it is first listed at.
    std::uint64_t arrivesAt = 0;

    bool nobody() const noexcept { return taskId == 0 && name.empty(); }
};

namespace miss {

// Guessed none, but a task acted.
struct SomeTaskActed {
    bool operator==(const SomeTaskActed&) const = default;
};
// An exercise's task not yet listed: it arrives before tick `tick`.
struct NotArrived {
    std::uint64_t tick = 0;
    bool operator==(const NotArrived&) const = default;
};
// Left the list before this tick.
struct Gone {
    bool operator==(const Gone&) const = default;
};
struct Blocked {
    bool operator==(const Blocked&) const = default;
};
// Left the list at this tick without an action, for this reason.
struct LeftAtThisTick {
    RemovalReason reason = RemovalReason::Finished;
    bool operator==(const LeftAtThisTick&) const = default;
};
// Below 0: never chosen.
struct NegativePriority {
    std::int64_t priority = 0;
    bool operator==(const NegativePriority&) const = default;
};
// No task acted at this tick, for this reason.
struct NoActionAtAll {
    IdleReason reason = IdleReason::EmptyList;
    bool operator==(const NoActionAtAll&) const = default;
};
// The chosen task's priority was higher.
struct LowerPriority {
    std::int64_t own = 0;
    std::int64_t chosen = 0;
    bool operator==(const LowerPriority&) const = default;
};
// Ranked the same as the chosen task, which stands above it in the list.
struct LowerInList {
    bool operator==(const LowerInList&) const = default;
};
// The chosen task was before it in the queue.
struct LaterInQueue {
    bool operator==(const LaterInQueue&) const = default;
};
// It had more actions left than the chosen task.
struct MoreActions {
    std::int64_t own = 0;
    std::int64_t chosen = 0;
    bool operator==(const MoreActions&) const = default;
};
// It was running and its quantum of this many ticks ran out.
struct OwnQuantumUsedUp {
    std::uint64_t quantum = 0;
    bool operator==(const OwnQuantumUsedUp&) const = default;
};
// The running task went on: its priority was not below the guessed task's.
struct NotAboveRunning {
    std::int64_t own = 0;
    std::int64_t running = 0;
    bool operator==(const NotAboveRunning&) const = default;
};
// The running task went on: no task takes over from it under this policy.
struct RunningKeepsTurn {
    bool operator==(const RunningKeepsTurn&) const = default;
};
// The running task went on: its quantum was not yet used up.
struct QuantumNotUsedUp {
    bool operator==(const QuantumNotUsedUp&) const = default;
};
// The running task went on: it had no more actions left than the guessed one.
struct NotFewerThanRunning {
    std::int64_t own = 0;
    std::int64_t running = 0;
    bool operator==(const NotFewerThanRunning&) const = default;
};
// The policy's own measure chose another task, as the tick's reason tells.
struct PolicyChoseOther {
    bool operator==(const PolicyChoseOther&) const = default;
};

} // namespace miss

using GuessMiss =
    std::variant<miss::SomeTaskActed, miss::NotArrived, miss::Gone, miss::Blocked,
                 miss::LeftAtThisTick, miss::NegativePriority, miss::NoActionAtAll,
                 miss::LowerPriority, miss::LowerInList, miss::LaterInQueue, miss::MoreActions,
                 miss::OwnQuantumUsedUp, miss::NotAboveRunning, miss::RunningKeepsTurn,
                 miss::QuantumNotUsedUp, miss::NotFewerThanRunning, miss::PolicyChoseOther>;

// A task of the exercise still to come: not listed before tick `tick`.
struct Arrival {
    std::string name;
    std::uint64_t tick = 0;
};

// The exercise's tasks and added tasks that are listed first at `nextTick` or later, by tick.
std::vector<Arrival> arrivalsFrom(const Exercise& exercise, std::uint64_t nextTick);

// The guessed task as the tick found it.
struct GuessedAtTick {
    enum class Where : std::uint8_t { Nobody, Listed, NotArrived, Gone };
    Where where = Where::Nobody;
    // The scheduler's number for it, 0 for a task not yet added.
    std::uint64_t id = 0;
    TaskKeys keys;
    // For a task still to arrive.
    std::uint64_t arrivesAt = 0;
    // It left the list at this tick.
    std::optional<RemovalReason> left;
};

// What the tick did.
struct TickDone {
    // None when no task acted.
    std::uint64_t actedId = 0;
    // The acting task's values before its action.
    TaskKeys acted;
    // The last choice the tick made, none when the running task went on.
    std::optional<ChoiceReason> choice;
    // Whom that choice took over from, 0 for none.
    std::uint64_t tookOverFrom = 0;
    IdleReason idle = IdleReason::EmptyList;
};

// Why the guessed task did not act; only for a wrong guess.
GuessMiss whyNot(const GuessedAtTick& guessed, const TickDone& tick, TurnRule rule);

struct GuessVerdict {
    std::uint64_t tick = 0;
    bool right = false;
    // Empty for none.
    std::string guessed;
    std::string acted;
    // Only when wrong.
    std::optional<GuessMiss> why;
};

// Judges one guess at a time: told the guess before a step, it follows the scheduler's
// events and gives the verdict once the guessed tick has ended. A step that ends before its
// tick (a stop event) leaves the guess for the next one.
class GuessJudge final : public SchedulerObserver {
public:
    GuessJudge(const TaskScheduler& scheduler, TurnRule rule);

    // For the tick after the last one run; a new guess replaces one not yet judged.
    void guess(TickGuess guess);
    void withdraw() noexcept { pending_.reset(); }
    const std::optional<TickGuess>& pending() const noexcept { return pending_; }
    // The verdict of the tick that ended last, once; none if no guessed tick has ended.
    std::optional<GuessVerdict> takeVerdict() noexcept;

    void schedulerEvent(const SchedulerEvent& event) override;

private:
    void tickBegins();
    void tickEnds(std::uint64_t tick, std::uint64_t actedId, const std::string& acted);

    const TaskScheduler& scheduler_;
    TurnRule rule_;
    std::optional<TickGuess> pending_;
    std::uint64_t tick_ = 0;
    bool begun_ = false;
    GuessedAtTick guessed_;
    TickDone done_;
    std::optional<GuessVerdict> verdict_;
};

// Every verdict of a run, in tick order, and the score.
class GuessRecord {
public:
    void add(GuessVerdict verdict);
    void clear() noexcept;
    const std::vector<GuessVerdict>& verdicts() const noexcept { return verdicts_; }
    // Null for a tick not guessed.
    const GuessVerdict* verdictAt(std::uint64_t tick) const noexcept;
    std::size_t rightCount() const noexcept { return right_; }
    // 0 while none was wrong.
    std::uint64_t firstWrongTick() const noexcept { return firstWrong_; }

private:
    std::vector<GuessVerdict> verdicts_;
    std::size_t right_ = 0;
    std::uint64_t firstWrong_ = 0;
};
