// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own rule: the unblocked task of highest priority runs, nearest the top on a
// tie; a listed task of strictly higher priority, blocked or not, makes the tick choose again;
// when every listed task is blocked, the one of highest priority is unblocked and run.

#include "core/model/task_list.h"
#include "core/policies/rank_tree.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <string>
#include <vector>

// The placeholder's priority: below every task that can be chosen.
inline constexpr std::int16_t placeholderPriority = -1;

// The rule's two passes over the list, -1 when neither finds a task (then the placeholder
// runs). Only tasks of priority 0 and above are ever chosen.
int highestPriorityPosition(const TaskList& list) noexcept;
// The first listed task, blocked or not, whose priority is strictly above `priority`; -1 if
// none.
int firstGreaterPosition(const TaskList& list, std::int16_t priority) noexcept;

// It keeps how many listed tasks have each priority, so that a tick asks whether some task
// outranks the running one in O(1) amortised, in a table made at the start; and each task's
// rank in a tree, so that a choice, which gives the same task as the rule's two passes over
// the list, costs O(log n) however many tasks are blocked or away on I/O. Telling it of a
// change never fails: the room for an added task is made beforehand.
class PreemptivePriorityPolicy final : public SchedulingPolicy {
public:
    static std::string title();

    PreemptivePriorityPolicy();

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void reserveOneMore() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

private:
    void count(std::int16_t priority, int change);

    // By priority from the lowest: how many listed tasks have it.
    std::vector<std::uint32_t> listed_;
    // The highest priority of a listed task, below every priority when none is listed.
    int highest_ = -32769;
    // Each listed task's rank: any unblocked task above every blocked one, and within each
    // the higher priority first; a task below priority 0 is never chosen.
    RankTree ranks_;
    // The task last named as the blocked one that forced a new choice.
    std::uint64_t lastBlocker_ = 0;
};
