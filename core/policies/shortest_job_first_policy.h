// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shortest job first: the unblocked task with the fewest actions left is chosen, nearest the
// top on a tie, and runs until its turn ends.

#include "core/policies/candidate_order.h"
#include "core/policies/scheduling_policy.h"

#include <string>

class ShortestJobFirstPolicy final : public SchedulingPolicy {
public:
    static std::string title();

    bool mustChooseAgain(const Candidates&) override { return false; }
    Choice choose(const Candidates& candidates) override;
    void clear() override { order_.clear(); }
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override { order_.erase(task.id); }

private:
    CandidateOrder<std::int32_t> order_;
};
