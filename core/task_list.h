#pragma once
// The launched tasks in the order they were added. Each entry keeps the text the task
// was added under; renaming the task later does not change it.

#include "shared_text.h"
#include "task.h"

#include <span>
#include <string_view>
#include <vector>

// Told of every change, so that a view can follow the list entry by entry.
class TaskListObserver {
public:
    virtual void entryAboutToBeAppended(int position) = 0;
    virtual void entryAppended(int position) = 0;
    virtual void entryAboutToBeRemoved(int position) = 0;
    virtual void entryRemoved(int position) = 0;

protected:
    ~TaskListObserver() = default;
};

class TaskList {
public:
    struct Entry {
        SharedText text;
        TaskRef task;
    };

    int count() const noexcept { return static_cast<int>(entries_.size()); }
    int append(std::string_view text, TaskRef task);
    void removeAt(int position);
    const TaskRef& taskAt(int position) const { return entryAt(position).task; }
    std::string_view textAt(int position) const { return entryAt(position).text.text(); }
    // The entry text shared with the table rows that show it.
    const SharedText& sharedTextAt(int position) const { return entryAt(position).text; }

    int positionOfTask(const TTask* task) const noexcept;
    int positionOfTask(const TaskRef& task) const noexcept { return positionOfTask(task.get()); }
    int positionOfText(std::string_view text) const;
    // The first entry whose text begins with `prefix`, letter case ignored; -1 if none.
    int positionOfPrefix(std::string_view prefix) const;

    void setObserver(TaskListObserver* observer) noexcept { observer_ = observer; }

    // Every entry in list order, for a loop that reads them all; valid until the next change.
    std::span<const Entry> entries() const noexcept { return entries_; }

private:
    // Inline, as a tick reads every entry; the throw stays out of line.
    const Entry& entryAt(int position) const {
        if (position < 0 || position >= count())
            throwNoEntry();
        return entries_[static_cast<std::size_t>(position)];
    }
    [[noreturn]] static void throwNoEntry();

    std::vector<Entry> entries_;
    // The case fold of each entry's text, by position. Kept out of the entries, which a tick
    // reads one after another, as only the lookups by text read the folds.
    std::vector<FoldedText> folds_;
    TaskListObserver* observer_ = nullptr;
};
