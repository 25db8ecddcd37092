// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_scheduler.h"

#include "core/policies/preemptive_priority_policy.h"

#include <algorithm>
#include <span>

namespace {

const char* const headerTexts[StatusTable::columnCount] = {"Имя", "Приоритет", "Статус", "Время"};

} // namespace

TaskValues valuesOf(const TTask& task) {
    return {task.name, task.opCount, task.priority, task.blocked};
}

TaskScheduler::TaskScheduler(LocalClock clock, std::string timeSeparator)
    : table_(std::move(timeSeparator)), placeholder_(makeTask({}, 0, -1)),
      shownName_(placeholder_->name), clock_(std::move(clock)),
      policy_(std::make_unique<PreemptivePriorityPolicy>()) {}

void TaskScheduler::setShownPriority(std::int64_t value) noexcept {
    shownPriority_ = static_cast<int>(std::clamp<std::int64_t>(value, 0, maxShownPriority));
}

void TaskScheduler::setShownRemaining(std::int64_t value) noexcept {
    shownRemaining_ = static_cast<int>(std::clamp<std::int64_t>(value, 0, maxShownRemaining));
}

void TaskScheduler::tell(std::uint64_t tick, EventDetail detail) {
    const SchedulerEvent event{tick, std::move(detail)};
    observers_.notify([&](SchedulerObserver& observer) { observer.schedulerEvent(event); });
}

void TaskScheduler::setPolicy(std::unique_ptr<SchedulingPolicy> policy) {
    policy_ = policy ? std::move(policy) : std::make_unique<PreemptivePriorityPolicy>();
}

bool TaskScheduler::unblockChosen(int position) {
    if (position < 0 || !taskList_.scanKeys()[static_cast<std::size_t>(position)].blocked)
        return false;
    taskList_.taskToChange(position).blocked = false;
    taskList_.taskChanged(position);
    return true;
}

const TTask& TaskScheduler::selectNextTask() {
    const int position = highestPriorityPosition(taskList_);
    unblockChosen(position);
    return position < 0 ? *placeholder_ : taskList_.taskAt(position);
}

bool TaskScheduler::hasGreaterTask() const noexcept {
    if (!currentTask_)
        return false;
    const std::int16_t current = currentTask_->priority;
    for (const TaskList::ScanKey& key : taskList_.scanKeys()) {
        if (key.priority > current)
            return true;
    }
    return false;
}

int TaskScheduler::positionOfCurrentTask() const noexcept {
    if (!currentTask_)
        return -1;
    const int hint = currentPositionHint_;
    if (hint >= 0 && hint < taskList_.count() && taskList_.sharedTaskAt(hint) == currentTask_)
        return hint;
    currentPositionHint_ = taskList_.positionOfTask(currentTask_.get());
    return currentPositionHint_;
}

void TaskScheduler::select(std::uint64_t tick) {
    const TaskRef previous = currentTask_;
    // A task whose turn has ended but was not yet noticed is passed over, not preempted.
    const bool wasRunning =
        taskActive_ && previous && !turnEnds(*previous, positionOfCurrentTask());

    const int position = policy_->choose(*this);
    const bool fellBack = unblockChosen(position);
    currentTask_ = position < 0 ? placeholder_ : taskList_.sharedTaskAt(position);
    currentPositionHint_ = position;
    taskActive_ = true;
    shownName_ = currentTask_->name;
    ++selectionCount_;
    setShownRemaining(currentTask_->opCount);
    setShownPriority(currentTask_->priority);
    if (position < 0)
        return;

    SelectionReason reason = SelectionReason::HighestPriority;
    if (fellBack)
        reason = SelectionReason::Fallback;
    else if (wasRunning && previous != currentTask_)
        reason = SelectionReason::Preemption;
    tell(tick,
         event::TaskSelected{currentTask_.get(), position, reason,
                             reason == SelectionReason::Preemption ? previous.get() : nullptr});
}

bool TaskScheduler::turnEnds(const TTask& task, int position) noexcept {
    return position < 0 || task.priority < 1 || task.opCount < 1 || task.blocked;
}

