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

class TTask {
public:
    TaskName name;
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    bool blocked = false;
    // The scheduler numbers the tasks it adds from 1 in the order of adding, so that a record
    // of the run can tell them apart after they are gone; 0 for a task made elsewhere.
    std::uint64_t id = 0;

    TTask(std::string_view name, std::int32_t opCount, std::int64_t priority);
};

// Tasks are shared between the task list and the scheduler's current task.
using TaskRef = std::shared_ptr<TTask>;

TaskRef makeTask(std::string_view name, std::int32_t opCount, std::int64_t priority);

// Priorities are 16-bit; a wider value saturates instead of wrapping round.
std::int16_t clampPriority(std::int64_t value) noexcept;
