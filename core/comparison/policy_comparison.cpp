// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comparison/policy_comparison.h"

#include "core/figures/figure_engines.h"
#include "core/policies/policy_names.h"
#include "core/record/run_statistics.h"
#include "core/run/exercise_run.h"

#include <algorithm>

namespace {

// Notes which task did each tick's action, by its place in the order of adding.
class RanByTick : public SchedulerObserver {
public:
    explicit RanByTick(std::uint64_t bound) : bound_(bound) {}

    // Relies on a task's TaskAdded coming before its ActionDone, and on ticks that count from 1
    // and never go back: a lower tick would make resize() drop entries already noted.
    void schedulerEvent(const SchedulerEvent& event) override {
        if (const auto* added = std::get_if<event::TaskAdded>(&event.detail)) {
            const std::uint64_t id = added->task->id;
            // The table is indexed by task id, which need not match the place of adding; ids
            // skipped over hold 0.
            if (id >= indexOfId_.size())
                indexOfId_.resize(id + 1);
            // Incremented before use, so the first task gets 1 and 0 stays free to mean a tick
            // without an action.
            indexOfId_[id] = static_cast<std::uint32_t>(++added_);
            // A copy of the name as it is at adding, so a later edit of the task does not change
            // its column heading.
            names_.emplace_back(*added->task->name);
        } else if (const auto* selected = std::get_if<event::TaskSelected>(&event.detail)) {
            // Kept until the next selection, because later actions may follow without a new one.
            // Capped at 255 so that a deeper level does not wrap round in the byte.
            level_ =
                static_cast<std::uint8_t>(std::min<std::uint32_t>(selected->reason.level(), 255));
        } else if (const auto* done = std::get_if<event::ActionDone>(&event.detail)) {
            if (event.tick <= bound_) {
                // Ticks passed over without an event here are filled with 0. After an action at
                // tick 2, one at tick 4 grows the list to four entries: index 2 reads 0 and index
                // 3 gets the task.
                ticks_.resize(event.tick, 0);
                ticks_[event.tick - 1] = indexOfId_[done->task->id];
                // Level 0 adds nothing, so the list stays empty under a policy that reports no
                // levels, and may end before ticks_ does.
                if (level_ != 0) {
                    levels_.resize(event.tick, 0);
                    levels_[event.tick - 1] = level_;
                }
            }
        } else if (const auto* idle = std::get_if<event::IdleTick>(&event.detail)) {
            const IdleCause cause = causeOf(idle->reason);
            // Counted ahead of the check against bound_, so the total covers ticks too late to be
            // kept.
            ioIdleTicks_ += cause == IdleCause::Io ? 1 : 0;
            if (event.tick <= bound_) {
                ticks_.resize(event.tick, 0);
                // Plain idle ticks do not lengthen causes_; idleAt() reads a tick past its end as
                // None.
                if (cause != IdleCause::None) {
                    causes_.resize(event.tick, IdleCause::None);
                    causes_[event.tick - 1] = cause;
                }
            }
        }
    }

    // Each take function moves its list out, so call it once, after the run has ended.
    std::vector<std::uint32_t> takeTicks() { return std::move(ticks_); }
    std::vector<std::uint8_t> takeLevels() { return std::move(levels_); }
    std::vector<IdleCause> takeCauses() { return std::move(causes_); }
    std::vector<std::string> takeNames() { return std::move(names_); }
    // Over the whole run, kept ticks or not.
    std::uint64_t ioIdleTicks() const noexcept { return ioIdleTicks_; }

private:
    static IdleCause causeOf(IdleReason reason) noexcept {
        switch (reason) {
        case IdleReason::CurrentInIo:
        case IdleReason::AwaitingIo:
            return IdleCause::Io;
        case IdleReason::CurrentBlocked:
            return IdleCause::Interrupt;
        default:
            return IdleCause::None;
        }
    }

    std::vector<std::uint32_t> indexOfId_;
    std::vector<std::uint32_t> ticks_;
    std::vector<std::uint8_t> levels_;
    std::vector<IdleCause> causes_;
    std::uint64_t ioIdleTicks_ = 0;
    std::uint8_t level_ = 0;
    std::vector<std::string> names_;
    std::size_t added_ = 0;
    std::uint64_t bound_;
};

LocalTime midnight(std::uint64_t) {
    return {};
}

// A task without a repeating I/O still counts if a saved run left it in the middle of one.
bool doesIo(const ExerciseTask& task) noexcept {
    return task.io.every > 0 || task.ioLeft > 0;
}

} // namespace

// Only Add events are looked at, because in the others `task` serves at most to name a task
// already listed.
bool exerciseHasIo(const Exercise& exercise) noexcept {
    return std::any_of(exercise.tasks.begin(), exercise.tasks.end(), doesIo) ||
           std::any_of(exercise.events.begin(), exercise.events.end(),
                       [](const ExerciseEvent& event) {
                           return event.action == EventAction::Add && doesIo(event.task);
                       });
}

