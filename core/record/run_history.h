// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of a run for the timeline: one row per task ever added, in the order of adding,
// and for each row the runs of equal state ("a new entry only when something changes") and
// the marks of what happened to it. Memory grows with the changes, not with tasks × ticks.
//
// Rows stay after their task has left the list, ending in Gone. Beyond `bound` ticks the
// oldest history is dropped, in steps of a sixteenth of the bound, so that a long run keeps
// at least the last `bound` ticks; rows whose task was gone before the kept ticks go with it.

#include "core/model/scheduler_event.h"
#include "core/model/task.h"
#include "core/record/run_states.h"
#include "core/record/task_index.h"

#include <cstdint>
#include <string>
#include <vector>

// A stretch of ticks [first, last] in one state.
struct StateRun {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    TaskState state = TaskState::Absent;

    bool operator==(const StateRun&) const = default;
};

struct TaskMark {
    std::uint64_t tick = 0;
    TaskMarkKind kind = TaskMarkKind::Edited;
    // Made by an exercise script, not by the user.
    bool scripted = false;

    bool operator==(const TaskMark&) const = default;
};

class RunHistory : public SchedulerObserver, private RunStateSink {
public:
    static constexpr std::uint64_t defaultBound = 10'000'000;

    explicit RunHistory(std::uint64_t bound = defaultBound);

    void schedulerEvent(const SchedulerEvent& event) override;

    // The user-action events from now on come from an exercise script: their marks say so.
    void setScripted(bool scripted) noexcept { scripted_ = scripted; }
    bool scripted() const noexcept { return scripted_; }

    // Forgets the whole run, for a new one; the bound stays.
    void clear();

    int rowCount() const noexcept { return static_cast<int>(rows_.size()); }
    // The row of a task by its id, -1 if it has none (never added, or dropped).
    int rowOfTask(std::uint64_t taskId) const noexcept;
    std::uint64_t taskId(int row) const { return rowAt(row).id; }
    // The task's whole name, the latest after renames.
    std::string_view name(int row) const { return *rowAt(row).name; }
    // The list entry's text, which a rename does not change.
    std::string_view entryText(int row) const { return *rowAt(row).text; }
    std::uint64_t arrivalTick(int row) const { return rowAt(row).arrival; }
    // The first tick it was no longer listed at (its Ending tick, or the tick a removal by
    // the user carries); 0 while it is listed.
    std::uint64_t endTick(int row) const { return rowAt(row).end; }
    bool addedByScript(int row) const { return rowAt(row).addedByScript; }
    // Its priority as last told of: at adding, at an edit, or as it ran.
    std::int16_t priority(int row) const { return rowAt(row).priority; }

    // Its state at `tick`: binary search over its runs. Absent before it was added and before
    // droppedBefore(); a tick after lastTick() reads as at lastTick() + 1.
    TaskState stateAt(int row, std::uint64_t tick) const;
    // Its runs that meet [first, last], cut to that range and to lastTick(), in tick order.
    std::vector<StateRun> runsBetween(int row, std::uint64_t first, std::uint64_t last) const;
    // Its marks at ticks in [first, last], in the order they were made.
    std::vector<TaskMark> marksBetween(int row, std::uint64_t first, std::uint64_t last) const;
    // How many runs of equal state it has kept.
    std::size_t runCount(int row) const { return rowAt(row).runs.size(); }

    // The last tick told of, 0 before the first.
    std::uint64_t lastTick() const noexcept { return lastTick_; }
    // History is kept from this tick on (1 for a run told of from its start).
    std::uint64_t droppedBefore() const noexcept { return firstTick_; }
    // Ticks from droppedBefore() to lastTick().
    std::uint64_t keptTicks() const noexcept;
    std::uint64_t bound() const noexcept { return bound_; }
    // Grows at every drop: rows may have gone and row numbers moved.
    std::uint64_t dropCount() const noexcept { return dropCount_; }

    // The heap and object bytes the history holds, names counted even where the tasks share them.
    std::size_t memoryBytes() const noexcept;

private:
    struct Row {
        std::uint64_t id = 0;
        TaskName name;
        TaskName text;
        std::uint64_t arrival = 0;
        std::uint64_t end = 0;
        bool addedByScript = false;
        std::int16_t priority = 0;
        // start tick << 8 | state, in tick order; the last run lasts to lastTick().
        std::vector<std::uint64_t> runs;
        // tick << 8 | kind << 1 | scripted.
        std::vector<std::uint64_t> marks;
    };

    void stateFrom(std::uint64_t taskId, std::uint64_t tick, TaskState state) override;
    void marked(std::uint64_t taskId, std::uint64_t tick, TaskMarkKind kind) override;

    const Row& rowAt(int row) const;
    Row* rowOf(std::uint64_t taskId) noexcept;
    void endTick(std::uint64_t tick);
    void dropBefore(std::uint64_t tick);

    std::uint64_t bound_;
    std::vector<Row> rows_;
    TaskIndex rowOfId_;
    RunStateFollower follower_;
    std::uint64_t firstTick_ = 1;
    std::uint64_t lastTick_ = 0;
    std::uint64_t dropCount_ = 0;
    bool started_ = false;
    bool scripted_ = false;
};
