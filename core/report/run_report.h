// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed record of a run without a window: the journal, one line per entry with its
// time, then the statistics. Text lines up columns for reading; CSV (RFC 4180, one header
// line) is one long table for spreadsheets. Nothing depends on the locale or the clock, so
// the same run gives the same bytes everywhere.

#include "core/record/run_journal.h"
#include "core/record/run_statistics.h"
#include "core/run/run_end.h"

#include <cstdint>
#include <string>

enum class ReportFormat : std::uint8_t { Text, Csv };

class RunReport {
public:
    RunReport(ReportFormat format, std::string title);

    // Before the first entry.
    std::string header() const;
    // The entries the journal gained since the last call; call it at least once every
    // journal bound's worth of ticks, before old entries are dropped.
    std::string newEntries(const RunJournal& journal);
    // After the last entry. `ticks` is the number of ticks run.
    std::string statistics(const RunStatistics& statistics, RunEnd end, std::uint64_t ticks) const;

private:
    ReportFormat format_;
    std::string title_;
    // Entries printed so far, counted from the first of the run.
    std::uint64_t printed_ = 0;
};
