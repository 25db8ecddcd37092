// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_list.h"

#include "core/text/case_fold.h"

#include <algorithm>
#include <stdexcept>

// Keeps the tasks, their scan keys and, once a lookup by text has asked for them, their
// case-folded texts in parallel vectors, so that one position means the same entry in each. An
// append gets its memory and folds its text before observers hear of it, so a failure leaves the
// entries as they were. Code that changes a listed task has to have its key rebuilt afterwards,
// since scans read the key and not the task.
void TaskList::throwNoEntry() {
    throw std::out_of_range("no task list entry at this position");
}

TaskList::ScanKey TaskList::keyAt(std::size_t position) const noexcept {
    const TTask& task = *tasks_[position];
    // Renamed means another block, not other letters: a task renamed from A to B and back to A
    // still counts as renamed.
    return {task.priority, task.blocked, !tasks_[position].isFirstName(task.name)};
}

void TaskList::reserveOneMore() {
    const std::size_t needed = tasks_.size() + 1;
    // Doubling is spelt out because asking for just one more could move the whole list at each
    // append. With 8 entries in a full vector, max(9, 16) reserves 16.
    if (tasks_.capacity() < needed)
        tasks_.reserve(std::max(needed, 2 * tasks_.size()));
    if (keys_.capacity() < needed)
        keys_.reserve(tasks_.capacity());
    if (folded_ && folds_.capacity() < needed)
        folds_.reserve(tasks_.capacity());
}

int TaskList::append(TaskRef task) {
    const int position = count();
    reserveOneMore();
    std::string fold = folded_ ? foldCase(task.firstText()) : std::string();
    // Nothing below can fail.
    observers_.notify([&](TaskListObserver& o) { o.entryAboutToBeAppended(position); });
    tasks_.push_back(std::move(task));
    keys_.push_back(keyAt(static_cast<std::size_t>(position)));
    if (folded_)
        folds_.push_back(std::move(fold));
    observers_.notify([&](TaskListObserver& o) { o.entryAppended(position); });
    return position;
}

void TaskList::removeAt(int position) {
    checked(position);
    observers_.notify([&](TaskListObserver& o) { o.entryAboutToBeRemoved(position); });
    tasks_.erase(tasks_.begin() + position);
    keys_.erase(keys_.begin() + position);
    if (folded_)
        folds_.erase(folds_.begin() + position);
    observers_.notify([&](TaskListObserver& o) { o.entryRemoved(position); });
}

void TaskList::taskChanged(int position) {
    keys_[checked(position)] = keyAt(checked(position));
}

int TaskList::positionOfTask(const TTask* task) const noexcept {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].get() == task)
            return static_cast<int>(i);
    }
    return -1;
}

int TaskList::positionOfId(std::uint64_t id) const noexcept {
    const auto found = std::lower_bound(
        tasks_.begin(), tasks_.end(), id,
        [](const TaskRef& task, std::uint64_t wanted) { return task->id < wanted; });
    if (found == tasks_.end() || (*found)->id != id)
        return -1;
    return static_cast<int>(found - tasks_.begin());
}

void TaskList::makeFolds() const {
    if (folded_)
        return;
    // The folds are built aside, so that running out of memory halfway leaves folded_ false and
    // the next lookup starts afresh.
    std::vector<std::string> folds;
    folds.reserve(tasks_.capacity());
    for (const TaskRef& task : tasks_)
        folds.push_back(foldCase(task.firstText()));
    folds_ = std::move(folds);
    folded_ = true;
}

int TaskList::positionOfText(std::string_view text) const {
    makeFolds();
    const std::string folded = foldCase(text);
    for (std::size_t i = 0; i < folds_.size(); ++i) {
        if (folds_[i] == folded)
            return static_cast<int>(i);
    }
    return -1;
}

int TaskList::positionOfPrefix(std::string_view prefix) const {
    makeFolds();
    const std::string folded = foldCase(prefix);
    for (std::size_t i = 0; i < folds_.size(); ++i) {
        if (folds_[i].starts_with(folded))
            return static_cast<int>(i);
    }
    return -1;
}
