#pragma once
// One task of the simulation: what the scheduler chooses from and counts down.

#include <cstdint>
#include <memory>
#include <string>

class TTask {
public:
    std::string name;
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    bool blocked = false;

    TTask(std::string name, std::int32_t opCount, std::int64_t priority);
};

// Tasks are shared between the task list and the scheduler's current task.
using TaskRef = std::shared_ptr<TTask>;

TaskRef makeTask(std::string name, std::int32_t opCount, std::int64_t priority);

// Priorities are 16-bit; a wider value saturates instead of wrapping round.
std::int16_t clampPriority(std::int64_t value);
