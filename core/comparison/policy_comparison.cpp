// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comparison/policy_comparison.h"

#include "core/policies/policy_names.h"
#include "core/record/run_statistics.h"
#include "core/run/exercise_run.h"

namespace {

// Notes which task did each tick's action, by its place in the order of adding.
class RanByTick : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent& event) override {
        if (const auto* added = std::get_if<event::TaskAdded>(&event.detail)) {
            const std::uint64_t id = added->task->id;
            if (id >= indexOfId_.size())
                indexOfId_.resize(id + 1);
            indexOfId_[id] = static_cast<std::uint32_t>(++added_);
            names_.push_back(*added->task->name);
        } else if (const auto* done = std::get_if<event::ActionDone>(&event.detail)) {
            ticks_.resize(event.tick, 0);
            ticks_[event.tick - 1] = indexOfId_[done->task->id];
        } else if (std::holds_alternative<event::IdleTick>(event.detail)) {
            ticks_.resize(event.tick, 0);
        }
    }

    std::vector<std::uint32_t> takeTicks() { return std::move(ticks_); }
    std::vector<std::string> takeNames() { return std::move(names_); }

private:
    std::vector<std::uint32_t> indexOfId_;
    std::vector<std::uint32_t> ticks_;
    std::vector<std::string> names_;
    std::size_t added_ = 0;
};

} // namespace

std::optional<PolicyOutcome> runUnderPolicy(const Exercise& exercise, std::string_view policy,
                                            const ComparisonSettings& settings,
                                            std::vector<std::string>* taskNames) {
    std::unique_ptr<SchedulingPolicy> chosen = makePolicy(policy);
    if (!chosen)
        return std::nullopt;
    RunSetup setup;
    // The time of day plays no part offline, and no table shows it.
    setup.clock = [](std::uint64_t) {
        return LocalTime{};
    };
    setup.policy = std::move(chosen);
    setup.model = settings.model;
    setup.statusTable = false;
    setup.record = false;
    ExerciseRun run(std::move(setup));
    TaskScheduler& scheduler = run.scheduler();
    RunStatistics statistics;
    RanByTick ran;
    scheduler.addObserver(ran);
    if (settings.model == TickModel::Program)
        scheduler.addObserver(statistics);
    run.load(exercise);
    run.play(settings.tickLimit);

    PolicyOutcome outcome;
    outcome.policy = std::string(policy);
    if (settings.model == TickModel::Program) {
        const RunFigures figures = statistics.run();
        outcome.averageWaiting = figures.averageWaiting;
        outcome.averageTurnaround = figures.averageTurnaround;
        outcome.averageResponse = figures.averageResponse;
        outcome.contextSwitches = figures.contextSwitches;
        outcome.lastTick = statistics.lastTick();
        for (int row = 0; row < statistics.rowCount(); ++row)
            outcome.endTicks.push_back(statistics.figures(row).end);
    } else {
        const TextbookFigures& textbook = *run.textbook();
        outcome.averageWaiting = textbook.averageWaiting();
        outcome.averageTurnaround = textbook.averageTurnaround();
        outcome.averageResponse = textbook.averageResponse();
        outcome.contextSwitches = textbook.contextSwitches();
        outcome.lastTick = textbook.lastTick();
        for (const TextbookTask& task : textbook.tasks())
            outcome.endTicks.push_back(task.completion);
    }
    outcome.ranByTick = ran.takeTicks();
    if (taskNames)
        *taskNames = ran.takeNames();
    scheduler.removeObserver(ran);
    scheduler.removeObserver(statistics);
    return outcome;
}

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
