// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what a list, a table and a scheduler's event stream tell, in the order told: the
// list's and the table's calls as texts with the count the source had at the call ("list
// about to remove 1 of 3 (B)", "rows inserted 2..2 of 3"), the events as plain values.

#include "core/model/status_table.h"
#include "core/model/task_list.h"
#include "core/model/task_scheduler.h"
#include "recorded_event.h"

#include <string>
#include <vector>

class RecordingObserver final : public TaskListObserver,
                                public StatusTableObserver,
                                public SchedulerObserver {
public:
    enum class Sources { ListTableAndEvents, EventsOnly };
    explicit RecordingObserver(TaskScheduler& scheduler,
                               Sources sources = Sources::ListTableAndEvents);
    explicit RecordingObserver(const TaskList& list);
    explicit RecordingObserver(const StatusTable& table);
    ~RecordingObserver();
    RecordingObserver(const RecordingObserver&) = delete;
    RecordingObserver& operator=(const RecordingObserver&) = delete;

    // What was told since the last take.
    std::vector<std::string> takeCalls();
    std::vector<RecordedEvent> takeEvents();
    const std::vector<RecordedEvent>& events() const { return events_; }

    void entryAboutToBeAppended(int position) override;
    void entryAppended(int position) override;
    void entryAboutToBeRemoved(int position) override;
    void entryRemoved(int position) override;

    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved(int first, int last) override;
    void rowsChanged(int first, int last) override;

    void schedulerEvent(const SchedulerEvent& event) override;

private:
    void listCall(const std::string& what, int position);
    void rowsCall(const char* what, int first, int last);

    TaskScheduler* scheduler_ = nullptr;
    const TaskList* list_ = nullptr;
    const StatusTable* table_ = nullptr;
    std::vector<std::string> calls_;
    std::vector<RecordedEvent> events_;
};
