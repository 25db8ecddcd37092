// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler and the reference model driven by the same user actions and ticks, with a
// recording observer and a mirror view attached, and a report of where the two part.
//
// The clock reads tick n as n seconds after midnight, so that every tick has its own time.

#include "core/model/task_scheduler.h"
#include "mirror_view.h"
#include "recording_observer.h"
#include "reference_model.h"

#include <cstdint>
#include <memory>
#include <string>

struct UserAction {
    enum class Kind { Add, Remove, Block, Edit, Start, Tick, Unblock };

    Kind kind = Kind::Tick;
    // Add: the name, empty for none; Edit: the new name, empty to keep the name.
    std::string name;
    std::int32_t opCount = 0;
    std::int64_t priority = 0;
    // Add: the task's I/O bursts, none when `ioEvery` is 0.
    std::int32_t ioEvery = 0;
    std::int32_t ioTicks = 0;
    // Remove, Edit and Unblock; a position outside the list must be refused.
    int position = 0;
    bool blocked = false;
};

std::string describe(const UserAction& action);

// The time text of the n-th tick, written out independently of the program's own.
std::string timeTextOf(std::uint64_t tick);
LocalTime timeOf(std::uint64_t tick);

class CheckedRun {
public:
    // Everything, or all but the table and the view, for long runs with many tasks.
    enum class Depth { Everything, WithoutTable };
    explicit CheckedRun(Depth depth = Depth::Everything);

    void apply(const UserAction& action);

    // Where the scheduler and the model part since the last call, empty when nowhere. The
    // events are compared in full; the rest as it stands now.
    std::string differences();
    // The events alone, which costs little whatever the number of tasks.
    std::string eventDifferences();

    const TaskScheduler& scheduler() const { return scheduler_; }
    const ReferenceModel& model() const { return model_; }

private:
    Depth depth_;
    std::uint64_t ticks_ = 0;
    TaskScheduler scheduler_;
    ReferenceModel model_;
    // The list and the table are followed by the view.
    RecordingObserver recorder_{scheduler_, RecordingObserver::Sources::EventsOnly};
    std::unique_ptr<MirrorView> view_;
    std::string refusals_;
};
