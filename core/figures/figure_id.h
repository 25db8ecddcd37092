// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which figure a column or a summary line holds. Every view names a figure by its id alone
// (the catalogue has its words), so the same figure reads the same everywhere.

#include <cstdint>

enum class FigureId : std::uint8_t {
    // Per task.
    Task,
    Arrival,
    FirstRun,
    // The program's tick model: the first tick it was no longer listed at.
    End,
    // The textbook's: the time it completed.
    Completion,
    Outcome,
    Actions,
    // Ticks listed, not blocked and not running.
    Queued,
    // The textbook's: turnaround − actions, blocked ticks included.
    Waiting,
    // Ticks blocked by the user.
    Blocked,
    // Ticks (the textbook's: time) away on I/O; only in a run where some task does I/O.
    Io,
    Turnaround,
    Response,
    Preempted,
    // Per run.
    Ticks,
    ActionTicks,
    IdleTicks,
    // Ticks without an action because the task that would run was away on I/O.
    IoIdleTicks,
    RemovalTicks,
    CpuUse,
    Duration,
    ContextSwitches,
    FinishedTasks,
    AverageQueued,
    AverageWaiting,
    AverageTurnaround,
    AverageResponse,
    RunEnd,
};
