// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_scheduler.h"

#include "core/model/tick_rules.h"
#include "core/policies/preemptive_priority_policy.h"

#include <algorithm>
#include <functional>
#include <span>

// Runs the simulation tick by tick: the tick rules drive TickSteps, the policy proposes a list
// position, and select() makes the task there the current one. A change to a listed task has to
// reach the list's scan key and the policy, which is also given the keys from before the change,
// so these are read first. I/O is tracked by the tasks' own ioUntil, a count of those away and a
// heap of the ticks at which they return; the three must agree, though the heap may hold outdated
// entries. Observers are told last, and the status table catches up when its rows are written.
TaskValues valuesOf(const TTask& task) {
    return {task.name, task.opCount, task.priority, task.blocked};
}

// The placeholder, a nameless task that is never listed, stands as the current task when nothing
// can be chosen. The shown name is read from it, so placeholder_ has to be declared before
// shownName_.
TaskScheduler::TaskScheduler(LocalClock clock, std::string timeSeparator)
    : table_(std::move(timeSeparator)), placeholder_(makeTask({}, 0, -1)),
      shownName_(placeholder_->name), clock_(std::move(clock)),
      policy_(std::make_unique<PreemptivePriorityPolicy>()),
      tickRules_(&tickRulesOf(TickModel::Program)) {}

void TaskScheduler::setTickModel(TickModel model) noexcept {
    tickModel_ = model;
    tickRules_ = &tickRulesOf(model);
}

void TaskScheduler::setShownPriority(std::int64_t value) noexcept {
    // The value is clamped while still 64 bits wide, so the narrowing to int cannot wrap.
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
    // A new policy has heard of none of the tasks, so it is told of them in list order, as if they
    // were being added now.
    for (int position = 0; position < taskList_.count(); ++position)
        policy_->taskAdded(taskList_.taskAt(position));
}

// Returns true only if the task was blocked, which is how select() recognises a fall-back. I/O
// state is left alone: select() brings a blocked choice here only when no task is away.
bool TaskScheduler::unblockChosen(int position) {
    if (position < 0 || !taskList_.scanKeys()[static_cast<std::size_t>(position)].blocked)
        return false;
    TTask& task = taskList_.taskToChange(position);
    const TaskKeys before = keysOf(task);
    task.blocked = false;
    taskList_.taskChanged(position);
    policy_->taskChanged(task, before);
    return true;
}

const TTask& TaskScheduler::selectNextTask() {
    const int position = highestPriorityPosition(taskList_);
    unblockChosen(position);
    return position < 0 ? *placeholder_ : taskList_.taskAt(position);
}

bool TaskScheduler::hasGreaterTask() const noexcept {
    return currentTask_ && firstGreaterPosition(taskList_, currentTask_->priority) >= 0;
}

int TaskScheduler::positionOfCurrentTask() const noexcept {
    if (!currentTask_)
        return -1;
    const int hint = currentPositionHint_;
    // The remembered position is trusted only if the same task still stands there. If the current
    // task was at 3 and entry 1 leaves, position 3 holds another task or none, and the search
    // finds it at 2.
    if (hint >= 0 && hint < taskList_.count() && taskList_.sharedTaskAt(hint) == currentTask_)
        return hint;
    currentPositionHint_ = taskList_.positionOfTask(currentTask_.get());
    return currentPositionHint_;
}

Candidates TaskScheduler::candidates(std::uint64_t tick) const noexcept {
    Candidates view{taskList_};
    view.tick = tick;
    view.ioUnderWay = tasksInIo_ > 0;
    // Once endTurn() has cleared taskActive_, the view names no current task, so the policy has
    // none to continue with.
    if (taskActive_ && currentTask_ && currentTask_ != placeholder_) {
        view.current = currentTask_.get();
        view.currentPosition = positionOfCurrentTask();
        view.currentCanGoOn = turnEnd() == TurnEnd::None;
    }
    return view;
}

