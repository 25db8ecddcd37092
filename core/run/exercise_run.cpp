// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/exercise_run.h"

// Assembles a run from its setup, steps it to its end and takes it apart. The constructor gives
// the scheduler its policy and tick model before it attaches the optional record and textbook
// figures as observers. play() then drives the runner, and the destructor detaches both observers.
ExerciseRun::ExerciseRun(RunSetup setup)
    : clock_(std::move(setup.clock)),
      scheduler_([this] { return clock_(scheduler_.tickCount() + 1); }, setup.timeSeparator) {
    if (!setup.statusTable)
        scheduler_.keepNoTable();
    scheduler_.setPolicy(std::move(setup.policy));
    scheduler_.setTickModel(setup.model);
    if (!setup.keepLoaded)
        runner_.keepNoLoaded();
    if (setup.record) {
        record_ = std::make_unique<RunRecord>(clock_, setup.timeSeparator);
        if (!setup.history)
            record_->keepNoHistory();
        if (!setup.programStatistics && setup.model == TickModel::Textbook)
            record_->keepNoStatistics();
        scheduler_.addObserver(*record_);
        runner_.setRecord(record_.get());
    }
    // The record's statistics count by the program's ticks; the textbook's have their own.
    if (setup.model == TickModel::Textbook) {
        textbook_ = std::make_unique<TextbookFigures>();
        scheduler_.addObserver(*textbook_);
    }
}

ExerciseRun::~ExerciseRun() {
    // Members are destroyed in reverse order, the observers before the scheduler, so they are
    // detached first.
    if (textbook_)
        scheduler_.removeObserver(*textbook_);
    if (record_)
        scheduler_.removeObserver(*record_);
}

RunEnd ExerciseRun::play(std::optional<std::uint64_t> tickLimit,
                         const std::function<bool()>& afterStep) {
    while (!runner_.finished()) {
        // Checked after finished(), so a run that ends exactly at the limit gives Done. A limit of
        // 0 runs no step.
        if (tickLimit && scheduler_.tickCount() >= *tickLimit)
            return RunEnd::TickLimit;
        const ExerciseRunner::Step step = runner_.step();
        // Called before the step's result is read, so it also sees the step that stopped.
        if (afterStep && !afterStep())
            return RunEnd::Stopped;
        if (step == ExerciseRunner::Step::Stopped)
            return RunEnd::Stopped;
    }
    return RunEnd::Done;
}
