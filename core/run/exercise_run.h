// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the program, assembled in one place: the scheduler with its policy and tick
// model, the record of what happened, the textbook's figures where ticks are counted as
// textbooks do, and the runner that plays an exercise's events before each tick. The window,
// the run without a window and the comparison each hold one, so that they run alike.

#include "core/exercise/exercise_runner.h"
#include "core/figures/figure_table.h"
#include "core/model/task_scheduler.h"
#include "core/record/run_journal.h"
#include "core/record/run_record.h"
#include "core/record/textbook_figures.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct RunSetup {
    // The time of day of a tick; the window reads the clock, a run without one counts ticks.
    JournalClock clock = wallClockAt;
    std::string timeSeparator = ":";
    // Null for the program's own rule.
    std::unique_ptr<SchedulingPolicy> policy;
    TickModel model = TickModel::Program;
    // The status table, rewritten at every tick, only for a window that shows it.
    bool statusTable = true;
    // The journal, the history and the statistics; a comparison needs none of them.
    bool record = true;
    // The record's history, for a timeline; a run printed as text draws none.
    bool history = true;
    // On the textbook's tick model, the record's statistics too, by the program's ticks, for
    // the window's journal; a run printed as text prints the textbook's alone.
    bool programStatistics = true;
    // The exercise as loaded, for the journal's comparison and prediction; a run without a
    // window needs only what is still to come (ExerciseRunner::keepNoLoaded()).
    bool keepLoaded = true;
};

class ExerciseRun {
public:
    explicit ExerciseRun(RunSetup setup = {});
    ~ExerciseRun();
    ExerciseRun(const ExerciseRun&) = delete;
    ExerciseRun& operator=(const ExerciseRun&) = delete;

    TaskScheduler& scheduler() noexcept { return scheduler_; }
    const TaskScheduler& scheduler() const noexcept { return scheduler_; }
    ExerciseRunner& runner() noexcept { return runner_; }
    const ExerciseRunner& runner() const noexcept { return runner_; }
    // Null when the setup asked for none.
    RunRecord* record() noexcept { return record_.get(); }
    const RunRecord* record() const noexcept { return record_.get(); }
    // Only on the textbook's tick model; null on the program's.
    const TextbookFigures* textbook() const noexcept { return textbook_.get(); }

    // Starts the exercise as a new run (see ExerciseRunner::load).
    void load(Exercise exercise) { runner_.load(std::move(exercise)); }

    // Steps until no task and no event is left, a stop event comes, or `tickLimit` ticks
    // have run; `afterStep` is called after every tick, and stops the run by returning
    // false (which gives RunEnd::Stopped).
    RunEnd play(std::optional<std::uint64_t> tickLimit,
                const std::function<bool()>& afterStep = {});

private:
    JournalClock clock_;
    TaskScheduler scheduler_;
    std::unique_ptr<RunRecord> record_;
    std::unique_ptr<TextbookFigures> textbook_;
    ExerciseRunner runner_{scheduler_};
};