// The first reason that applies wins, and the order matters: a blocked task with no actions left
// ends as Blocked and so stays listed, because endTurn() removes a task only for ZeroPriority and
// NoActions.
TurnEnd TaskScheduler::turnEnd() const noexcept {
    if (!currentTask_ || currentTask_ == placeholder_)
        return TurnEnd::NoTask;
    if (positionOfCurrentTask() < 0)
        return TurnEnd::NotListed;
    if (currentTask_->blocked)
        return TurnEnd::Blocked;
    if (currentTask_->priority < 1)
        return TurnEnd::ZeroPriority;
    if (currentTask_->opCount < 1)
        return TurnEnd::NoActions;
    return TurnEnd::None;
}

void TaskScheduler::select(std::uint64_t tick) {
    const Candidates view = candidates(tick);
    // A task whose turn has ended but was not yet noticed is passed over, not taken over from.
    const TTask* running = view.running();
    Choice choice = policy_->choose(view);
    // A blocked choice is the fall-back, which would never be needed while a task is away on
    // I/O: it comes back by itself, so nothing runs until then.
    if (tasksInIo_ > 0 && choice.position >= 0 &&
        taskList_.scanKeys()[static_cast<std::size_t>(choice.position)].blocked)
        choice.position = -1;
    const int position = choice.position;
    const bool fellBack = unblockChosen(position);
    currentTask_ = position < 0 ? placeholder_ : taskList_.sharedTaskAt(position);
    currentPositionHint_ = position;
    taskActive_ = true;
    shownName_ = currentTask_->name;
    ++selectionCount_;
    // act() counts down from this shown value and writes the result back to the task, so it has to
    // be loaded at each selection.
    setShownRemaining(currentTask_->opCount);
    setShownPriority(currentTask_->priority);
    if (position < 0)
        return;

    SelectionKind kind = SelectionKind::Chosen;
    const TTask* tookOverFrom = nullptr;
    // A fall-back is reported as such even if another task was running. Otherwise, with A running,
    // choosing B is a preemption or a turn-over depending on the policy's reason, and choosing A
    // again is plain Chosen.
    if (fellBack) {
        kind = SelectionKind::Fallback;
        choice.reason = reason::Fallback{};
    } else if (running && running != currentTask_.get()) {
        kind = preempts(choice.reason) ? SelectionKind::Preemption : SelectionKind::TurnOver;
        tookOverFrom = running;
    }
    tell(tick,
         event::TaskSelected{currentTask_.get(), position, kind, tookOverFrom, choice.reason});
}

bool TaskScheduler::TickSteps::mustChooseAgain() {
    return scheduler_.policy_->mustChooseAgain(scheduler_.candidates(tick_));
}

void TaskScheduler::TickSteps::select() {
    scheduler_.select(tick_);
}

// Returns true only if the task also left the list; a blocked or unlisted one merely loses its
// turn. turnEnd() gives the two removing ends only for a listed task, so the position passed on is
// valid when `end` comes from there.
bool TaskScheduler::TickSteps::endTurn(TurnEnd end, bool atSelection) {
    TaskScheduler& s = scheduler_;
    s.taskActive_ = false;
    if (end != TurnEnd::ZeroPriority && end != TurnEnd::NoActions)
        return false;
    // The one place that says why a task leaves the list at a tick.
    const RemovalReason reason = end == TurnEnd::ZeroPriority ? RemovalReason::ZeroPriority
                                 : atSelection                ? RemovalReason::NoActions
                                                              : RemovalReason::Finished;
    s.removeEntry(s.positionOfCurrentTask(), reason, atSelection, tick_);
    return true;
}

void TaskScheduler::TickSteps::writeRows() {
    // time_ is null when tick() found no rows to write and so read no clock. The rows are counted
    // again because a removal during the tick may have taken the last one.
    if (time_ && scheduler_.writtenRowCount() > 0)
        scheduler_.writeAllRows(*time_);
}

