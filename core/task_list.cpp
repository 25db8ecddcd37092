#include "task_list.h"

#include "case_fold.h"

#include <stdexcept>

int TaskList::append(std::string_view text, TaskRef task) {
    const int position = count();
    Entry entry{SharedText::makeWithFold(text), std::move(task)};
    if (observer_)
        observer_->entryAboutToBeAppended(position);
    entries_.push_back(std::move(entry));
    if (observer_)
        observer_->entryAppended(position);
    return position;
}

void TaskList::removeAt(int position) {
    entryAt(position);
    if (observer_)
        observer_->entryAboutToBeRemoved(position);
    entries_.erase(entries_.begin() + position);
    if (observer_)
        observer_->entryRemoved(position);
}

void TaskList::throwNoEntry() {
    throw std::out_of_range("no task list entry at this position");
}

int TaskList::positionOfTask(const TTask* task) const noexcept {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].task.get() == task)
            return static_cast<int>(i);
    }
    return -1;
}

int TaskList::positionOfText(std::string_view text) const {
    const std::string folded = foldCase(text);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].text.folded() == folded)
            return static_cast<int>(i);
    }
    return -1;
}

int TaskList::positionOfPrefix(std::string_view prefix) const {
    const std::string folded = foldCase(prefix);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].text.folded().starts_with(folded))
            return static_cast<int>(i);
    }
    return -1;
}
