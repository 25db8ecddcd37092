// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_observer.h"

#include <utility>

// Registers with its sources and logs what they tell: list and table calls as lines of text in
// calls_, scheduler events as plain values in events_. The constructors differ in the sources they
// register with; pointers to the others stay null, which tells the destructor where to unregister.
// The sources must therefore outlive the observer. The two logs are separate, so the order between
// a call and an event is not kept.
RecordingObserver::RecordingObserver(TaskScheduler& scheduler, Sources sources)
    : scheduler_(&scheduler) {
    if (sources == Sources::ListTableAndEvents) {
        list_ = &scheduler.taskList();
        table_ = &scheduler.table();
        list_->addObserver(*this);
        table_->addObserver(*this);
    }
    scheduler_->addObserver(*this);
}

RecordingObserver::RecordingObserver(const TaskList& list) : list_(&list) {
    list_->addObserver(*this);
}

RecordingObserver::RecordingObserver(const StatusTable& table) : table_(&table) {
    table_->addObserver(*this);
}

RecordingObserver::~RecordingObserver() {
    if (scheduler_)
        scheduler_->removeObserver(*this);
    if (table_)
        table_->removeObserver(*this);
    if (list_)
        list_->removeObserver(*this);
}

// The exchange hands over the log and leaves an empty one, so each call is returned once.
std::vector<std::string> RecordingObserver::takeCalls() {
    return std::exchange(calls_, {});
}

std::vector<RecordedEvent> RecordingObserver::takeEvents() {
    return std::exchange(events_, {});
}

// The count is read during the call, so it shows whether the source had already changed: appending
// a third entry gives "about to append 2 of 2", then "appended 2 of 3".
void RecordingObserver::listCall(const std::string& what, int position) {
    calls_.push_back("list " + what + " " + std::to_string(position) + " of " +
                     std::to_string(list_->count()));
}

void RecordingObserver::rowsCall(const char* what, int first, int last) {
    calls_.push_back("rows " + std::string(what) + " " + std::to_string(first) + ".." +
                     std::to_string(last) + " of " + std::to_string(table_->rowCount()));
}

void RecordingObserver::entryAboutToBeAppended(int position) {
    listCall("about to append", position);
}

void RecordingObserver::entryAppended(int position) {
    listCall("appended", position);
}

void RecordingObserver::entryAboutToBeRemoved(int position) {
    // The entry is still there to be read.
    const bool listed = position >= 0 && position < list_->count();
    listCall("about to remove", position);
    // This extends the line listCall has just pushed, so it must come after that call. A position
    // outside the list gives "?" instead of reading a text.
    calls_.back() += " (" + std::string(listed ? list_->textAt(position) : "?") + ")";
}

void RecordingObserver::entryRemoved(int position) {
    listCall("removed", position);
}

void RecordingObserver::rowsAboutToBeInserted(int first, int last) {
    rowsCall("about to insert", first, last);
}

void RecordingObserver::rowsInserted(int first, int last) {
    rowsCall("inserted", first, last);
}

void RecordingObserver::rowsAboutToBeRemoved(int first, int last) {
    rowsCall("about to remove", first, last);
}

void RecordingObserver::rowsRemoved(int first, int last) {
    rowsCall("removed", first, last);
}

void RecordingObserver::rowsChanged(int first, int last) {
    rowsCall("changed", first, last);
}

void RecordingObserver::schedulerEvent(const SchedulerEvent& event) {
    events_.push_back(recordEvent(event));
}
