// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simulation/simulation.h"

#include "ui/main_window/action_timer.h"

Simulation::Simulation(RunSetup setup, QObject* parent) : QObject(parent), run_(std::move(setup)) {
    setObjectName(QStringLiteral("simulation"));
}

Simulation::~Simulation() = default;

bool Simulation::running() const noexcept {
    return timer_->isEnabled();
}

int Simulation::actionDuration() const noexcept {
    return static_cast<int>(timer_->interval());
}

void Simulation::start() {
    if (exerciseOver_ || !tickAllowed())
        return;
    run_.scheduler().requestSelection();
    timer_->setEnabled(true);
    emit controlsChanged();
}

void Simulation::stop() {
    timer_->setEnabled(false);
    emit controlsChanged();
}

void Simulation::setActionDuration(int milliseconds) {
    if (milliseconds == actionDuration())
        return;
    timer_->setInterval(milliseconds);
    emit actionDurationChanged(milliseconds);
    emit controlsChanged();
}

void Simulation::tick() {
    if (exerciseOver_ || endExerciseIfDone())
        return;
    if (!tickAllowed()) {
        if (running())
            stop();
        return;
    }
    try {
        if (run_.runner().step() == ExerciseRunner::Step::Stopped) {
            stop();
        } else {
            emit ticked();
            endExerciseIfDone();
            return;
        }
    } catch (...) {
        // Stopped before the failure is reported: the error box waits for the user, and a
        // timer left running would stack one box on another before any button is in reach.
        stop();
        throw;
    }
    emit ticked();
}

void Simulation::step() {
    if (running() || exerciseOver_)
        return;
    tick();
}

void Simulation::taskAddedByHand() {
    setExerciseOver(false);
}

bool Simulation::endExerciseIfDone() {
    if (!run_.runner().hasExercise() || !run_.runner().finished())
        return false;
    run_.record()->noteRunOver();
    exerciseOver_ = true;
    // Tells whoever follows the run controls, the journal among them, even when the timer
    // was not running.
    stop();
    return true;
}

void Simulation::setExerciseOver(bool over) {
    if (exerciseOver_ == over)
        return;
    exerciseOver_ = over;
    emit controlsChanged();
}

void Simulation::load(const Exercise& exercise) {
    stop();
    emit aboutToLoad();
    run_.load(exercise);
    exerciseOver_ = false;
    setActionDuration(exercise.durationMs);
    emit loaded();
}

Exercise Simulation::currentExercise() const {
    Exercise exercise = run_.runner().rest();
    // Only what is listed now: no arrival and no event to come.
    exercise.tasks.resize(static_cast<std::size_t>(run_.scheduler().taskList().count()));
    exercise.events.clear();
    exercise.durationMs = actionDuration();
    return exercise;
}
