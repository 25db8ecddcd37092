// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own rule: the unblocked task of highest priority runs, nearest the top on a
// tie; a listed task of strictly higher priority, blocked or not, makes the tick choose again;
// when every listed task is blocked, the one of highest priority is unblocked and run.

#include "core/model/task_list.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>

// The placeholder's priority: below every task that can be chosen.
inline constexpr std::int16_t placeholderPriority = -1;

// The rule's two passes over the list, -1 when neither finds a task (then the placeholder
// runs). Only tasks of priority 0 and above are ever chosen.
int highestPriorityPosition(const TaskList& list) noexcept;
// The first listed task, blocked or not, whose priority is strictly above `priority`; -1 if
// none.
int firstGreaterPosition(const TaskList& list, std::int16_t priority) noexcept;

class PreemptivePriorityPolicy final : public SchedulingPolicy {
public:
    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
};
