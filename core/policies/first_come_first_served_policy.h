// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// First come, first served: the task that arrived first runs until its turn ends. Tasks are
// listed in the order they arrived, so that is the unblocked task nearest the top.

#include "core/policies/candidate_order.h"
#include "core/policies/scheduling_policy.h"

#include <string>

class FirstComeFirstServedPolicy final : public SchedulingPolicy {
public:
    static std::string title();

    bool mustChooseAgain(const Candidates&) override { return false; }
    Choice choose(const Candidates& candidates) override;
    void clear() override { order_.clear(); }
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override { order_.erase(task.id); }

private:
    CandidateOrder<bool> order_;
};
