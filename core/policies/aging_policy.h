// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preemptive priority with aging: a task that waits ready gains 1 priority for every k ticks
// it has waited since it last ran (or arrived), and loses the gain when it runs. The task of
// highest priority with its gain runs, nearest the top on a tie; a ready task whose priority
// with its gain is strictly above the running task's own priority takes over at once. Blocked
// ticks are not waiting: a blocked task starts from no gain when it is unblocked.
//
// A ready task that has waited since tick s has, at tick t, the priority p + (t − s) / k,
// which is (p·k − s + t) / k rounded down: the ready tasks in the order of p·k − s are in the
// order of their priorities with the gain at every tick, so that a tick needs no pass over
// the list. What changed since the last tick is taken in at the next, as if the list were
// read then.

#include "core/policies/candidate_order.h"
#include "core/policies/policy_parameters.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reason {

// The highest priority with the gain of waiting; when it takes over, strictly above the
// running task's own.
struct AgedPriority {
    static constexpr bool preempts = true;
    std::int16_t base = 0;
    std::int64_t gain = 0;
    std::optional<std::int64_t> other;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

class AgingPolicy final : public SchedulingPolicy {
public:
    explicit AgingPolicy(std::uint64_t ticksPerStep);

    // "aging:K", K of 1..maxPolicyParameter.
    static std::optional<std::uint64_t> parse(ParameterText text) { return countParameter(text); }
    static std::string title(std::uint64_t ticksPerStep);

    std::uint64_t ticksPerStep() const noexcept { return ticksPerStep_; }

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

private:
    struct Waiting {
        // The first tick of its present wait, 0 for a task not taken in yet.
        std::uint64_t since = 0;
        std::int16_t priority = 0;
        // As of the last tick taken in, and now.
        bool seenBlocked = false;
        bool blocked = false;
        bool listed = false;
        bool pending = false;
    };

    Waiting& waitingOf(std::uint64_t taskId);
    void changed(const TTask& task);
    // Takes in what changed since the last tick, once a tick.
    void follow(std::uint64_t tick);
    void place(std::uint64_t taskId);
    void ranAt(std::uint64_t taskId, std::uint64_t tick);
    std::int64_t agedPriority(std::uint64_t taskId, std::uint64_t tick) const;
    // The ready task of highest priority with its gain, nearest the top on a tie, leaving
    // out `except`; 0 for none.
    std::uint64_t bestReady(std::uint64_t tick, std::uint64_t except) const;

    std::uint64_t ticksPerStep_;
    std::uint64_t followedTick_ = 0;
    // By task id.
    std::vector<Waiting> waiting_;
    std::vector<std::uint64_t> pending_;
    // Ready tasks by s − p·k, blocked ones by −p (a blocked task has no gain).
    CandidateOrder<std::int64_t> order_;
};
