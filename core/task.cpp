#include "task.h"

#include <algorithm>
#include <limits>

std::int16_t clampPriority(std::int64_t value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

TTask::TTask(std::string name, std::int32_t opCount, std::int64_t priority)
    : name(std::move(name)), opCount(opCount), priority(clampPriority(priority)) {}

TaskRef makeTask(std::string name, std::int32_t opCount, std::int64_t priority) {
    return std::make_shared<TTask>(std::move(name), opCount, priority);
}
