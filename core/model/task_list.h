// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launched tasks in the order they were added. Each entry's text is the name its task
// was made with, which lies in the task's own block; renaming the task later does not change
// it.

#include "core/model/observer_list.h"
#include "core/model/task.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Told of every change, so that a view can follow the list entry by entry. "About to" comes
// only once the change can no longer fail.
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
    // What the scheduler's scans read of each listed task, kept beside the entries so that a
    // scan walks one short array instead of visiting every task.
    struct ScanKey {
        std::int16_t priority = 0;
        bool blocked = false;
        // The task's name is no longer the entry text it was added under.
        bool renamed = false;
    };

    int count() const noexcept { return static_cast<int>(tasks_.size()); }
    int append(TaskRef task);
    void removeAt(int position);

    const TTask& taskAt(int position) const { return *tasks_[checked(position)]; }
    std::string_view textAt(int position) const { return tasks_[checked(position)].firstText(); }
    TaskName sharedTextAt(int position) const { return tasks_[checked(position)].firstName(); }
    std::span<const ScanKey> scanKeys() const noexcept { return keys_; }
    std::span<const TaskRef> tasks() const noexcept { return tasks_; }

    int positionOfTask(const TTask* task) const noexcept;
    // Where the task numbered `id` stands, -1 if it is not listed. The scheduler's numbers
    // grow down the list, which the search relies on.
    int positionOfId(std::uint64_t id) const noexcept;
    int positionOfText(std::string_view text) const;
    // The first entry whose text begins with `prefix`, letter case ignored; -1 if none.
    int positionOfPrefix(std::string_view prefix) const;

    // The task itself, to change it; whoever changes it calls taskChanged() afterwards.
    TTask& taskToChange(int position) { return *tasks_[checked(position)]; }
    const TaskRef& sharedTaskAt(int position) const { return tasks_[checked(position)]; }
    void taskChanged(int position);

    // Room for one more entry, so that the next append cannot fail.
    void reserveOneMore();

    // Observing does not change the list, so a read-only list takes observers too.
    void addObserver(TaskListObserver& observer) const { observers_.add(observer); }
    void removeObserver(TaskListObserver& observer) const noexcept { observers_.remove(observer); }

private:
    std::size_t checked(int position) const {
        if (position < 0 || position >= count())
            throwNoEntry();
        return static_cast<std::size_t>(position);
    }
    [[noreturn]] static void throwNoEntry();
    ScanKey keyAt(std::size_t position) const noexcept;
    // The case folds, made at the first lookup by text and kept in step from then on.
    void makeFolds() const;

    // An entry is the task and its keys at one position of these; each scan reads only what
    // it needs, and a removal moves twelve bytes an entry.
    std::vector<TaskRef> tasks_;
    std::vector<ScanKey> keys_;
    mutable std::vector<std::string> folds_;
    mutable bool folded_ = false;
    mutable ObserverList<TaskListObserver> observers_;
};