// An unknown policy returns before anything runs and leaves `taskNames` untouched, which
// comparePolicies() relies on.
std::optional<PolicyOutcome> runUnderPolicy(const Exercise& exercise, std::string_view policy,
                                            const ComparisonSettings& settings,
                                            std::vector<std::string>* taskNames) {
    std::unique_ptr<SchedulingPolicy> chosen = makePolicy(policy);
    if (!chosen)
        return std::nullopt;
    RunSetup setup;
    // The time of day plays no part offline, and no table shows it.
    setup.clock = midnight;
    setup.policy = std::move(chosen);
    setup.model = settings.model;
    setup.statusTable = false;
    setup.record = false;
    ExerciseRun run(std::move(setup));
    TaskScheduler& scheduler = run.scheduler();
    RunStatistics statistics;
    RanByTick ran(settings.keptTicks);
    // The observers are attached before load() and play(), so that no TaskAdded is missed; every
    // index in ranByTick depends on them.
    scheduler.addObserver(ran);
    if (settings.model == TickModel::Program)
        scheduler.addObserver(statistics);
    run.load(exercise);
    run.play(settings.tickLimit);

    PolicyOutcome outcome;
    outcome.policy = std::string(policy);
    const TextbookFigures* textbook = run.textbook();
    // With textbook figures present they are used, otherwise those of the statistics, which
    // observe the run only in the program model. The branch on the model below relies on
    // textbook() being non-null in the other model.
    const std::vector<Figure> figures =
        textbook ? textbookRunFigures(*textbook) : programRunFigures(statistics);
    // The outer loop goes over comparedFigures, so the columns take its order whatever order the
    // engine used. A figure the engine did not give is skipped.
    for (const FigureId id : comparedFigures) {
        for (const Figure& figure : figures) {
            if (figure.id == id)
                outcome.figures.push_back(figure);
        }
    }
    std::uint64_t ioTicks = 0;
    if (settings.model == TickModel::Program) {
        outcome.lastTick = statistics.lastTick();
        for (int row = 0; row < statistics.rowCount(); ++row) {
            outcome.endTicks.push_back(statistics.figures(row).end);
            ioTicks += statistics.figures(row).io;
        }
    } else {
        outcome.lastTick = textbook->lastTick();
        for (const TextbookTask& task : textbook->tasks()) {
            outcome.endTicks.push_back(task.completion);
            ioTicks += task.io;
        }
    }
    // Decided by the exercise, not by the run, so that every policy has the same columns.
    if (exerciseHasIo(exercise)) {
        // Appended in the order of comparedIoFigures, and added even when both are zero.
        outcome.figures.push_back({FigureId::Io, ioTicks});
        outcome.figures.push_back({FigureId::IoIdleTicks, ran.ioIdleTicks()});
    }
    outcome.ranByTick = ran.takeTicks();
    outcome.levelByTick = ran.takeLevels();
    outcome.idleByTick = ran.takeCauses();
    if (taskNames)
        *taskNames = ran.takeNames();
    // Both observers are locals and are destroyed before `run`, which was declared earlier, so the
    // scheduler must let go of them first.
    scheduler.removeObserver(ran);
    scheduler.removeObserver(statistics);
    return outcome;
}

namespace {

// Gives a value-initialized Value when the outcome lacks the figure. Value must be the type stored
// for that id, or std::get throws.
template <class Value> Value figureOf(const PolicyOutcome& outcome, FigureId id) {
    for (const Figure& figure : outcome.figures) {
        if (figure.id == id)
            return std::get<Value>(figure.value);
    }
    return {};
}

} // namespace

// Tick 1 is entry 0. With three entries, ticks 1 to 3 are looked up, while 0 and 4 give None.
IdleCause PolicyOutcome::idleAt(std::uint64_t tick) const noexcept {
    return tick >= 1 && tick <= idleByTick.size() ? idleByTick[tick - 1] : IdleCause::None;
}

// A zero denominator is taken to mean that the outcome has no AverageQueued, and AverageWaiting is
// used instead.
Ratio PolicyOutcome::averageWaiting() const {
    const Ratio queued = figureOf<Ratio>(*this, FigureId::AverageQueued);
    return queued.denominator != 0 ? queued : figureOf<Ratio>(*this, FigureId::AverageWaiting);
}

Ratio PolicyOutcome::averageTurnaround() const {
    return figureOf<Ratio>(*this, FigureId::AverageTurnaround);
}

Ratio PolicyOutcome::averageResponse() const {
    return figureOf<Ratio>(*this, FigureId::AverageResponse);
}

std::uint64_t PolicyOutcome::contextSwitches() const {
    return figureOf<std::uint64_t>(*this, FigureId::ContextSwitches);
}

// The task names come from the first policy that runs: if the first name is unknown, `outcomes` is
// still empty and the second run fills them. Progress counts unknown names too, and a stop keeps
// the outcomes gathered so far, including the one just finished.
Comparison comparePolicies(const Exercise& exercise, const std::vector<std::string>& policies,
                           const ComparisonSettings& settings, const ComparisonProgress& progress) {
    Comparison comparison;
    for (std::size_t i = 0; i < policies.size(); ++i) {
        std::optional<PolicyOutcome> outcome =
            runUnderPolicy(exercise, policies[i], settings,
                           comparison.outcomes.empty() ? &comparison.taskNames : nullptr);
        if (outcome)
            comparison.outcomes.push_back(std::move(*outcome));
        if (progress && !progress(i + 1, policies.size()))
            break;
    }
    return comparison;
}
