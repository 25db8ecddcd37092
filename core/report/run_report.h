// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed record of a run: the journal, one line per entry with its time, then the
// figures. Text lines up columns for reading; CSV (RFC 4180, lines ending in CRLF, one header
// line) is one long table for spreadsheets, the one CSV file of a run that the window saves
// too. Nothing depends on the locale or the clock, so
// the same run gives the same bytes everywhere.

#include "core/figures/figure_table.h"
#include "core/model/tick_model.h"
#include "core/record/run_journal.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

enum class ReportFormat : std::uint8_t { Text, Csv };

class RunReport {
public:
    RunReport(ReportFormat format, std::string title);

    // Before the first entry.
    std::string header() const;
    // The entries the journal gained since the last call, at most `most` of them (the others
    // wait for the next calls); call it at least once every journal bound's worth of ticks,
    // before old entries are dropped.
    std::string newEntries(const RunJournal& journal,
                           std::uint64_t most = std::numeric_limits<std::uint64_t>::max());
    // The same, appended to `out`: a writer that empties one buffer between the calls prints
    // a journal of any length without allocating.
    void appendNewEntries(const RunJournal& journal, std::uint64_t most, std::string& out);
    // After the last entry: the figures of the run as the tick model counts them.
    std::string statistics(const FigureTable& figures, TickModel model) const;
    // The same, handed to `write` in pieces as the rows are made; stops at the first piece
    // `write` refuses, and gives false then.
    bool writeStatistics(const FigureRows& figures, TickModel model,
                         const std::function<bool(std::string_view)>& write) const;

private:
    ReportFormat format_;
    std::string title_;
    // Entries printed so far, counted from the first of the run.
    std::uint64_t printed_ = 0;
};
