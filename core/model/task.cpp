// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task.h"

#include <algorithm>
#include <limits>

TaskName makeName(std::string_view text) {
    return std::make_shared<const std::string>(text);
}

std::int16_t clampPriority(std::int64_t value) noexcept {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

TTask::TTask(std::string_view name, std::int32_t opCount, std::int64_t priority)
    : name(makeName(name)), opCount(opCount), priority(clampPriority(priority)) {}

TaskRef makeTask(std::string_view name, std::int32_t opCount, std::int64_t priority) {
    return std::make_shared<TTask>(name, opCount, priority);
}
