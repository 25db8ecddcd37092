// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preemptive priority with aging: a task that waits ready gains 1 priority for every k ticks
// it has waited since it last ran (or arrived), and loses the gain when it runs. The task of
// highest priority with its gain runs, nearest the top on a tie; a ready task whose priority
// with its gain is strictly above the running task's own priority takes over at once. Blocked
// ticks are not waiting: a blocked task starts from no gain when it is unblocked.

#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <vector>

class AgingPolicy final : public SchedulingPolicy {
public:
    explicit AgingPolicy(std::uint64_t ticksPerStep);

    std::uint64_t ticksPerStep() const noexcept { return ticksPerStep_; }

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;

private:
    // The priority of the task at `position` with its gain, as of the tick.
    std::int64_t agedPriority(const Candidates& candidates, int position) const;
    // Brings the waiting of every listed task up to this tick, once a tick.
    void follow(const Candidates& candidates);
    void ranAt(std::uint64_t taskId, std::uint64_t tick);

    std::uint64_t ticksPerStep_;
    std::uint64_t followedTick_ = 0;
    // By task id: the first tick of its present wait, 0 for a task not seen yet.
    std::vector<std::uint64_t> waitingSince_;
};
