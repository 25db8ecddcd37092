// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One task of the simulation: what the scheduler chooses from and counts down.

#include "core/model/task_name.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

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

    TTask(TaskName name, std::int32_t opCount, std::int64_t priority);

    bool inIo() const noexcept { return ioUntil != 0; }
};

// A holder of a task, shared between the task list and the scheduler's current task. The
// task lies in one block with the name it was made with (task_name.h), which lasts while
// either the task or that name is held.
class TaskRef {
public:
    TaskRef() noexcept = default;
    TaskRef(std::nullptr_t) noexcept {}
    TaskRef(const TaskRef& other) noexcept : block_(other.block_) { hold(); }
    TaskRef(TaskRef&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    TaskRef& operator=(const TaskRef& other) noexcept {
        TaskRef copy(other);
        swap(copy);
        return *this;
    }
    TaskRef& operator=(TaskRef&& other) noexcept {
        TaskRef taken(static_cast<TaskRef&&>(other));
        swap(taken);
        return *this;
    }
    ~TaskRef() { release(); }

    TTask* get() const noexcept { return block_ ? taskIn(block_) : nullptr; }
    TTask& operator*() const noexcept { return *get(); }
    TTask* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return block_ != nullptr; }
    long use_count() const noexcept { return block_ ? long{block_->taskHolders} : 0; }
    friend bool operator==(const TaskRef& a, const TaskRef& b) noexcept {
        return a.block_ == b.block_;
    }
    friend bool operator==(const TaskRef& a, std::nullptr_t) noexcept { return !a.block_; }

    // The name the task was made with, which shares its block, and whether `name` is it.
    TaskName firstName() const noexcept { return TaskName(block_); }
    std::string_view firstText() const noexcept {
        return block_ ? std::string_view(block_->text(), block_->size) : std::string_view();
    }
    bool isFirstName(const TaskName& name) const noexcept { return name.isIn(block_); }

private:
    friend TaskRef makeTask(std::string_view name, std::int32_t opCount, std::int64_t priority);

    static_assert(sizeof(SharedBlock) % alignof(TTask) == 0);
    static TTask* taskIn(SharedBlock* block) noexcept {
        return reinterpret_cast<TTask*>(reinterpret_cast<char*>(block) + sizeof(SharedBlock));
    }
    // Takes the block's first holder of the task.
    struct Adopt {};
    TaskRef(SharedBlock* block, Adopt) noexcept : block_(block) { ++block_->taskHolders; }

    void swap(TaskRef& other) noexcept {
        SharedBlock* const mine = block_;
        block_ = other.block_;
        other.block_ = mine;
    }
    void hold() noexcept {
        if (block_)
            ++block_->taskHolders;
    }
    void release() noexcept {
        if (block_ && --block_->taskHolders == 0)
            destroyTask(block_);
    }
    static void destroyTask(SharedBlock* block) noexcept;

    SharedBlock* block_ = nullptr;
};

// The task and its name in one allocation.
TaskRef makeTask(std::string_view name, std::int32_t opCount, std::int64_t priority);

// Priorities are 16-bit; a wider value saturates instead of wrapping round.
std::int16_t clampPriority(std::int64_t value) noexcept;
