#include "task_scheduler.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

const char* const headerTexts[StatusTable::columnCount] = {"Имя", "Приоритет", "Статус", "Время"};

// How many entries ahead a tick asks for a task, and half as many for its name's
// characters, which can only be found once the task is at hand.
constexpr std::size_t prefetchDistance = 32;

} // namespace

TaskScheduler::TaskScheduler(LocalClock clock, std::string timeSeparator)
    : placeholder_(makeTask({}, 0, -1)), clock_(std::move(clock)),
      timeSeparator_(std::move(timeSeparator)) {}

void TaskScheduler::setShownPriority(std::int64_t value) noexcept {
    shownPriority_ = static_cast<int>(std::clamp<std::int64_t>(value, 0, maxShownPriority));
}

void TaskScheduler::setShownRemaining(std::int64_t value) noexcept {
    shownRemaining_ = static_cast<int>(std::clamp<std::int64_t>(value, 0, maxShownRemaining));
}

TaskRef TaskScheduler::selectNextTask() {
    const TaskRef* best = &placeholder_;
    const int count = taskList_.count();
    for (int i = 0; i < count; ++i) {
        const TaskRef& task = taskList_.taskAt(i);
        if (task->priority > (*best)->priority && !task->blocked)
            best = &task;
    }
    if ((*best)->priority == -1) {
        // Every listed task is blocked: the most urgent of them is let run again.
        for (int i = 0; i < count; ++i) {
            const TaskRef& task = taskList_.taskAt(i);
            if (task->priority > (*best)->priority)
                best = &task;
        }
    }
    TaskRef chosen = *best;
    chosen->blocked = false;
    return chosen;
}

bool TaskScheduler::hasGreaterTask() const {
    if (!currentTask_)
        return false;
    const std::int16_t current = currentTask_->priority;
    const int count = taskList_.count();
    for (int i = 0; i < count; ++i) {
        if (taskList_.taskAt(i)->priority > current)
            return true;
    }
    return false;
}

int TaskScheduler::positionOfCurrentTask() const noexcept {
    const int hint = currentPositionHint_;
    if (hint >= 0 && hint < taskList_.count() && taskList_.taskAt(hint) == currentTask_)
        return hint;
    currentPositionHint_ = taskList_.positionOfTask(currentTask_);
    return currentPositionHint_;
}

void TaskScheduler::tick() {
    // While a task runs, the search for a greater one writes the rows on its way, so that
    // a tick reads the list once; only a selection has them written again.
    StatusTable::TimeSlot time = 0;
    if (!taskActive_ || writeToTableUnlessGreater(time)) {
        currentTask_ = selectNextTask();
        taskActive_ = true;
        shownName_ = currentTask_->name;
        ++selectionCount_;
        setShownRemaining(currentTask_->opCount);
        setShownPriority(currentTask_->priority);
        writeRows(time);
    }

    TTask& current = *currentTask_;
    const int position = positionOfCurrentTask();
    if (position < 0 || current.priority < 1 || current.opCount < 1 || current.blocked) {
        if (position >= 0 && !current.blocked)
            removeTask(position);
        taskActive_ = false;
        return;
    }
    setShownRemaining(std::int64_t{shownRemaining_} - 1);
    current.opCount = shownRemaining_;
}

void TaskScheduler::blockCurrent() noexcept {
    if (taskActive_ && currentTask_)
        currentTask_->blocked = true;
}

TaskRef TaskScheduler::addTask(std::string_view name, std::int32_t opCount, std::int64_t priority) {
    if (name.empty())
        return nullptr;
    TaskRef task = makeTask(std::string(name), opCount, priority);
    taskList_.append(name, task);
    appendTaskRow(task);
    return task;
}

void TaskScheduler::removeTask(int position) {
    taskList_.removeAt(position);
    resizeTable();
}

void TaskScheduler::editTask(int position, const TaskEdit& edit) {
    TTask& task = *taskList_.taskAt(position);
    if (!edit.name.empty())
        task.name = edit.name;
    task.priority = clampPriority(edit.priority);
    task.opCount = edit.opCount;
    task.blocked = edit.blocked;
}

TaskStatus TaskScheduler::statusOf(const TTask& task) const noexcept {
    return statusOf(task, currentTask_.get());
}

