// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multilevel feedback queue, "mlfq:Q1,Q2,…[/allot=A][/boost=S]": one queue of ready
// tasks per level, level 1 on top with quantum Q1. A task that arrives joins the end of the
// top queue. The head of the highest non-empty queue runs, round robin within its level with
// that level's quantum; a task that becomes ready in a higher queue takes over at once, and
// the task it took over from stays at the head of its own queue with what is left of its
// quantum. A task that has run A quanta of its level (1 unless given) goes down one level,
// to the end of that queue; on the lowest level it stays. A task that is blocked leaves its
// queue and comes back, when unblocked, to the end of the same level's queue with what it had
// used there. Every S ticks (S > 0) every listed task goes back to the top queue with nothing
// used, the queues one after another from the top; the task that was running stays first.
//
// With every task blocked, the one nearest the top of the list is unblocked and runs. A tick
// costs O(log n), the boost O(levels): a queue is a list linked through the tasks' ids, and a
// task's level is read as the top one once a boost came after it was last set.

#include "core/policies/policy_parameters.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct FeedbackQueueParameters {
    // By level, from the top.
    std::vector<std::uint64_t> quanta;
    std::uint64_t allotment = 1;
    // 0: never.
    std::uint64_t boostEvery = 0;

    bool operator==(const FeedbackQueueParameters&) const = default;
};

// The most levels a name may give.
inline constexpr std::size_t maxFeedbackLevels = 16;

// Levels in reasons are numbered from 1, the top.
namespace reason {

// The head of the highest non-empty queue, when no rule below made the choice.
struct HeadOfLevel {
    static constexpr bool preempts = true;
    std::uint32_t level = 0;
    std::string text(const ReasonNames& names) const;
};

// Takes over: it became ready on a level above the running task's.
struct HigherLevel {
    static constexpr bool preempts = true;
    std::uint32_t level = 0;
    std::uint32_t other = 0;
    std::string text(const ReasonNames& names) const;
};

// The running task's quantum ran out: it went from level `from` to `to` (the same when it
// stays), and this task, of `level`, runs next; maybe the same task again.
struct LevelQuantumUsed {
    static constexpr bool preempts = false;
    std::uint32_t level = 0;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    std::string text(const ReasonNames& names) const;
};

// Every task went back to the top queue at this tick.
struct LevelsBoosted {
    static constexpr bool preempts = false;
    std::uint32_t level = 1;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

class FeedbackQueuePolicy final : public SchedulingPolicy {
public:
    explicit FeedbackQueuePolicy(FeedbackQueueParameters parameters);

    // "1,2,4", then "/allot=A" and "/boost=S" in any order, each at most once: 1 to
    // maxFeedbackLevels quanta, each and A of 1..maxPolicyParameter, S of 0..that.
    static std::optional<FeedbackQueueParameters> parse(ParameterText text);
    static std::string title(const FeedbackQueueParameters& parameters);

    const FeedbackQueueParameters& parameters() const noexcept { return parameters_; }
    // A listed task's level, from 0 at the top; for the tests and the timeline.
    std::uint32_t levelOf(std::uint64_t taskId) const noexcept;

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

private:
    // What happened since the last choice that the next one is for.
    enum class Cause : std::uint8_t { None, HigherLevel, QuantumUsed };

    struct Place {
        // Ticks run at its level; a quantum ends at each multiple of the level's quantum.
        std::uint64_t used = 0;
        // The boosts there had been when level and used were last set: after a later boost
        // they read as 0.
        std::uint64_t boosts = 0;
        std::uint32_t level = 0;
        // Neighbours in its queue, 0 at either end.
        std::uint64_t previous = 0;
        std::uint64_t next = 0;
        bool queued = false;
    };
    struct Queue {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint64_t size = 0;
    };

    Place& placeOf(std::uint64_t taskId);
    std::uint32_t levelOfPlace(const Place& place) const noexcept;
    std::uint64_t usedOf(const Place& place) const noexcept;
    void setLevel(Place& place, std::uint32_t level, std::uint64_t used) noexcept;
    void pushBack(std::uint64_t taskId);
    void unlink(std::uint64_t taskId);
    // The highest non-empty level; levels() when every queue is empty.
    std::uint32_t highestLevel() const noexcept;
    std::uint32_t levels() const noexcept { return static_cast<std::uint32_t>(queues_.size()); }
    void boostIfDue(std::uint64_t tick);
    // The task is given the tick being run.
    void ran(std::uint64_t taskId);
    bool quantumUsedUp(const Place& place) const noexcept;

    FeedbackQueueParameters parameters_;
    std::vector<Queue> queues_;
    // By task id: the scheduler numbers its tasks from 1.
    std::vector<Place> places_;
    // Listed and blocked, by id: the fall-back's choice.
    std::set<std::uint64_t> blocked_;
    std::uint64_t boosts_ = 0;
    std::uint64_t nextBoost_ = 0;
    Cause cause_ = Cause::None;
    // With QuantumUsed: the level the running task was on, and is on now.
    std::uint32_t causeFrom_ = 0;
    std::uint32_t causeTo_ = 0;
    // The tick of the last boost, 0 for none.
    std::uint64_t boostedAt_ = 0;
};
