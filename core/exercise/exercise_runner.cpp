// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_runner.h"

#include "core/record/run_record.h"

namespace {

// Marks the actions made while it lives as the script's.
class ScriptedActions {
public:
    explicit ScriptedActions(RunRecord* record) : record_(record) {
        if (record_)
            record_->setScripted(true);
    }
    ~ScriptedActions() {
        if (record_)
            record_->setScripted(false);
    }
    ScriptedActions(const ScriptedActions&) = delete;
    ScriptedActions& operator=(const ScriptedActions&) = delete;

private:
    RunRecord* record_;
};

} // namespace

void ExerciseRunner::load(const Exercise& exercise) {
    scheduler_.clear();
    if (record_)
        record_->clear();
    title_ = exercise.title;
    description_ = exercise.description;
    events_ = exercise.events;
    nextEvent_ = 0;
    loaded_ = exercise;
    hasExercise_ = true;

    const ScriptedActions scripted(record_);
    for (const ExerciseTask& task : exercise.tasks)
        addTask(task);
}

ExerciseRunner::Step ExerciseRunner::step() {
    // Tick 0 is the moment before the first tick, as tick 1 is.
    const std::uint64_t tick = scheduler_.tickCount() + 1;
    {
        const ScriptedActions scripted(record_);
        while (nextEvent_ < events_.size() && events_[nextEvent_].tick <= tick) {
            const ExerciseEvent& event = events_[nextEvent_++];
            if (event.action == EventAction::Stop)
                return Step::Stopped;
            apply(event);
        }
    }
    scheduler_.tick();
    return Step::Ticked;
}

bool ExerciseRunner::finished() const noexcept {
    return scheduler_.taskList().count() == 0 && eventsLeft() == 0;
}

void ExerciseRunner::apply(const ExerciseEvent& event) {
    switch (event.action) {
    case EventAction::Add:
        addTask(event.task);
        break;
    case EventAction::Interrupt:
        scheduler_.blockCurrent();
        break;
    case EventAction::Remove:
        if (const int position = positionOfName(event.task.name); position >= 0)
            scheduler_.removeTask(position);
        else
            noteMissing(JournalKind::NoTaskToRemove, event.task.name);
        break;
    case EventAction::Edit:
        if (const int position = positionOfName(event.task.name); position < 0) {
            noteMissing(JournalKind::NoTaskToEdit, event.task.name);
        } else {
            const TTask& task = scheduler_.taskList().taskAt(position);
            const TaskChange& change = event.change;
            scheduler_.editTask(position, {change.name.value_or(std::string()),
                                           change.priority.value_or(task.priority),
                                           change.actions.value_or(task.opCount),
                                           change.blocked.value_or(task.blocked)});
        }
        break;
    case EventAction::Stop:
        break;
    }
}

void ExerciseRunner::noteMissing(JournalKind kind, const std::string& name) {
    if (record_)
        record_->noteScript(kind, scheduler_.tickCount() + 1, name);
}

void ExerciseRunner::addTask(const ExerciseTask& task) {
    if (!scheduler_.addTask(task.name, task.actions, task.priority))
        return;
    if (task.blocked) {
        const int position = scheduler_.taskList().count() - 1;
        scheduler_.editTask(position, {std::string(), task.priority, task.actions, true});
    }
}

int ExerciseRunner::positionOfName(const std::string& name) const {
    const TaskList& list = scheduler_.taskList();
    for (int position = 0; position < list.count(); ++position) {
        if (*list.taskAt(position).name == name)
            return position;
    }
    return -1;
}