TaskStatus TaskScheduler::statusOf(const TTask& task, const TTask* running) noexcept {
    if (&task == running)
        return TaskStatus::Running;
    return task.blocked ? TaskStatus::Waiting : TaskStatus::Ready;
}

void TaskScheduler::writeHeader() {
    for (int column = 0; column < StatusTable::columnCount; ++column)
        table_.setCell(column, 0, headerTexts[column]);
}

void TaskScheduler::resizeTable() {
    table_.setRowCount(taskList_.count() + 1);
}

void TaskScheduler::appendTaskRow(const TaskRef& task) {
    const int row = table_.rowCount();
    table_.setRowCount(row + 1);
    // The task was usually appended just now; its row then shares the entry's text.
    const int last = taskList_.count() - 1;
    const SharedText entryText =
        (last >= 0 && taskList_.taskAt(last) == task) ? taskList_.sharedTextAt(last) : SharedText();
    table_.writeTaskRow(row, entryText, task->name, task->priority, statusOf(*task));
    table_.rowsWritten(row, row);
}

void TaskScheduler::writeEntryRow(int position, StatusTable::TimeSlot time) {
    const TTask& task = *taskList_.taskAt(position);
    const SharedText& entryText = taskList_.sharedTextAt(position);
    table_.writeTaskRow(position + 1, entryText, task.name, task.priority, statusOf(task), time);
}

void TaskScheduler::writeTaskToTable(const TaskRef& task, std::string_view timeText) {
    const int position = taskList_.positionOfTask(task);
    if (position < 0 || position + 1 >= table_.rowCount())
        return;
    writeEntryRow(position, table_.timeSlot(timeText));
    table_.rowsWritten(position + 1, position + 1);
}

void TaskScheduler::writeToTable() {
    writeRows(0);
}

StatusTable::TimeSlot TaskScheduler::takeTime() {
    return table_.timeSlot(formatTime(clock_(), timeSeparator_));
}

int TaskScheduler::writtenRowCount() const noexcept {
    // Rows follow list positions, so a task whose name matches another entry, or no
    // entry at all after a rename, still lands in its own row and never on the headers.
    return std::min(taskList_.count(), table_.rowCount() - 1);
}

void TaskScheduler::writeRows(StatusTable::TimeSlot time) {
    const int rows = writtenRowCount();
    if (rows <= 0)
        return;
    if (time == 0)
        time = takeTime();
    for (int position = 0; position < rows; ++position)
        writeEntryRow(position, time);
    table_.rowsWritten(1, rows);
}

bool TaskScheduler::writeToTableUnlessGreater(StatusTable::TimeSlot& time) {
    if (!currentTask_) {
        writeRows(0);
        return false;
    }
    const std::int16_t current = currentTask_->priority;
    const int count = taskList_.count();
    const int rows = writtenRowCount();
    if (rows > 0)
        time = takeTime();
    const StatusTable::TimeSlot slot = time;
    const std::span<const TaskList::Entry> entries = taskList_.entries();
    const TTask* const running = currentTask_.get();
    const std::size_t last = entries.size() - 1;
    for (int position = 0; position < rows; ++position) {
        // Written out here: a function of nothing but prefetches counts as pure, and its
        // calls are dropped. Near the end the last entry is fetched again, which is harmless.
        const std::size_t at = static_cast<std::size_t>(position);
        const TaskList::Entry& far = entries[std::min(at + prefetchDistance, last)];
        __builtin_prefetch(&far.task->name);
        __builtin_prefetch(&far.task->blocked);
        far.text.prefetch();
        __builtin_prefetch(entries[std::min(at + prefetchDistance / 2, last)].task->name.data());

        const TaskList::Entry& entry = entries[at];
        const TTask& task = *entry.task;
        if (task.priority > current)
            return true;
        table_.writeTaskRow(position + 1, entry.text, task.name, task.priority,
                            statusOf(task, running), slot);
    }
    for (int position = std::max(rows, 0); position < count; ++position) {
        if (taskList_.taskAt(position)->priority > current)
            return true;
    }
    if (rows > 0)
        table_.rowsWritten(1, rows);
    return false;
}
