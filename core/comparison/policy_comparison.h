// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One exercise run offline under several policies, for a side-by-side comparison: each run
// on a scheduler of its own, from the same tasks and the same scripted events, so that only
// the choice differs. Nothing here touches a running simulation.

#include "core/exercise/exercise.h"
#include "core/figures/figure_table.h"
#include "core/model/tick_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one policy made of the exercise. Figures as the tick model counts them: the program's
// as the journal's statistics (run_statistics.h), the textbook's as textbooks do
// (textbook_figures.h).
// Why a tick without an action had none, where the strips tell it apart from plain idling.
enum class IdleCause : std::uint8_t {
    // Nothing to run, a removal tick, or a tick with an action (no cause).
    None,
    // The task that would run is away on I/O: its turn ended as it went, or every task that
    // could run is away.
    Io,
    // The running task was interrupted by the user.
    Interrupt,
};

struct PolicyOutcome {
    std::string policy;
    // The figures of the run that a comparison shows (comparedFigures), in that order, as
    // the tick model's engine gave them (figure_engines.h).
    std::vector<Figure> figures;
    // The program's: the number of the last tick run. The textbook's: the time it ended.
    std::uint64_t lastTick = 0;
    // Per task in the order of adding: the program's end tick (the tick it left the list at)
    // or the textbook's completion time; none for a task still listed when the run ended.
    std::vector<std::optional<std::uint64_t>> endTicks;
    // Per tick from tick 1, up to ComparisonSettings::keptTicks: which task did the tick's action,
    // as 1 + its index in the order of adding; 0 for a tick without an action.
    std::vector<std::uint32_t> ranByTick;
    // Under a policy of levels, the level (from 1) of the queue each of those ticks' action
    // ran on, 0 where none was told; empty under the others.
    std::vector<std::uint8_t> levelByTick;
    // Per kept tick, why a tick without an action had none; empty while every idle tick so
    // far was plain, and as long as the last tick with a cause, so a run without I/O or
    // interrupts costs nothing here.
    std::vector<IdleCause> idleByTick;

    // The cause of the idle tick `tick` (from 1); None for a tick with an action, a plain
    // idle tick, or one past those kept.
    IdleCause idleAt(std::uint64_t tick) const noexcept;

    // The average waiting in either tick model, and the other figures every comparison has.
    Ratio averageWaiting() const;
    Ratio averageTurnaround() const;
    Ratio averageResponse() const;
    std::uint64_t contextSwitches() const;
};

// The run figures a comparison shows, in this order, where the tick model has them.
inline constexpr FigureId comparedFigures[] = {
    FigureId::AverageQueued,   FigureId::AverageWaiting,  FigureId::AverageTurnaround,
    FigureId::AverageResponse, FigureId::ContextSwitches, FigureId::Ticks,
    FigureId::Duration};
// After them, in a comparison of an exercise with I/O (exerciseHasIo): the ticks the tasks
// were away on I/O, all told, and the ticks the processor idled for it.
inline constexpr FigureId comparedIoFigures[] = {FigureId::Io, FigureId::IoIdleTicks};

// Some task of the exercise, at the start or added by an event, does I/O.
bool exerciseHasIo(const Exercise& exercise) noexcept;

struct Comparison {
    // The names the tasks were added under, in the order of adding: the same for every
    // policy, since the script adds them at the same ticks.
    std::vector<std::string> taskNames;
    std::vector<PolicyOutcome> outcomes;
};

struct ComparisonSettings {
    TickModel model = TickModel::Program;
    // Each run ends when no task is left and no event is to come, at a stop event, or after
    // this many ticks.
    std::optional<std::uint64_t> tickLimit;
    // The ticks whose action is kept (PolicyOutcome::ranByTick), as many as the journal keeps:
    // a long run costs each policy no more memory than this.
    std::uint64_t keptTicks = 10'000'000;
};

// Runs the exercise under one policy by name (policy_names.h); none for an unknown name.
std::optional<PolicyOutcome> runUnderPolicy(const Exercise& exercise, std::string_view policy,
                                            const ComparisonSettings& settings,
                                            std::vector<std::string>* taskNames = nullptr);

// Told after each policy's run with the number done so far, for a progress indication;
// returning false stops the comparison there.
using ComparisonProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Runs the exercise under every named policy, in that order; unknown names are left out.
Comparison comparePolicies(const Exercise& exercise, const std::vector<std::string>& policies,
                           const ComparisonSettings& settings,
                           const ComparisonProgress& progress = {});