void TaskScheduler::tick() {
    const std::uint64_t tick = tickCount_ + 1;
    // The clock is read before anything changes, so that a clock that fails leaves the
    // tick undone.
    LocalTime time;
    const bool writesRows = writtenRowCount() > 0;
    if (writesRows)
        time = clock_();
    tickCount_ = tick;
    if (tickModel_ == TickModel::Textbook) {
        textbookTick(tick, writesRows ? &time : nullptr);
        return;
    }

    const bool selecting = !taskActive_ || policy_->mustChooseAgain(*this);
    if (selecting)
        select(tick);

    if (writesRows)
        writeAllRows(time);

    TTask& current = *currentTask_;
    const int position = positionOfCurrentTask();
    if (turnEnds(current, position)) {
        IdleReason idle = IdleReason::CurrentBlocked;
        if (position >= 0 && !current.blocked) {
            const RemovalReason reason = current.priority < 1 ? RemovalReason::ZeroPriority
                                         : selecting          ? RemovalReason::NoActions
                                                              : RemovalReason::Finished;
            removeEntry(position, reason, selecting, tick);
            idle = IdleReason::RemovalTick;
        } else if (currentTask_ == placeholder_) {
            idle = taskList_.count() == 0 ? IdleReason::EmptyList : IdleReason::NegativePriorities;
        } else if (position < 0) {
            idle = IdleReason::CurrentRemoved;
        }
        taskActive_ = false;
        tell(tick, event::IdleTick{idle, currentTask_ == placeholder_ ? nullptr : &current});
        return;
    }
    setShownRemaining(std::int64_t{shownRemaining_} - 1);
    current.opCount = shownRemaining_;
    tell(tick, event::ActionDone{&current, shownRemaining_});
}

void TaskScheduler::blockCurrent() {
    if (!taskActive_ || !currentTask_ || currentTask_ == placeholder_)
        return;
    currentTask_->blocked = true;
    const int position = positionOfCurrentTask();
    if (position >= 0)
        taskList_.taskChanged(position);
    tell(tickCount_ + 1, event::TaskBlocked{currentTask_.get()});
}

const TTask* TaskScheduler::addTask(std::string_view name, std::int32_t opCount,
                                    std::int64_t priority) {
    if (name.empty())
        return nullptr;
    // Everything that can fail comes first, so that a failure adds neither entry nor row.
    TaskRef task = makeTask(name, opCount, priority);
    task->id = lastTaskId_ + 1;
    taskList_.reserveOneMore();
    if (tableKept_)
        table_.reserveOneMore();
    const TaskName& text = task->name;
    const int position = taskList_.append(*text, task);
    if (tableKept_)
        appendTaskRow(*task);
    lastTaskId_ = task->id;
    tell(tickCount_ + 1, event::TaskAdded{task.get(), position});
    return task.get();
}

void TaskScheduler::removeEntry(int position, RemovalReason reason, bool atSelection,
                                std::uint64_t tick) {
    const TaskRef task = taskList_.sharedTaskAt(position);
    taskList_.removeAt(position);
    resizeTable();
    rowsShiftedFrom_ = std::min(rowsShiftedFrom_, position);
    tell(tick, event::TaskRemoved{task.get(), position, reason, atSelection});
}

void TaskScheduler::removeTask(int position) {
    removeEntry(position, RemovalReason::ByUser, false, tickCount_ + 1);
}

void TaskScheduler::editTask(int position, const TaskEdit& edit) {
    TTask& task = taskList_.taskToChange(position);
    const bool renaming = !edit.name.empty() && edit.name != *task.name;
    TaskName name = renaming ? makeName(edit.name) : task.name;
    TaskValues before = valuesOf(task);
    task.name = std::move(name);
    task.priority = clampPriority(edit.priority);
    task.opCount = edit.opCount;
    task.blocked = edit.blocked;
    taskList_.taskChanged(position);
    tell(tickCount_ + 1, event::TaskEdited{&task, position, std::move(before), valuesOf(task)});
}