void TaskScheduler::TickSteps::act() {
    TaskScheduler& s = scheduler_;
    TTask& current = *s.currentTask_;
    const TaskKeys before = keysOf(current);
    // At 3 shown, both the shown count and the task's own become 2; the clamp stops them at 0.
    s.setShownRemaining(std::int64_t{s.shownRemaining_} - 1);
    current.opCount = s.shownRemaining_;
    // No I/O follows the last action.
    const bool startsIo =
        current.io.every > 0 && current.opCount > 0 && ++current.actionsSinceIo >= current.io.every;
    // An I/O of 4 ticks begun at tick 10 lasts through 14, and the task is ready at 15. startIo()
    // does not tell the policy; the single call below reports both the new count and the block.
    if (startsIo)
        s.startIo(s.positionOfCurrentTask(), tick_ + static_cast<std::uint64_t>(current.io.ticks));
    s.policy_->taskChanged(current, before);
    s.tell(tick_, event::ActionDone{&current, s.shownRemaining_, startsIo});
}

void TaskScheduler::startIo(int position, std::uint64_t until) {
    TTask& task = taskList_.taskToChange(position);
    task.actionsSinceIo = 0;
    task.blocked = true;
    task.ioUntil = until;
    ++tasksInIo_;
    // The heap has the earliest return in front. It stores the id because positions shift when
    // entries leave, while ids do not.
    ioEnds_.emplace_back(task.ioUntil + 1, task.id);
    std::push_heap(ioEnds_.begin(), ioEnds_.end(), std::greater<>());
    taskList_.taskChanged(position);
}

void TaskScheduler::endIoBefore(std::uint64_t tick) {
    while (!ioEnds_.empty() && ioEnds_.front().first <= tick) {
        std::pop_heap(ioEnds_.begin(), ioEnds_.end(), std::greater<>());
        const auto [readyAt, id] = ioEnds_.back();
        ioEnds_.pop_back();
        const int position = taskList_.positionOfId(id);
        // Entries are not taken out of the heap when a task is removed or its I/O is cut short, so
        // outdated ones are dropped here. If a task due back at 15 is released early, its ioUntil
        // is 0, or 20 after a new I/O, and neither 1 nor 21 matches 15.
        if (position >= 0 && taskList_.taskAt(position).ioUntil + 1 == readyAt)
            unblock(position, false, tick);
    }
}

bool TaskScheduler::unblockTask(int position) {
    if (!taskList_.taskAt(position).blocked)
        return false;
    // Changes made between ticks are recorded under the coming tick, as the last counted one is
    // already over.
    unblock(position, true, tickCount_ + 1);
    return true;
}

void TaskScheduler::unblock(int position, bool early, std::uint64_t tick) {
    TTask& task = taskList_.taskToChange(position);
    const TaskKeys before = keysOf(task);
    const bool wasIo = task.inIo();
    // A task that was merely interrupted is not in tasksInIo_, so the count drops only for one
    // that was away.
    if (wasIo) {
        task.ioUntil = 0;
        --tasksInIo_;
    }
    task.blocked = false;
    taskList_.taskChanged(position);
    policy_->taskChanged(task, before);
    tell(tick, event::TaskUnblocked{&task, position, wasIo, early});
}

void TaskScheduler::TickSteps::idle(TurnEnd end, bool left) {
    TaskScheduler& s = scheduler_;
    IdleReason reason = IdleReason::CurrentBlocked;
    // A removal in this tick outweighs the other reasons. With no task to run, an empty list is
    // tested first, then tasks away on I/O; what remains is put down to priorities.
    if (left)
        reason = IdleReason::RemovalTick;
    else if (end == TurnEnd::NoTask)
        reason = s.taskList_.count() == 0 ? IdleReason::EmptyList
                 : s.tasksInIo_ > 0       ? IdleReason::AwaitingIo
                                          : IdleReason::NegativePriorities;
    else if (end == TurnEnd::NotListed)
        reason = IdleReason::CurrentRemoved;
    else if (end == TurnEnd::Blocked && s.currentTask_->inIo())
        reason = IdleReason::CurrentInIo;
    // The placeholder is not shown to observers: they get null instead.
    const TTask* task = end == TurnEnd::NoTask ? nullptr : s.currentTask_.get();
    s.tell(tick_, event::IdleTick{reason, task});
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
    // Returning tasks are made ready before the rules run, so that they can already be chosen in
    // this tick.
    if (!ioEnds_.empty())
        endIoBefore(tick);
    TickSteps steps(*this, tick, writesRows ? &time : nullptr);
    tickRules_->run(steps);
}

