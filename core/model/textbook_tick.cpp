// SPDX-License-Identifier: GPL-3.0-or-later
// The tick of the textbook model (tick_model.h): the same choices as the program's tick, but
// no tick is spent on a task leaving or on a turn the user ended.

#include "core/model/task_scheduler.h"

bool TaskScheduler::currentCanAct() const noexcept {
    const TTask* current = currentTask_.get();
    return current && positionOfCurrentTask() >= 0 && !current->blocked && current->priority >= 1 &&
           current->opCount >= 1;
}

void TaskScheduler::textbookTick(std::uint64_t tick, const LocalTime* time) {
    if (taskActive_ && !currentCanAct()) {
        // The user ended the turn since the last tick, or left the task nothing to do.
        const int position = positionOfCurrentTask();
        if (position >= 0 && !currentTask_->blocked) {
            removeEntry(position,
                        currentTask_->priority < 1 ? RemovalReason::ZeroPriority
                                                   : RemovalReason::Finished,
                        false, tick);
        }
        taskActive_ = false;
    }
    bool selecting = !taskActive_ || policy_->mustChooseAgain(*this);
    while (selecting) {
        select(tick);
        const int position = positionOfCurrentTask();
        if (position < 0 || currentCanAct())
            break;
        // Chosen with nothing to do: it leaves, and the same tick chooses again.
        removeEntry(position,
                    currentTask_->priority < 1 ? RemovalReason::ZeroPriority
                                               : RemovalReason::NoActions,
                    true, tick);
        taskActive_ = false;
    }

    // Tasks that left at selection may have taken the last rows with them.
    if (time && writtenRowCount() > 0)
        writeAllRows(*time);
    const int position = positionOfCurrentTask();
    if (position < 0) {
        taskActive_ = false;
        tell(tick, event::IdleTick{taskList_.count() == 0 ? IdleReason::EmptyList
                                                          : IdleReason::NegativePriorities,
                                   nullptr});
        return;
    }
    TTask& current = *currentTask_;
    setShownRemaining(std::int64_t{shownRemaining_} - 1);
    current.opCount = shownRemaining_;
    tell(tick, event::ActionDone{&current, shownRemaining_});
    if (current.opCount < 1) {
        removeEntry(position, RemovalReason::Finished, false, tick);
        taskActive_ = false;
    }
}
