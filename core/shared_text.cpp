/*
 * Makes, shares and frees the text blocks, each a header with its characters right behind it in
 * one pool allocation. An empty text has no block at all, so a null pointer is a valid value
 * throughout.
 */
#include "shared_text.h"

#include "block_pool.h"
#include "case_fold.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Block keeps the length in 32 bits, so a longer text is refused rather than cut short.
std::uint32_t checkedSize(std::size_t size) {
    if (size > UINT32_MAX)
        throw std::length_error("text too long");
    return static_cast<std::uint32_t>(size);
}

// Apart, so that the folds, which a tick never reads, do not come between the texts.
constinit BlockPool textPool;
constinit BlockPool foldPool;

} // namespace

SharedText SharedText::make(std::string_view text) {
    if (text.empty())
        return {};
    const auto size = checkedSize(text.size());
    void* memory = textPool.allocate(sizeof(Block) + text.size());
    // The count starts at 1 for the SharedText returned below, whose constructor adds none.
    auto* block = new (memory) Block{1, size};
    std::memcpy(block + 1, text.data(), text.size());
    return SharedText(block);
}

void SharedText::destroy(Block* block) noexcept {
    // Read before the destructor ends the block's life; the pool is given the same byte count that
    // make asked for.
    const std::size_t bytes = sizeof(Block) + block->size;
    block->~Block();
    textPool.release(block, bytes);
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
    if (block_ != other.block_) {
        // The copy takes its reference first; after the swap it holds the old block and drops it
        // on leaving.
        SharedText copy(other);
        std::swap(block_, copy.block_);
    }
    return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    // Moving onto itself would release the block and lose the text.
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

FoldedText FoldedText::of(std::string_view text) {
    const std::string folded = foldCase(text);
    FoldedText result;
    if (folded.empty())
        return result;
    const auto size = checkedSize(folded.size());
    void* memory = foldPool.allocate(sizeof(Block) + folded.size());
    result.block_ = new (memory) Block{size};
    std::memcpy(result.block_ + 1, folded.data(), folded.size());
    return result;
}

FoldedText& FoldedText::operator=(FoldedText&& other) noexcept {
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

void FoldedText::release() noexcept {
    if (!block_)
        return;
    const std::size_t bytes = sizeof(Block) + block_->size;
    block_->~Block();
    foldPool.release(block_, bytes);
    block_ = nullptr;
}