void TaskScheduler::blockCurrent() {
    // A task away on I/O is blocked already and comes back by itself, so it is left as it is.
    if (!taskActive_ || !currentTask_ || currentTask_ == placeholder_ || currentTask_->inIo())
        return;
    const TaskKeys before = keysOf(*currentTask_);
    currentTask_->blocked = true;
    const int position = positionOfCurrentTask();
    // The current task may have been removed from the list while its turn lasts. It is then still
    // marked and reported, but it has no scan key to refresh and the policy no longer knows it.
    if (position >= 0) {
        taskList_.taskChanged(position);
        policy_->taskChanged(*currentTask_, before);
    }
    tell(tickCount_ + 1, event::TaskBlocked{currentTask_.get()});
}

const TTask* TaskScheduler::addTask(std::string_view name, std::int32_t opCount,
                                    std::int64_t priority, IoBursts io, std::int32_t actionsSinceIo,
                                    std::uint64_t awayTicks) {
    if (name.empty())
        return nullptr;
    // Everything that can fail comes first, so that a failure adds neither entry nor row.
    TaskRef task = makeTask(name, opCount, priority);
    // lastTaskId_ moves on only after the append, so a failed add uses up no number. The ids must
    // keep rising down the list for positionOfId() to find them.
    task->id = lastTaskId_ + 1;
    task->io = io;
    task->actionsSinceIo = actionsSinceIo;
    taskList_.reserveOneMore();
    policy_->reserveOneMore();
    if (tableKept_)
        table_.reserveOneMore();
    if (awayTicks > 0)
        ioEnds_.reserve(ioEnds_.size() + 1);
    const int position = taskList_.append(task);
    // This comes before the row is written and the policy is told, so that both see the task as
    // blocked from the outset. At tick count 10 with 3 ticks away, it misses 11 to 13 and is ready
    // at 14.
    if (awayTicks > 0) {
        // Away from the next tick on, the actions since counted from its I/O's start.
        startIo(position, tickCount_ + awayTicks);
        // startIo() has just set the counter to 0, so the caller's value is put back.
        task->actionsSinceIo = actionsSinceIo;
    }
    if (tableKept_)
        appendTaskRow(*task);
    lastTaskId_ = task->id;
    policy_->taskAdded(*task);
    tell(tickCount_ + 1, event::TaskAdded{task.get(), position});
    return task.get();
}

void TaskScheduler::removeEntry(int position, RemovalReason reason, bool atSelection,
                                std::uint64_t tick) {
    // This holder keeps the task alive after the list lets go of it, for the policy and the
    // observers below.
    const TaskRef task = taskList_.sharedTaskAt(position);
    taskList_.removeAt(position);
    if (task->inIo())
        --tasksInIo_;
    policy_->taskRemoved(*task);
    resizeTable();
    // Names from this position down now stand one row too low. The lowest position counts:
    // removals at 5 and then 2 leave the mark at 2.
    rowsShiftedFrom_ = std::min(rowsShiftedFrom_, position);
    tell(tick, event::TaskRemoved{task.get(), position, reason, atSelection});
}

void TaskScheduler::removeTask(int position) {
    removeEntry(position, RemovalReason::ByUser, false, tickCount_ + 1);
}

