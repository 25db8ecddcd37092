// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_model.h"

#include "core/model/task_scheduler.h"

#include <algorithm>
#include <utility>

namespace {

// Plays the scheduling rules on tasks, a list and a table of its own and tells each step as an
// event. The calls made between ticks change the state at once and stamp their events with
// tickCount + 1, the tick to come. tick() then runs in a fixed order: returns from I/O, selection
// if one is due, the table, and last either the end of the turn or one action. taskActive carries
// a turn from one tick to the next. List and currentTask share ownership of a task, so a current
// task taken off the list stays valid until another is selected.
std::int16_t priorityOf(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

recorded::Values valuesOf(const ReferenceModel::Task& task) {
    return {task.name, task.opCount, task.priority, task.blocked};
}

// Step 4 of the tick: the current task, found at `position`, does no action.
bool turnEnds(const ReferenceModel::Task& task, int position) {
    // The position is -1 for a task removed from the list and for the placeholder, which addTask
    // never lists.
    return position == -1 || task.priority < 1 || task.opCount < 1 || task.blocked;
}

} // namespace

// The parameter hides the member of the same name, hence this->. Without a table even the header
// row goes.
ReferenceModel::ReferenceModel(Table table) : keepsTable_(table == Table::Kept) {
    if (!keepsTable_)
        this->table.clear();
}

void ReferenceModel::tell(std::uint64_t tick, RecordedEvent::Detail detail) {
    events_.push_back({tick, std::move(detail)});
}

std::vector<RecordedEvent> ReferenceModel::takeEvents() {
    return std::exchange(events_, {});
}

// Compares pointers, not names, so tasks with equal names stay apart.
int ReferenceModel::positionOfTask(const TaskPtr& task) const {
    for (int i = 0; i < count(); ++i) {
        if (list[static_cast<std::size_t>(i)].task == task)
            return i;
    }
    return -1;
}

// The current task is tested first, so it reads as running even while blocked.
const std::string& ReferenceModel::statusOf(const TaskPtr& task) const {
    if (task == currentTask)
        return running;
    return task->blocked ? waiting : ready;
}

// One row for each entry plus the header. Rows are cut from the end whatever position was removed,
// so the others may show old contents until the next tick writes them.
void ReferenceModel::resizeTable() {
    if (keepsTable_)
        table.resize(list.size() + 1);
}

void ReferenceModel::appendTaskRow(const TaskPtr& task) {
    if (keepsTable_)
        table.push_back({task->name, std::to_string(task->priority), statusOf(task), ""});
}

// The rules find a task's row by its name: the row of the first entry whose text equals the
// name, letter case ignored. As long as every name singles out its own entry that is the
// task's own row; for names that do not, the program writes the own row too.
void ReferenceModel::writeTaskToTable(int position, const std::string& timeText) {
    // Row 0 is the header, so the entry at position 2 is written to row 3.
    const TaskPtr& task = list[static_cast<std::size_t>(position)].task;
    table[static_cast<std::size_t>(position) + 1] = {task->name, std::to_string(task->priority),
                                                     statusOf(task), timeText};
}

void ReferenceModel::writeToTable(const std::string& timeText) {
    if (!keepsTable_)
        return;
    for (int i = 0; i < count(); ++i)
        writeTaskToTable(i, timeText);
}

void ReferenceModel::addTask(const std::string& name, std::int32_t opCount, std::int64_t priority,
                             std::int32_t ioEvery, std::int32_t ioTicks) {
    // An ignored call uses up no id, so the numbers still follow the order of adding.
    if (name.empty())
        return;
    TaskPtr task = std::make_shared<Task>(
        Task{++lastId_, name, opCount, priorityOf(priority), false, ioEvery, ioTicks});
    // The entry keeps the name as its text from now on; editTask renames the task but not this
    // text.
    list.push_back({name, task});
    appendTaskRow(task);
    tell(tickCount + 1, recorded::TaskAdded{task->id, count() - 1});
}

void ReferenceModel::removeTask(int position) {
    // This copy of the pointer keeps the task alive after the erase, for the event.
    const TaskPtr task = list[static_cast<std::size_t>(position)].task;
    list.erase(list.begin() + position);
    resizeTable();
    tell(tickCount + 1, recorded::TaskRemoved{task->id, position, RemovalReason::ByUser, false});
}

void ReferenceModel::blockCurrent() {
    // A task away on I/O is not running.
    if (!taskActive || currentTask == placeholder || currentTask->ioUntil != 0)
        return;
    currentTask->blocked = true;
    tell(tickCount + 1, recorded::TaskBlocked{currentTask->id});
}

void ReferenceModel::editTask(int position, const TaskEdit& edit) {
    Task& task = *list[static_cast<std::size_t>(position)].task;
    // Copied before the first change, since the event needs the old and the new values.
    const recorded::Values before = valuesOf(task);
    if (!edit.name.empty())
        task.name = edit.name;
    task.priority = priorityOf(edit.priority);
    task.opCount = edit.opCount;
    task.blocked = edit.blocked;
    // Unblocked by an edit, it is back from its I/O.
    if (!task.blocked)
        task.ioUntil = 0;
    tell(tickCount + 1, recorded::TaskEdited{task.id, position, before, valuesOf(task)});
}

void ReferenceModel::unblockTask(int position) {
    Task& task = *list[static_cast<std::size_t>(position)].task;
    if (!task.blocked)
        return;
    // Read before ioUntil is cleared, which is what tells an I/O from an interrupt.
    const bool wasIo = task.ioUntil != 0;
    task.blocked = false;
    task.ioUntil = 0;
    tell(tickCount + 1, recorded::TaskUnblocked{task.id, position, wasIo, true});
}

bool ReferenceModel::anyAwayOnIo() const {
    for (const Entry& entry : list) {
        if (entry.task->ioUntil != 0)
            return true;
    }
    return false;
}

// The first pass takes the highest priority among unblocked tasks, starting from the placeholder's
// -1, so 0 is enough to win. The strict comparison keeps the earlier of equals: with 3, 5, 5 the
// second entry is chosen. If nobody wins and no task is away on I/O, the second pass ignores
// blocking and unblocks its choice, without a TaskUnblocked event.
ReferenceModel::TaskPtr ReferenceModel::selectNextTask(bool& fellBack) {
    TaskPtr best = placeholder;
    for (const Entry& entry : list) {
        if (entry.task->priority > best->priority && !entry.task->blocked)
            best = entry.task;
    }
    fellBack = false;
    if (best->priority != -1)
        return best;
    // A task away on I/O comes back by itself: until then nothing runs.
    if (anyAwayOnIo())
        return placeholder;
    for (const Entry& entry : list) {
        if (entry.task->priority > best->priority)
            best = entry.task;
    }
    fellBack = best != placeholder;
    best->blocked = false;
    return best;
}

// Blocked tasks count too. While a blocked task of priority 5 is listed, a running one of priority
// 3 is selected afresh each tick.
bool ReferenceModel::hasGreaterTask() const {
    for (const Entry& entry : list) {
        if (entry.task->priority > currentTask->priority)
            return true;
    }
    return false;
}

void ReferenceModel::tick(const std::string& timeText) {
    const std::uint64_t tick = ++tickCount;

    // 0. The tasks whose last tick away on I/O was the one before are ready again.
    for (int i = 0; i < count(); ++i) {
        Task& task = *list[static_cast<std::size_t>(i)].task;
        // An I/O started in tick 4 with ioTicks 2 has ioUntil 6: the task is away in 5 and 6 and
        // back in 7, in time for that tick's selection.
        if (task.ioUntil != 0 && task.ioUntil < tick) {
            task.ioUntil = 0;
            task.blocked = false;
            tell(tick, recorded::TaskUnblocked{task.id, i, true, false});
        }
    }

    // 1. Selection.
    const bool selecting = !taskActive || hasGreaterTask();
    if (selecting) {
        const TaskPtr previous = currentTask;
        // Worked out before the selection, which replaces currentTask and may unblock a task. Only
        // a task that could still have acted counts as preempted.
        const bool previousRuns = taskActive && !turnEnds(*previous, positionOfTask(previous));
        bool fellBack = false;
        currentTask = selectNextTask(fellBack);
        taskActive = true;
        shownName = currentTask->name;
        // The shown values are taken at selection only, so an edit during the turn does not reach
        // them.
        shownRemaining = std::clamp<int>(currentTask->opCount, 0, 1000000);
        shownPriority = std::clamp<int>(currentTask->priority, 0, 1000);
        if (currentTask != placeholder) {
            SelectionKind reason = SelectionKind::Chosen;
            std::uint64_t preempted = 0;
            if (fellBack) {
                reason = SelectionKind::Fallback;
            } else if (previousRuns && previous != currentTask) {
                reason = SelectionKind::Preemption;
                preempted = previous->id;
            }
            tell(tick, recorded::TaskSelected{currentTask->id, positionOfTask(currentTask), reason,
                                              preempted});
        }
    }

    // 2. Every listed task's row.
    writeToTable(timeText);

    // 3. and 4. The end of the turn.
    Task& current = *currentTask;
    const int p = positionOfTask(currentTask);
    const std::uint64_t currentId = current.id;
    if (turnEnds(current, p)) {
        IdleReason idle = IdleReason::CurrentBlocked;
        // A blocked task is not removed even with no actions left; it stays listed.
        if (p >= 0 && !current.blocked) {
            // Priority below 1 outranks the other reasons. A task whose last action was in the
            // tick before is Finished, unless this tick made a selection, which makes it
            // NoActions.
            RemovalReason reason = RemovalReason::Finished;
            if (current.priority < 1)
                reason = RemovalReason::ZeroPriority;
            else if (selecting)
                reason = RemovalReason::NoActions;
            list.erase(list.begin() + p);
            resizeTable();
            tell(tick, recorded::TaskRemoved{currentId, p, reason, selecting});
            idle = IdleReason::RemovalTick;
        } else if (currentTask == placeholder) {
            idle = list.empty()    ? IdleReason::EmptyList
                   : anyAwayOnIo() ? IdleReason::AwaitingIo
                                   : IdleReason::NegativePriorities;
        } else if (p == -1) {
            idle = IdleReason::CurrentRemoved;
        } else if (current.ioUntil != 0) {
            idle = IdleReason::CurrentInIo;
        }
        // Ending the turn makes the next tick select, so a removal or a block costs this tick.
        taskActive = false;
        tell(tick, recorded::IdleTick{idle, currentId});
        return;
    }

    // 5. One action, counted on the shown value.
    shownRemaining = std::clamp(shownRemaining - 1, 0, 1000000);
    // Overwrites an action count edited during the turn: with 4 shown and an edit to 10, this
    // action leaves 3.
    current.opCount = shownRemaining;
    // No I/O follows the last action.
    const bool startsIo =
        current.ioEvery > 0 && current.opCount > 0 && ++current.actionsSinceIo >= current.ioEvery;
    // With ioEvery 2 and 5 actions, I/O starts after the second and the fourth; the fifth leaves 0
    // and starts none. The turn stays active, so the next tick still finds this task current, but
    // blocked.
    if (startsIo) {
        current.actionsSinceIo = 0;
        current.blocked = true;
        current.ioUntil = tick + static_cast<std::uint64_t>(current.ioTicks);
    }
    tell(tick, recorded::ActionDone{currentId, shownRemaining, startsIo});
}
