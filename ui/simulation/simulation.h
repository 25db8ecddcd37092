// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulation that the windows share: the run, the timer that ticks it, and its controls
// (start, stop, the action's duration, one tick). The main window's buttons and field, the
// journal's tool bar and the exercise commands all drive the run here and hear of its changes
// from here, so that no window holds another.

#include "core/run/exercise_run.h"

#include <QObject>
#include <functional>

class ActionTimer;

class Simulation final : public QObject {
    Q_OBJECT

public:
    explicit Simulation(RunSetup setup, QObject* parent = nullptr);
    ~Simulation() override;

    // The timer that ticks the run; the main window's own, given once it exists.
    void setTimer(ActionTimer& timer) noexcept { timer_ = &timer; }

    TaskScheduler& scheduler() noexcept { return run_.scheduler(); }
    const TaskScheduler& scheduler() const noexcept { return run_.scheduler(); }
    // Everything that happened in the run, kept whether or not the journal is open.
    const RunRecord& record() const noexcept { return *run_.record(); }
    // Every tick goes through the runner, which does an exercise's events before it.
    const ExerciseRunner& runner() const noexcept { return run_.runner(); }

    bool running() const noexcept;
    // The timer's period in milliseconds.
    int actionDuration() const noexcept;
    // A loaded exercise's run is over once no task is listed and no event is left: the timer
    // stops and neither it nor a step ticks any more, until a task is added by hand or an
    // exercise is loaded.
    bool exerciseOver() const noexcept { return exerciseOver_; }

    // Refused once the exercise's run is over. The first tick after a start selects afresh.
    void start();
    void stop();
    // The same duration changes nothing; another starts a new full period.
    void setActionDuration(int milliseconds);
    // One tick as the timer gives it: an exercise's events, then the scheduler's tick.
    void tick();
    // One tick while the timer is stopped; nothing while it runs or once the run is over.
    void step();
    // Asked before every tick a start, a step or the timer would run: false holds the run
    // (a running timer stops), so that the tick waits for what the journal asks of the
    // student first. None by default.
    void setTickGuard(std::function<bool()> guard) { tickGuard_ = std::move(guard); }

    // A task added by hand gives an exercise's run that was over more to do.
    void taskAddedByHand();

    // Replaces the tasks by the exercise's, as if added by hand, and takes its duration;
    // the timer stops.
    void load(const Exercise& exercise);
    // The listed tasks with their current values, the duration, and the title and
    // description of the exercise loaded last: what a comparison runs.
    Exercise currentExercise() const;

signals:
    // Started or stopped, the action duration changed, or the exercise's run ended.
    void controlsChanged();
    void actionDurationChanged(int milliseconds);
    // After every tick, for the views of the current task.
    void ticked();
    // Around loading an exercise: the run the views followed ends, a new one starts.
    void aboutToLoad();
    void loaded();

private:
    // Ends an exercise's run that has nothing left to do; tells whether it is over.
    bool endExerciseIfDone();
    void setExerciseOver(bool over);

    ExerciseRun run_;
    // The tick may run now.
    bool tickAllowed() const { return !tickGuard_ || tickGuard_(); }

    ActionTimer* timer_ = nullptr;
    bool exerciseOver_ = false;
    std::function<bool()> tickGuard_;
};
