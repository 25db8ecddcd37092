/*
 * Holds entries, their scan keys and, once a lookup by text has needed them, their case folds in
 * parallel vectors, where one index means one entry. Appending and removing change them together
 * between two notices to the observers. Lookups scan from the front, so the first of several
 * matches wins, and -1 means none.
 */
#include "task_list.h"

#include "case_fold.h"

#include <algorithm>
#include <stdexcept>

void TaskList::throwNoEntry() {
    throw std::out_of_range("no task list entry at this position");
}

TaskList::ScanKey TaskList::keyOf(const Entry& entry) noexcept {
    return {entry.task->priority, entry.task->blocked, entry.task->name != entry.text};
}

// The other vectors take their capacity from entries_, so all of them grow at the same moments and
// a following push_back needs no allocation.
void TaskList::reserveOneMore() {
    const std::size_t needed = entries_.size() + 1;
    if (entries_.capacity() < needed)
        entries_.reserve(std::max(needed, 2 * entries_.size()));
    if (keys_.capacity() < needed)
        keys_.reserve(entries_.capacity());
    if (folded_ && folds_.capacity() < needed)
        folds_.reserve(entries_.capacity());
}

// Room, text and fold are all made before the first notice, so a failure leaves the vectors
// equally long and the observers untold.
int TaskList::append(std::string_view text, TaskRef task) {
    const int position = count();
    reserveOneMore();
    TaskName shared = *task->name == text ? task->name : makeName(text);
    Entry entry{std::move(shared), std::move(task)};
    std::string fold = folded_ ? foldCase(*entry.text) : std::string();
    // Nothing below can fail.
    observers_.notify([&](TaskListObserver& o) { o.entryAboutToBeAppended(position); });
    // The key has to be taken before the move, which leaves the entry's task null.
    keys_.push_back(keyOf(entry));
    entries_.push_back(std::move(entry));
    if (folded_)
        folds_.push_back(std::move(fold));
    observers_.notify([&](TaskListObserver& o) { o.entryAppended(position); });
    return position;
}

void TaskList::removeAt(int position) {
    // Called only for its range check, which throws before any observer hears of a removal.
    entryAt(position);
    observers_.notify([&](TaskListObserver& o) { o.entryAboutToBeRemoved(position); });
    entries_.erase(entries_.begin() + position);
    keys_.erase(keys_.begin() + position);
    if (folded_)
        folds_.erase(folds_.begin() + position);
    observers_.notify([&](TaskListObserver& o) { o.entryRemoved(position); });
}

void TaskList::taskChanged(int position) {
    // The right side of an assignment is evaluated first, so a bad position throws in entryAt
    // before keys_ is indexed.
    keys_[static_cast<std::size_t>(position)] = keyOf(entryAt(position));
}

int TaskList::positionOfTask(const TTask* task) const noexcept {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].task.get() == task)
            return static_cast<int>(i);
    }
    return -1;
}

void TaskList::makeFolds() const {
    if (folded_)
        return;
    // Built aside, so that a throw midway leaves folded_ false and the next lookup starts afresh.
    std::vector<std::string> folds;
    folds.reserve(entries_.capacity());
    for (const Entry& entry : entries_)
        folds.push_back(foldCase(*entry.text));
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

// An empty prefix matches the first entry, giving 0, or -1 when the list is empty.
int TaskList::positionOfPrefix(std::string_view prefix) const {
    makeFolds();
    const std::string folded = foldCase(prefix);
    for (std::size_t i = 0; i < folds_.size(); ++i) {
        if (folds_[i].starts_with(folded))
            return static_cast<int>(i);
    }
    return -1;
}
