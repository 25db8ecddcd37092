// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a task's name, shared instead of copied by the list entry, the table rows and
// the record of a run. A name is never changed in place: a rename gives the task a new one.

#include <cstddef>
#include <cstdint>
#include <string_view>

// One block of memory holds a text, its length and the count of its holders; the block of a
// task made with makeTask() holds the task too (task.h), so that a task and the name it was
// made with take one allocation. The counts are plain: no name is shared between threads.
struct SharedBlock {
    // Holders of the text, and of the task when the block has one. The block goes when both
    // are down to none.
    std::uint32_t nameHolders = 0;
    std::uint32_t taskHolders = 0;
    std::uint32_t size = 0;
    // Where the text starts, from the start of the block.
    std::uint32_t textOffset = 0;

    const char* text() const noexcept { return reinterpret_cast<const char*>(this) + textOffset; }
};

// Room for a block with `before` bytes between its header and a text of `size` bytes, the
// header and the text filled in and no holder counted. Throws std::bad_alloc or
// std::length_error.
SharedBlock* allocateBlock(std::size_t before, std::string_view text);
// Frees the block once it has no holder left.
void freeBlockIfUnheld(SharedBlock* block) noexcept;

class TaskName {
public:
    // No text.
    TaskName() noexcept = default;
    // A holder of the block's text.
    explicit TaskName(SharedBlock* block) noexcept : block_(block) { hold(); }
    TaskName(const TaskName& other) noexcept : block_(other.block_) { hold(); }
    TaskName(TaskName&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    TaskName& operator=(const TaskName& other) noexcept {
        TaskName copy(other);
        swap(copy);
        return *this;
    }
    TaskName& operator=(TaskName&& other) noexcept {
        TaskName taken(static_cast<TaskName&&>(other));
        swap(taken);
        return *this;
    }
    ~TaskName() { release(); }

    // Empty when there is no text.
    std::string_view operator*() const noexcept {
        return block_ ? std::string_view(block_->text(), block_->size) : std::string_view();
    }
    explicit operator bool() const noexcept { return block_ != nullptr; }
    // The heap bytes of the block the text lies in, its task's included.
    std::size_t bytesHeld() const noexcept {
        return block_ ? std::size_t{block_->textOffset} + block_->size : 0;
    }
    // The same text, not merely an equal one, as a pointer compares: a row that shows this
    // very name need not be written again. Compare *a == *b for the letters.
    friend bool operator==(const TaskName& a, const TaskName& b) noexcept {
        return a.block_ == b.block_;
    }

    // Whether the text is the one in `block`.
    bool isIn(const SharedBlock* block) const noexcept { return block_ == block; }

    void swap(TaskName& other) noexcept {
        SharedBlock* const mine = block_;
        block_ = other.block_;
        other.block_ = mine;
    }

private:
    void hold() noexcept {
        if (block_)
            ++block_->nameHolders;
    }
    void release() noexcept {
        if (block_ && --block_->nameHolders == 0)
            freeBlockIfUnheld(block_);
    }

    SharedBlock* block_ = nullptr;
};

TaskName makeName(std::string_view text);
