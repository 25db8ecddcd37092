// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One task of the simulation: what the scheduler chooses from and counts down.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A name is never changed in place: a rename gives the task a new one. The list entry and
// the table rows that show a name share its text instead of copying it.
using TaskName = std::shared_ptr<const std::string>;

TaskName makeName(std::string_view text);

// How a task does I/O: after every `every` of its actions it is away for `ticks` ticks. Both
// are 0 for a task that does none.
struct IoBursts {
    std::int32_t every = 0;
    std::int32_t ticks = 0;

    bool operator==(const IoBursts&) const = default;
};

class TTask {
public:
    TaskName name;
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    // Set while it is interrupted or away on I/O: either way no policy chooses it.
    bool blocked = false;
    // The scheduler numbers the tasks it adds from 1 in the order of adding, so that a record
    // of the run can tell them apart after they are gone; 0 for a task made elsewhere.
    std::uint64_t id = 0;
    IoBursts io{};
    // Actions done since its last I/O began (or since it was added).
    std::int32_t actionsSinceIo = 0;
    // While it is away on I/O: the last tick it is away; it is ready again by itself at the
    // start of the tick after. 0 when it is not away.
    std::uint64_t ioUntil = 0;

    TTask(std::string_view name, std::int32_t opCount, std::int64_t priority);

    bool inIo() const noexcept { return ioUntil != 0; }
};

// Tasks are shared between the task list and the scheduler's current task.
using TaskRef = std::shared_ptr<TTask>;

TaskRef makeTask(std::string_view name, std::int32_t opCount, std::int64_t priority);

// Priorities are 16-bit; a wider value saturates instead of wrapping round.
std::int16_t clampPriority(std::int64_t value) noexcept;
