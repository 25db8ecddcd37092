// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/run_record.h"

#include <utility>

// One bound limits both history and journal; the statistics are given none.
RunRecord::RunRecord(JournalClock clock, std::string timeSeparator, std::uint64_t bound)
    : history_(bound), journal_(std::move(clock), std::move(timeSeparator), bound) {}

void RunRecord::schedulerEvent(const SchedulerEvent& event) {
    if (keepsHistory_)
        history_.schedulerEvent(event);
    if (keepsStatistics_)
        statistics_.schedulerEvent(event);
    journal_.schedulerEvent(event);
}

void RunRecord::setScripted(bool scripted) noexcept {
    // Set even when no history is kept, because scripted() reads the flag back from here.
    history_.setScripted(scripted);
    journal_.setScripted(scripted);
}

void RunRecord::reserve(std::size_t tasks) {
    if (keepsStatistics_)
        statistics_.reserve(tasks);
    journal_.reserve(tasks);
}

// Clears parts that are switched off too; both keep flags stay as set for the next run.
void RunRecord::clear() {
    history_.clear();
    statistics_.clear();
    journal_.clear();
}
