// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

std::int16_t clampPriority(std::int64_t value) noexcept {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

TTask::TTask(TaskName name, std::int32_t opCount, std::int64_t priority)
    : name(std::move(name)), opCount(opCount), priority(clampPriority(priority)) {}

TaskRef makeTask(std::string_view name, std::int32_t opCount, std::int64_t priority) {
    SharedBlock* const block = allocateBlock(sizeof(TTask), name);
    // Nothing below can fail.
    new (TaskRef::taskIn(block)) TTask(TaskName(block), opCount, priority);
    return TaskRef(block, TaskRef::Adopt{});
}

void TaskRef::destroyTask(SharedBlock* block) noexcept {
    // Held as a name while the task goes, so that the task's own name, let go of in its
    // destructor, does not free the block under it.
    const TaskName keep(block);
    taskIn(block)->~TTask();
}
