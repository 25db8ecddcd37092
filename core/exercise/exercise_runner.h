// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs an exercise on a scheduler: loads its tasks as the user would add them, and before
// each tick does what the exercise says happens at that tick. The window's timer and its
// stepping, and the run without a window, all tick through here, so they give the same run.

#include "core/exercise/exercise.h"
#include "core/model/task_scheduler.h"
#include "core/record/run_journal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RunRecord;

class ExerciseRunner {
public:
    enum class Step : std::uint8_t {
        // The tick ran.
        Ticked,
        // A stop event came before the tick, which did not run; the next step runs it.
        Stopped,
    };

    explicit ExerciseRunner(TaskScheduler& scheduler) : scheduler_(scheduler) {}

    // The record of the run, which learns which actions are the script's and is cleared for
    // every new exercise; none by default.
    void setRecord(RunRecord* record) noexcept { record_ = record; }

    // From the next load on, keeps of the exercise only what is still to come, and of what
    // loaded() gives only its title, description, duration and prediction: a run without a
    // window needs no more, and a million tasks already listed need not be held twice.
    void keepNoLoaded() noexcept { keepsLoaded_ = false; }

    // Starts the exercise as a new run: the scheduler and the record forget the old run, and
    // the exercise's tasks of arrival 0 are added in file order (a blocked one added, then
    // edited to blocked), as script actions before tick 1.
    void load(Exercise exercise);

    // Adds the tasks that arrive before the next tick, in file order, and does the events
    // due then, in order, then runs the tick; a stop event ends the step before the tick,
    // leaving the events after it for the next step.
    Step step();

    const TaskScheduler& scheduler() const noexcept { return scheduler_; }
    // Of the exercise loaded last; empty before any.
    const std::string& title() const noexcept { return title_; }
    const std::string& description() const noexcept { return description_; }
    // The exercise loaded last as it was loaded, its tasks and all of its events, for a
    // comparison to run it again from its start; empty before any (see keepNoLoaded()).
    const Exercise& loaded() const noexcept { return loaded_; }

    // Whether an exercise was ever loaded: without one, the run is the user's alone and has
    // no end of its own.
    bool hasExercise() const noexcept { return hasExercise_; }
    // No task listed and no event left to happen: a run without a window ends here.
    bool finished() const noexcept;
    // Events and arrivals still to come.
    std::size_t eventsLeft() const noexcept {
        return events_.size() - nextEvent_ + arrivals_.size() - nextArrival_;
    }

    // The exercise that replays the rest of the run from the next tick on: the listed tasks
    // as they are now (remaining actions, priorities, blocked flags), the arrivals and the
    // events still to come with their times counted from now, and the loaded exercise's
    // title, description and duration. An event whose name no task of the rest has, or two
    // have, would make the file unreadable: it is left out and counted in `leftOut`.
    Exercise rest(std::size_t* leftOut = nullptr) const;

private:
    void apply(const ExerciseEvent& event);
    void addTask(const ExerciseTask& task);
    // An event found no task of that name: the journal says so, and the run goes on.
    void noteMissing(JournalKind kind, const std::string& name);
    // The first listed task whose name is now `name`, -1 if none.
    int positionOfName(const std::string& name) const;

    TaskScheduler& scheduler_;
    RunRecord* record_ = nullptr;
    std::string title_;
    Exercise loaded_;
    std::string description_;
    std::vector<ExerciseEvent> events_;
    std::size_t nextEvent_ = 0;
    // The tasks of a later arrival, by arrival and in file order within one.
    std::vector<ExerciseTask> arrivals_;
    std::size_t nextArrival_ = 0;
    bool hasExercise_ = false;
    bool keepsLoaded_ = true;
};
