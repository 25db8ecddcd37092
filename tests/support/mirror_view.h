// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view of a scheduler's list and table that knows only what their observers are told, as
// the window's models do. It checks every call against the source as the call sees it (an
// announced change must be finished before the next one, ranges must lie inside) and, on
// request, that the texts it holds are the source's.

#include "core/model/status_table.h"
#include "core/model/task_list.h"
#include "status_words.h"

#include <sstream>
#include <string>
#include <vector>

class MirrorView final : public TaskListObserver, public StatusTableObserver {
public:
    MirrorView(const TaskList& list, const StatusTable& table);
    ~MirrorView();
    MirrorView(const MirrorView&) = delete;
    MirrorView& operator=(const MirrorView&) = delete;

    // What went wrong so far, empty if nothing; also checks that the view is up to date.
    std::string faults() const;
    // Whether a change was announced and not yet finished.
    bool changePending() const { return pending_ != Pending{}; }

    void entryAboutToBeAppended(int position) override;
    void entryAppended(int position) override;
    void entryAboutToBeRemoved(int position) override;
    void entryRemoved(int position) override;

    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved(int first, int last) override;
    void rowsChanged(int first, int last) override;

private:
    enum class Kind { None, Append, RemoveEntry, Insert, RemoveRows };
    struct Pending {
        Kind kind = Kind::None;
        int first = 0;
        int last = 0;

        bool operator==(const Pending&) const = default;
    };

    void fault(const std::string& what);
    void announce(Kind kind, int first, int last, bool valid);
    void finish(Kind kind, int first, int last, bool valid);

    const TaskList& list_;
    const StatusTable& table_;
    std::vector<std::string> texts_;
    std::vector<Row> rows_;
    Pending pending_;
    std::ostringstream faults_;
};
