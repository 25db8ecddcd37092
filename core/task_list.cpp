#include "task_list.h"

#include "case_fold.h"

#include <stdexcept>

int TaskList::append(std::string_view text, TaskRef task) {
    const int position = count();
    Entry entry{SharedText::make(text), std::move(task)};
    FoldedText fold = FoldedText::of(text);
    if (observer_)
        observer_->entryAboutToBeAppended(position);
    folds_.push_back(std::move(fold));
    try {
        entries_.push_back(std::move(entry));
    } catch (...) {
        folds_.pop_back();
        throw;
    }
    if (observer_)
        observer_->entryAppended(position);
    return position;
}

void TaskList::removeAt(int position) {
    entryAt(position);
    if (observer_)
        observer_->entryAboutToBeRemoved(position);
    entries_.erase(entries_.begin() + position);
    folds_.erase(folds_.begin() + position);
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
    for (std::size_t i = 0; i < folds_.size(); ++i) {
        if (folds_[i].text() == folded)
            return static_cast<int>(i);
    }
    return -1;
}

int TaskList::positionOfPrefix(std::string_view prefix) const {
    const std::string folded = foldCase(prefix);
    for (std::size_t i = 0; i < folds_.size(); ++i) {
        if (folds_[i].text().starts_with(folded))
            return static_cast<int>(i);
    }
    return -1;
}
