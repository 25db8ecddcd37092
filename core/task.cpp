#include "task.h"

#include "block_pool.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constinit BlockPool taskPool;

// Gives the one block that holds a task with its shared count out of a pool of tasks, so that
// tasks added one after another lie packed side by side, as a tick reads them.
template <class T> class TaskAllocator {
public:
    using value_type = T;

    TaskAllocator() = default;
    template <class U> TaskAllocator(const TaskAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= BlockPool::alignment);
        return static_cast<T*>(taskPool.allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        taskPool.release(block, count * sizeof(T));
    }

    template <class U> bool operator==(const TaskAllocator<U>&) const noexcept { return true; }
};

} // namespace

std::int16_t clampPriority(std::int64_t value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

TTask::TTask(std::string name, std::int32_t opCount, std::int64_t priority)
    : name(std::move(name)), opCount(opCount), priority(clampPriority(priority)) {}

TaskRef makeTask(std::string name, std::int32_t opCount, std::int64_t priority) {
    return std::allocate_shared<TTask>(TaskAllocator<TTask>(), std::move(name), opCount, priority);
}
