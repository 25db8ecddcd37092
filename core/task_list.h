#pragma once
// The launched tasks in the order they were added. Each entry keeps the text the task
// was added under; renaming the task later does not change it.

#include "shared_text.h"
#include "task.h"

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
    int count() const noexcept { return static_cast<int>(entries_.size()); }
    int append(std::string_view text, TaskRef task);
    void removeAt(int position);
    const TaskRef& taskAt(int position) const;
    std::string_view textAt(int position) const;
    // The entry text shared with the table rows that show it.
    const SharedText& sharedTextAt(int position) const;

    int positionOfTask(const TTask* task) const noexcept;
    int positionOfTask(const TaskRef& task) const noexcept { return positionOfTask(task.get()); }
    int positionOfText(std::string_view text) const;
    // The first entry whose text begins with `prefix`, letter case ignored; -1 if none.
    int positionOfPrefix(std::string_view prefix) const;

    void setObserver(TaskListObserver* observer) noexcept { observer_ = observer; }

private:
    struct Entry {
        SharedText text;
        TaskRef task;
    };
    const Entry& entryAt(int position) const;

    std::vector<Entry> entries_;
    TaskListObserver* observer_ = nullptr;
};
