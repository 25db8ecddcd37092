// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own rule: the unblocked task of highest priority runs, nearest the top on a
// tie; a listed task of strictly higher priority, blocked or not, makes the tick choose again;
// when every listed task is blocked, the one of highest priority is unblocked and run.

#include "core/model/task_list.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The placeholder's priority: below every task that can be chosen.
inline constexpr std::int16_t placeholderPriority = -1;

// The rule's two passes over the list, -1 when neither finds a task (then the placeholder
// runs). Only tasks of priority 0 and above are ever chosen. When no listed task is above
// `ceiling`, the first pass stops at the first unblocked task that has it.
int highestPriorityPosition(const TaskList& list,
                            int ceiling = std::numeric_limits<std::int16_t>::max()) noexcept;
// The first listed task, blocked or not, whose priority is strictly above `priority`; -1 if
// none.
int firstGreaterPosition(const TaskList& list, std::int16_t priority) noexcept;

// It keeps how many listed tasks have each priority, so that a tick asks whether some task
// outranks the running one in O(1) amortised, in a table made at the start, so that telling
// it of a change never fails. A choice reads the list as far as the first unblocked task of
// the highest listed priority, and not at all when one task alone has that priority; it
// comes once a turn, but at every tick while a blocked task of higher priority is listed.
class PreemptivePriorityPolicy final : public SchedulingPolicy {
public:
    static std::string title();

    PreemptivePriorityPolicy();

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

private:
    void count(std::int16_t priority, int change);
    // Where the task of the highest priority stands when it is the only one and not blocked,
    // -1 when that is not known without a pass.
    int onlyHighestPosition(const TaskList& list) const noexcept;

    // By priority from the lowest: how many listed tasks have it.
    std::vector<std::uint32_t> listed_;
    // The highest priority of a listed task, below every priority when none is listed.
    int highest_ = -32769;
    // The task last named as the blocked one that forced a new choice.
    std::uint64_t lastBlocker_ = 0;
    // The task last seen taking the highest priority: when it alone has it and is not
    // blocked, it is the choice without a pass over the list (a task added above the rest).
    std::uint64_t lastHighest_ = 0;
};
