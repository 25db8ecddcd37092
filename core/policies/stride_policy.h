// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stride scheduling: a task holds as many tickets as its priority, and its stride is
// strideConstant / tickets. At every tick the ready task of lowest pass runs, nearest the top
// on a tie, and its pass grows by its stride, so that over time each task runs in proportion
// to its tickets, with no chance in it. Every task present at the start begins at pass 0; a
// task that arrives later begins at the lowest pass of the ready tasks, so that it cannot
// make up for time it was not there, and a task unblocked or back from I/O goes on from that
// pass unless its own is higher. While none is ready (every task blocked or away on I/O), that
// lowest pass is the one there was when a task was last chosen. A task of 0 tickets counts as
// 1: the scheduler removes it at its first turn, as under every policy.

#include "core/policies/candidate_order.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reason {

// The ready task of lowest pass, nearest the top on a tie; its pass then grows by its stride.
// When it takes over, `other` is the running task's pass.
struct LowestPass {
    static constexpr bool preempts = false;
    std::uint64_t pass = 0;
    std::uint64_t stride = 0;
    std::optional<std::uint64_t> other;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

// Divisible by every number of tickets up to 16, so that small exercises see whole strides.
inline constexpr std::uint64_t strideConstant = 720720;

class StridePolicy final : public SchedulingPolicy {
public:
    static std::string title();

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

    static std::uint64_t strideOf(std::int16_t tickets) noexcept;

private:
    struct Pass {
        std::uint64_t pass = 0;
        std::uint64_t stride = strideConstant;
    };

    Pass& passOf(std::uint64_t taskId);
    void ran(std::uint64_t taskId);
    std::uint64_t lowestReadyPass() const noexcept;

    // By task id: the scheduler numbers its tasks from 1.
    std::vector<Pass> passes_;
    CandidateOrder<std::uint64_t> order_;
    // The pass of the task last chosen, before it grew: the lowest of the ready tasks then.
    std::uint64_t lastChosenPass_ = 0;
};