void TaskScheduler::clear() {
    // From the end, so that no entry moves and each goes in constant time.
    for (int position = taskList_.count() - 1; position >= 0; --position)
        taskList_.removeAt(position);
    resizeTable();
    currentTask_.reset();
    taskActive_ = false;
    shownName_ = placeholder_->name;
    // The shown name changes.
    ++selectionCount_;
    shownPriority_ = 0;
    shownRemaining_ = 0;
    tickCount_ = 0;
    lastTaskId_ = 0;
    rowsShiftedFrom_ = 0;
    currentPositionHint_ = -1;
    policy_->clear();
}

TaskStatus TaskScheduler::statusOf(const TTask& task) const noexcept {
    if (&task == currentTask_.get())
        return TaskStatus::Running;
    return task.blocked ? TaskStatus::Waiting : TaskStatus::Ready;
}

void TaskScheduler::writeHeader() {
    for (int column = 0; column < StatusTable::columnCount; ++column)
        table_.setCell(column, 0, headerTexts[column]);
}

void TaskScheduler::resizeTable() {
    if (tableKept_)
        table_.setRowCount(taskList_.count() + 1);
}

void TaskScheduler::appendTaskRow(const TTask& task) {
    const int row = table_.rowCount();
    table_.setRowCount(row + 1);
    table_.writeTaskRow(row, task.name, task.priority, statusOf(task), nullptr);
    table_.rowsWritten(row, row);
}

int TaskScheduler::writtenRowCount() const noexcept {
    return std::min(taskList_.count(), table_.rowCount() - 1);
}

void TaskScheduler::writeTaskToTable(const TTask& task, const LocalTime& time) {
    const int position = taskList_.positionOfTask(&task);
    if (position < 0 || position >= writtenRowCount())
        return;
    writeRows(position, position, time);
    table_.rowsWritten(position + 1, position + 1);
}

void TaskScheduler::writeToTable() {
    if (writtenRowCount() > 0)
        writeAllRows(clock_());
}

void TaskScheduler::writeAllRows(const LocalTime& time) {
    const int rows = writtenRowCount();
    writeRows(0, rows - 1, time);
    rowsShiftedFrom_ = taskList_.count();
    table_.rowsWritten(1, rows);
}

void TaskScheduler::writeRows(int first, int last, const LocalTime& time) {
    const std::span<StatusTable::TaskRow> rows = table_.taskRowsToWrite(first + 1, last + 1);
    const std::span<const TaskList::ScanKey> keys = taskList_.scanKeys();
    const int currentPosition = positionOfCurrentTask();
    for (int position = first; position <= last; ++position) {
        StatusTable::TaskRow& row = rows[static_cast<std::size_t>(position - first)];
        const TaskList::ScanKey key = keys[static_cast<std::size_t>(position)];
        // A task keeps the entry's text until it is renamed, so the task itself is read only
        // then; a row whose entry has not moved already shows that text.
        if (key.renamed) {
            assignIfDifferent(row.name, taskList_.taskAt(position).name);
        } else if (position >= rowsShiftedFrom_ || !row.name) {
            const TaskName& text = taskList_.sharedTextAt(position);
            if (row.name != text) {
                // Below an entry that left, a row is to show the name that the next row
                // shows: handing it up leaves its count alone, where a copy would write to
                // the count of every name below, scattered over the heap.
                TaskName* below = position < last
                                      ? &rows[static_cast<std::size_t>(position - first + 1)].name
                                      : nullptr;
                if (below && *below == text)
                    row.name = std::move(*below);
                else
                    row.name = text;
            }
        }
        const TaskStatus status = position == currentPosition ? TaskStatus::Running
                                  : key.blocked               ? TaskStatus::Waiting
                                                              : TaskStatus::Ready;
        assignIfDifferent(row.priority, key.priority);
        assignIfDifferent(row.status, status);
        assignIfDifferent(row.hasTime, true);
        assignIfDifferent(row.time, time);
    }
}
