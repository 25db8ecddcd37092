// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_runner.h"

#include "core/record/run_record.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Marks the actions made while it lives as the script's.
class ScriptedActions {
public:
    // A null record makes both ends do nothing. The destructor sets the mark to false whatever it
    // was before, so two of these must not be nested: the inner one would end the outer one's mark
    // early.
    explicit ScriptedActions(RunRecord* record) : record_(record) {
        if (record_)
            record_->setScripted(true);
    }
    ~ScriptedActions() {
        if (record_)
            record_->setScripted(false);
    }
    // A copy would clear the mark when it dies, while the original still lives.
    ScriptedActions(const ScriptedActions&) = delete;
    ScriptedActions& operator=(const ScriptedActions&) = delete;

private:
    RunRecord* record_;
};

} // namespace

// Takes the exercise by value, so a caller that moves it in pays for no copy of its tasks.
void ExerciseRunner::load(Exercise exercise) {
    // The old run goes before any task is added: addTask() below works on this same scheduler, and
    // clearing the record later would lose the new run's first actions.
    scheduler_.clear();
    if (record_)
        record_->clear();
    // Copied while the exercise is still whole, since both branches below move from it.
    title_ = exercise.title;
    description_ = exercise.description;
    nextEvent_ = 0;
    hasExercise_ = true;
    // Without the loaded exercise kept, the run takes the events and the later tasks from it,
    // and the tasks listed at the start go when loading ends.
    std::vector<ExerciseTask> tasks;
    if (keepsLoaded_) {
        loaded_ = std::move(exercise);
        events_ = loaded_.events;
    } else {
        // The two lists are moved out first, then the remainder goes to loaded_. The clear() calls
        // give the moved-from lists a known state, which is empty.
        events_ = std::move(exercise.events);
        tasks = std::move(exercise.tasks);
        loaded_ = std::move(exercise);
        loaded_.tasks.clear();
        loaded_.events.clear();
    }

    arrivals_.clear();
    nextArrival_ = 0;
    // With the exercise kept, `tasks` stays empty and the loop reads loaded_ itself, so it must
    // copy later arrivals. Otherwise the list is local and they can be moved.
    std::vector<ExerciseTask>& listed = keepsLoaded_ ? loaded_.tasks : tasks;
    if (record_)
        record_->reserve(static_cast<std::size_t>(
            std::count_if(listed.begin(), listed.end(),
                          [](const ExerciseTask& task) { return task.arrival == 0; })));
    // Lives to the end of the function, so that every add below is marked as the script's.
    const ScriptedActions scripted(record_);
    for (ExerciseTask& task : listed) {
        if (task.arrival == 0)
            addTask(task);
        else if (keepsLoaded_)
            arrivals_.push_back(task);
        else
            arrivals_.push_back(std::move(task));
    }
    // The sort must be stable to keep file order among equal arrivals: 5, 2, 5 becomes 2, then the
    // first 5, then the second. step() looks only at the front of the list, so an unsorted one
    // would hold tasks back.
    std::stable_sort(
        arrivals_.begin(), arrivals_.end(),
        [](const ExerciseTask& a, const ExerciseTask& b) { return a.arrival < b.arrival; });
}

ExerciseRunner::Step ExerciseRunner::step() {
    // Tick 0 is the moment before the first tick, as tick 1 is.
    const std::uint64_t tick = scheduler_.tickCount() + 1;
    {
        // The block ends the mark before scheduler_.tick(), so what the tick itself does is not
        // marked as the script's.
        const ScriptedActions scripted(record_);
        // A task that arrives at time t is ready from the start of tick t + 1.
        while (nextArrival_ < arrivals_.size() && arrivals_[nextArrival_].arrival < tick)
            addTask(arrivals_[nextArrival_++]);
        // Reads events_ from the front and stops at the first one not yet due, so it relies on the
        // list being in tick order. With `<=`, events of tick 0 and of tick 1 both happen in the
        // first step.
        while (nextEvent_ < events_.size() && events_[nextEvent_].tick <= tick) {
            const ExerciseEvent& event = events_[nextEvent_++];
            // The stop is already counted in nextEvent_ and the tick count has not moved, so the
            // next step works out the same tick, goes on after the stop, and adds no arrival
            // twice.
            if (event.action == EventAction::Stop)
                return Step::Stopped;
            apply(event);
        }
    }
    scheduler_.tick();
    return Step::Ticked;
}

// A blocked task still counts as listed, and eventsLeft() includes arrivals, so a run that merely
// waits is not finished.
bool ExerciseRunner::finished() const noexcept {
    return scheduler_.taskList().count() == 0 && eventsLeft() == 0;
}

