// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_name.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

// Puts a header, `before` spare bytes and the text into one allocation, which is freed when
// neither the text nor the task has a holder.
SharedBlock* allocateBlock(std::size_t before, std::string_view text) {
    constexpr std::size_t limit = std::numeric_limits<std::uint32_t>::max();
    const std::size_t offset = sizeof(SharedBlock) + before;
    // Subtracting from the limit cannot overflow as adding to the size could. With nothing
    // between, the 16-byte header leaves room for 4294967279 bytes of text.
    if (text.size() > limit - offset)
        throw std::length_error("a task's name is too long");
    void* const memory = ::operator new(offset + text.size());
    auto* const block = new (memory) SharedBlock;
    block->size = static_cast<std::uint32_t>(text.size());
    block->textOffset = static_cast<std::uint32_t>(offset);
    if (!text.empty())
        std::memcpy(static_cast<char*>(memory) + offset, text.data(), text.size());
    return block;
}

void freeBlockIfUnheld(SharedBlock* block) noexcept {
    if (block->nameHolders == 0 && block->taskHolders == 0)
        ::operator delete(static_cast<void*>(block));
}

TaskName makeName(std::string_view text) {
    return TaskName(allocateBlock(0, text));
}
