// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shortest remaining time first: as shortest job first, and an unblocked task with strictly
// fewer actions left than the running one takes over at once.

#include "core/policies/candidate_order.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <string>

namespace reason {

// Takes over: strictly fewer actions left than the running task.
struct FewerActionsLeft {
    static constexpr bool preempts = true;
    std::int32_t own = 0;
    std::int32_t other = 0;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

class ShortestRemainingTimePolicy final : public SchedulingPolicy {
public:
    static std::string title();

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override { order_.clear(); }
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override { order_.erase(task.id); }

private:
    CandidateOrder<std::int32_t> order_;
};
