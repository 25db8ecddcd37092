// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tick model is the order in which a tick takes the scheduler's steps (tick_model.h tells
// what each model counts): the scheduler hands the steps of one tick to the rules of its
// model, which read as the rules, step by step.

#include "core/model/task_scheduler.h"

#include <cstdint>

// What a tick can do, in the scheduler's terms. Made by TaskScheduler::tick() for one tick.
class TaskScheduler::TickSteps {
public:
    TickSteps(TaskScheduler& scheduler, std::uint64_t tick, const LocalTime* time) noexcept
        : scheduler_(scheduler), tick_(tick), time_(time) {}

    // A task's turn is in progress: the tick goes on with it unless it must choose again.
    bool turnInProgress() const noexcept { return scheduler_.taskActive_; }
    bool mustChooseAgain();
    // Asks the policy for the task to run and takes its values into the shown ones.
    void select();
    // Why the current task can do no action now.
    TurnEnd turnEnd() const noexcept { return scheduler_.turnEnd(); }
    // Ends the current task's turn for `end`; a listed task that is not blocked leaves the
    // list then (the removal reason follows from `end` and whether the tick chose it).
    // Tells whether it left.
    bool endTurn(TurnEnd end, bool atSelection);
    // Every listed task's row with the tick's time, when the table is kept.
    void writeRows();
    // One action of the current task, counted down on the shown value.
    void act();
    // The tick did no action: because of `end`, or because the current task `left`.
    void idle(TurnEnd end, bool left);

private:
    TaskScheduler& scheduler_;
    std::uint64_t tick_;
    const LocalTime* time_;
};

class TickRules {
public:
    virtual void run(TaskScheduler::TickSteps& steps) const = 0;

protected:
    ~TickRules() = default;
};

const TickRules& programTickRules() noexcept;
const TickRules& textbookTickRules() noexcept;
const TickRules& tickRulesOf(TickModel model) noexcept;
