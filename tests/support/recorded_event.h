// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scheduler event copied into plain values, to be kept and compared after the call. Tasks
// are named by the numbers the scheduler gives them (1, 2, 3 in the order of adding); 0
// stands for none.

#include "core/model/scheduler_event.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace recorded {

struct Values {
    std::string name;
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    bool blocked = false;

    bool operator==(const Values&) const = default;
};

struct TaskAdded {
    std::uint64_t task = 0;
    int position = 0;

    bool operator==(const TaskAdded&) const = default;
};

struct TaskSelected {
    std::uint64_t task = 0;
    int position = 0;
    SelectionKind kind = SelectionKind::Chosen;
    // With Preemption and TurnOver.
    std::uint64_t preempted = 0;

    bool operator==(const TaskSelected&) const = default;
};

struct ActionDone {
    std::uint64_t task = 0;
    int remaining = 0;
    bool startedIo = false;

    bool operator==(const ActionDone&) const = default;
};

struct TaskBlocked {
    std::uint64_t task = 0;

    bool operator==(const TaskBlocked&) const = default;
};

struct TaskEdited {
    std::uint64_t task = 0;
    int position = 0;
    Values before;
    Values after;

    bool operator==(const TaskEdited&) const = default;
};

struct TaskRemoved {
    std::uint64_t task = 0;
    int position = 0;
    RemovalReason reason = RemovalReason::Finished;
    bool atSelection = false;

    bool operator==(const TaskRemoved&) const = default;
};

struct TaskUnblocked {
    std::uint64_t task = 0;
    int position = 0;
    bool wasIo = false;
    bool early = false;

    bool operator==(const TaskUnblocked&) const = default;
};

struct IdleTick {
    IdleReason reason = IdleReason::EmptyList;
    std::uint64_t task = 0;

    bool operator==(const IdleTick&) const = default;
};

} // namespace recorded

struct RecordedEvent {
    using Detail = std::variant<recorded::TaskAdded, recorded::TaskSelected, recorded::ActionDone,
                                recorded::TaskBlocked, recorded::TaskEdited, recorded::TaskRemoved,
                                recorded::IdleTick, recorded::TaskUnblocked>;

    std::uint64_t tick = 0;
    Detail detail;

    bool operator==(const RecordedEvent&) const = default;
};

RecordedEvent recordEvent(const SchedulerEvent& event);
recorded::Values recordValues(const TaskValues& values);

// "tick 3: task 2 selected at 1 by preemption of task 1", for failure messages.
std::string describe(const RecordedEvent& event);
// One event a line.
std::string describe(const std::vector<RecordedEvent>& events);
// For GoogleTest's messages.
void PrintTo(const RecordedEvent& event, std::ostream* out);

// Whether the event ends its tick: every tick ends with exactly one of these.
bool endsTick(const RecordedEvent& event);