void TaskScheduler::editTask(int position, const TaskEdit& edit) {
    TTask& task = taskList_.taskToChange(position);
    const bool renaming = !edit.name.empty() && edit.name != *task.name;
    // Making the name can fail, so it is done before any field changes. An empty or equal name
    // keeps the present block, and the entry does not become marked as renamed.
    TaskName name = renaming ? makeName(edit.name) : task.name;
    TaskValues before = valuesOf(task);
    task.name = std::move(name);
    task.priority = clampPriority(edit.priority);
    task.opCount = edit.opCount;
    task.blocked = edit.blocked;
    // Unblocking by an edit also ends the I/O; its heap entry stays behind until endIoBefore()
    // drops it.
    if (!task.blocked && task.inIo()) {
        task.ioUntil = 0;
        --tasksInIo_;
    }
    taskList_.taskChanged(position);
    policy_->taskChanged(task, {before.opCount, before.priority, before.blocked});
    tell(tickCount_ + 1, event::TaskEdited{&task, position, std::move(before), valuesOf(task)});
}

void TaskScheduler::clear() {
    // From the end, so that no entry moves and each goes in constant time.
    for (int position = taskList_.count() - 1; position >= 0; --position)
        taskList_.removeAt(position);
    resizeTable();
    currentTask_ = nullptr;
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
    // Ids and ticks start over, so an entry left here could match a new task with the same id and
    // wake it.
    ioEnds_.clear();
    tasksInIo_ = 0;
    policy_->clear();
}

TaskStatus TaskScheduler::statusOf(const TTask& task) const noexcept {
    // The current task shows as running even while blocked. writeRows() applies the same order and
    // has to stay in step with this.
    if (&task == currentTask_.get())
        return TaskStatus::Running;
    return task.blocked ? TaskStatus::Waiting : TaskStatus::Ready;
}

void TaskScheduler::writeHeader() {
    table_.writeHeader();
}

void TaskScheduler::resizeTable() {
    // The extra row is the header, so the task at position p has row p + 1.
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
    // The table may have fewer rows than there are tasks: 10 tasks and a header alone give 0. No
    // rows at all give -1, so callers test for more than 0.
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
    // Every written name is now in its place, so the mark goes past the last entry.
    // writeTaskToTable() leaves it alone, since the rows around its one row may still be shifted.
    rowsShiftedFrom_ = taskList_.count();
    table_.rowsWritten(1, rows);
}

void TaskScheduler::writeRows(int first, int last, const LocalTime& time) {
    const std::span<StatusTable::TaskRow> rows = table_.taskRowsToWrite(first + 1, last + 1);
    const std::span<const TaskList::ScanKey> keys = taskList_.scanKeys();
    const std::span<const TaskRef> tasks = taskList_.tasks();
    const int currentPosition = positionOfCurrentTask();
    const int shiftedFrom = rowsShiftedFrom_;
    for (int position = first; position <= last; ++position) {
        StatusTable::TaskRow& row = rows[static_cast<std::size_t>(position - first)];
        const TaskList::ScanKey key = keys[static_cast<std::size_t>(position)];
        // A task keeps the entry's text until it is renamed, so the task itself is read only
        // then; a row whose entry has not moved already shows that text.
        if (key.renamed) {
            assignIfDifferent(row.name, taskList_.taskAt(position).name);
        } else if (position >= shiftedFrom || !row.name) {
            // With rows A, B, C and the list now B, C, D, the first row swaps with the second to
            // give B, A, C, the next swap gives B, C, A, and the last row takes D afresh. The
            // unwanted name travels down, which works because the rows below the mark are checked
            // too.
            const TaskRef& task = tasks[static_cast<std::size_t>(position)];
            if (!task.isFirstName(row.name)) {
                // Below an entry that left, a row is to show the name that the next row
                // shows: swapping the two leaves every count alone, where a copy or a move
                // would write to the counts of the names below, scattered over the heap.
                // The next row is written next, whatever it was given.
                TaskName* below = position < last
                                      ? &rows[static_cast<std::size_t>(position - first + 1)].name
                                      : nullptr;
                if (below && task.isFirstName(*below))
                    row.name.swap(*below);
                else
                    row.name = task.firstName();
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