void ExerciseRunner::apply(const ExerciseEvent& event) {
    switch (event.action) {
    case EventAction::Add:
        addTask(event.task);
        break;
    case EventAction::Interrupt:
        // In the textbook's tick a task leaves in the tick of its last action, so no task
        // may be running to interrupt; nor is one that went away on I/O.
        if (scheduler_.taskActive() && scheduler_.positionOfCurrentTask() >= 0 &&
            !scheduler_.currentTask()->inIo())
            scheduler_.blockCurrent();
        else
            noteMissing(JournalKind::NoTaskToInterrupt, {});
        break;
    case EventAction::Remove:
        // The position is looked up when the event happens, so a rename or removal made earlier in
        // the same step already counts.
        if (const int position = positionOfName(event.task.name); position >= 0)
            scheduler_.removeTask(position);
        else
            noteMissing(JournalKind::NoTaskToRemove, event.task.name);
        break;
    case EventAction::Edit:
        if (const int position = positionOfName(event.task.name); position < 0) {
            noteMissing(JournalKind::NoTaskToEdit, event.task.name);
        } else {
            // The edit passes a full set of values, so what the event leaves out is filled from
            // the task as it is now. An event that gives only a priority, for a task with 7
            // actions left, passes 7 again.
            const TTask& task = scheduler_.taskList().taskAt(position);
            const TaskChange& change = event.change;
            scheduler_.editTask(position, {change.name.value_or(std::string()),
                                           change.priority.value_or(task.priority),
                                           change.actions.value_or(task.opCount),
                                           change.blocked.value_or(task.blocked)});
        }
        break;
    case EventAction::Unblock:
        // Two different notes: no listed task has the name, or the task is there but unblockTask()
        // returned false.
        if (const int position = positionOfName(event.task.name); position < 0)
            noteMissing(JournalKind::NoTaskToUnblock, event.task.name);
        else if (!scheduler_.unblockTask(position))
            noteMissing(JournalKind::NothingToUnblock, event.task.name);
        break;
    // step() returns on a stop before it calls apply(), so nothing is left to do here.
    case EventAction::Stop:
        break;
    }
}

Exercise ExerciseRunner::rest(std::size_t* leftOut) const {
    Exercise rest;
    rest.title = loaded_.title;
    rest.description = loaded_.description;
    rest.durationMs = loaded_.durationMs;
    const TaskList& list = scheduler_.taskList();
    rest.tasks.reserve(static_cast<std::size_t>(list.count()) + arrivals_.size() - nextArrival_);
    // Time now is the tick count: the next tick, tick 1 of the rest, starts there.
    const std::uint64_t now = scheduler_.tickCount();
    for (int position = 0; position < list.count(); ++position) {
        const TTask& task = list.taskAt(position);
        ExerciseTask saved;
        saved.name = std::string(*task.name);
        saved.actions = task.opCount;
        saved.priority = task.priority;
        // A task away on I/O is saved by the ticks it has left, not as blocked: addTask() would
        // otherwise block it by an edit on loading.
        saved.blocked = task.blocked && !task.inIo();
        saved.io = task.io;
        saved.actionsSinceIo = task.actionsSinceIo;
        // With ioUntil 12 and 9 ticks run, 3 are left.
        if (task.inIo())
            saved.ioLeft = static_cast<std::int32_t>(task.ioUntil - now);
        rest.tasks.push_back(std::move(saved));
    }
    for (std::size_t i = nextArrival_; i < arrivals_.size(); ++i) {
        ExerciseTask task = arrivals_[i];
        // With 7 ticks run, arrival 10 becomes 3: added before tick 4 of the rest, which is tick
        // 11 of this run. Arrival 7, due at the next step, becomes 0.
        task.arrival = task.arrival > now ? task.arrival - now : 0;
        rest.tasks.push_back(std::move(task));
    }
    // The names the rest gives a task, and how many times each, as the reader counts them.
    std::unordered_map<std::string_view, int> given;
    for (const ExerciseTask& task : rest.tasks)
        ++given[task.name];
    for (std::size_t i = nextEvent_; i < events_.size(); ++i) {
        const ExerciseEvent& event = events_[i];
        if (event.action == EventAction::Add)
            ++given[event.task.name];
        else if (event.change.name && *event.change.name != event.task.name)
            ++given[*event.change.name];
    }
    std::size_t dropped = 0;
    rest.events.reserve(events_.size() - nextEvent_);
    for (std::size_t i = nextEvent_; i < events_.size(); ++i) {
        ExerciseEvent event = events_[i];
        const bool refers =
            event.action == EventAction::Remove || event.action == EventAction::Edit;
        // A name that nothing gives counts 0 and a shared one 2 or more; both drop the event.
        if ((refers || event.action == EventAction::Unblock) && given[event.task.name] != 1) {
            ++dropped;
            continue;
        }
        // With 7 ticks run, tick 12 becomes 5, and tick 8, the next to run, becomes 1. Anything
        // overdue also becomes 1.
        event.tick = event.tick > now + 1 ? event.tick - now : 1;
        rest.events.push_back(std::move(event));
    }
    if (leftOut)
        *leftOut = dropped;
    return rest;
}

// The note carries the number of the tick about to run, the one the event was done before.
void ExerciseRunner::noteMissing(JournalKind kind, const std::string& name) {
    if (record_)
        record_->noteScript(kind, scheduler_.tickCount() + 1, name);
}

void ExerciseRunner::addTask(const ExerciseTask& task) {
    // When the scheduler refuses the task, the function must end here: the last position would
    // belong to another task, which the edit below would block.
    if (!scheduler_.addTask(task.name, task.actions, task.priority, task.io, task.actionsSinceIo,
                            static_cast<std::uint64_t>(task.ioLeft)))
        return;
    if (task.blocked) {
        // Counts on the scheduler putting a new task at the end of its list. The priority and
        // actions are passed again as they were added, so that only the blocked flag changes.
        const int position = scheduler_.taskList().count() - 1;
        scheduler_.editTask(position, {std::string(), task.priority, task.actions, true});
    }
}

// Names may repeat, and the lowest position wins. The result holds only until the list next
// changes.
int ExerciseRunner::positionOfName(const std::string& name) const {
    const TaskList& list = scheduler_.taskList();
    for (int position = 0; position < list.count(); ++position) {
        if (*list.taskAt(position).name == name)
            return position;
    }
    return -1;
}
