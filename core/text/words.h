// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue: every word the program prints or shows for a typed value of the core, in
// one place, for the window and the command line alike. Each comes through the translator
// of catalogue.h.

#include "core/figures/figure_id.h"
#include "core/model/scheduler_event.h"
#include "core/model/task_status.h"
#include "core/record/run_states.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class RunEnd : std::uint8_t;

namespace words {

// What a task is doing, in one wording wherever it shows: the main window's status column
// (empty for None), and the timeline's states, which add the states around a task's time in
// the list.
std::string taskStatus(TaskStatus status);
std::string taskState(TaskState state);
// What happened to a task at a tick, beside its state.
std::string taskMark(TaskMarkKind kind);
// The legend's name for the mark where a task's time in the list ended, whatever the reason.
std::string taskEndMark();
// The main window's status grid's column headers, by column.
std::string statusColumn(int column);

// The name of a figure, as a column's header or a summary line's name.
std::string figure(FigureId id);
// How a task's time in the list ended; none while it is listed.
std::string taskOutcome(std::optional<RemovalReason> reason);
// Why a run without a window ended after `ticks` ticks.
std::string runEnding(RunEnd end, std::uint64_t ticks);

// The printed reports' own lines.
std::string exerciseLine(std::string_view title);
std::string journalHeading();
std::string taskFiguresHeading();
std::string textbookTaskFiguresHeading();
std::string runFiguresHeading();
// Shown for a figure that does not exist yet.
std::string noValue();
// The CSV file's header and its sections' names.
std::string csvSection();
std::string csvTick();
std::string csvTime();
std::string csvTask();
std::string csvFigure();
std::string csvValue();
std::string csvExerciseSection();
std::string csvTitle();
std::string csvJournalSection();
std::string csvEntry();
std::string csvTaskSection();
std::string csvRunSection();
// The summary table's headers.
std::string figureHeader();
std::string valueHeader();

// "1 такт", "2 такта", "5 тактов": a number of ticks with its word in the right form.
std::string tickCount(std::uint64_t count);

// The comparison's.
std::string policyHeader();
std::string programTicksExplained();
std::string textbookTicksExplained();

} // namespace words
