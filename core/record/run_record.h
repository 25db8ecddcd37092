// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole record of a run in one observer: the history for the timeline, the statistics
// and the journal, told of every event in that order. The window and a run without a window
// attach one of these to their scheduler.

#include "core/record/run_history.h"
#include "core/record/run_journal.h"
#include "core/record/run_statistics.h"

#include <cstdint>
#include <string>

class RunRecord final : public SchedulerObserver {
public:
    explicit RunRecord(JournalClock clock = wallClockAt, std::string timeSeparator = ":",
                       std::uint64_t bound = RunHistory::defaultBound);

    void schedulerEvent(const SchedulerEvent& event) override;

    // From now on the history is left empty: only the timeline reads it, and for a million
    // tasks it is the largest part of the record.
    void keepNoHistory() noexcept { keepsHistory_ = false; }
    // From now on the statistics are left empty, for a run that prints only the textbook's.
    void keepNoStatistics() noexcept { keepsStatistics_ = false; }

    // The user actions from now on come from an exercise script (history marks and journal
    // lines say so), until set back to false.
    void setScripted(bool scripted) noexcept;
    bool scripted() const noexcept { return history_.scripted(); }

    // The journal's lines that no scheduler event tells (run_journal.h).
    void noteScript(JournalKind kind, std::uint64_t tick, const std::string& name) {
        journal_.noteScript(kind, tick, name);
    }
    void noteRunOver() { journal_.noteRunOver(); }

    // Forgets the run, for a new exercise.
    void clear();
    // Room for `tasks` more tasks, about to be added: a million tasks loaded at once are
    // recorded without copying the records of the first half as they grow.
    void reserve(std::size_t tasks);

    const RunHistory& history() const noexcept { return history_; }
    const RunStatistics& statistics() const noexcept { return statistics_; }
    const RunJournal& journal() const noexcept { return journal_; }

private:
    RunHistory history_;
    RunStatistics statistics_;
    RunJournal journal_;
    bool keepsHistory_ = true;
    bool keepsStatistics_ = true;
};
