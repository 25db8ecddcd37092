#pragma once
// Immutable UTF-8 texts from pools of their own.
//
// A list entry and the table rows that show it hold the same SharedText block, so a tick
// that rewrites a row with an unchanged name copies a pointer, not the characters. Blocks
// made one after another lie side by side, so a tick that reads the entries in list order
// reads their texts in the order they were added, without the gaps a general heap leaves.
// The count is not atomic: the program runs on one thread.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class SharedText {
public:
    SharedText() = default;
    static SharedText make(std::string_view text);

    SharedText(const SharedText& other) noexcept : block_(other.block_) {
        if (block_)
            ++block_->references;
    }
    SharedText(SharedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    SharedText& operator=(const SharedText& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText() { release(); }

    // Inline, as a tick reads the text of every entry.
    std::string_view text() const noexcept {
        return block_ ? std::string_view(block_->chars(), block_->size) : std::string_view();
    }

    bool sameBlock(const SharedText& other) const noexcept { return block_ == other.block_; }
    // text() == other, without a library call for a text of 8 to 32 bytes.
    [[gnu::always_inline]] bool equals(std::string_view other) const noexcept {
        const std::string_view own = text();
        const std::size_t size = own.size();
        if (size != other.size())
            return false;
        if (size < 8 || size > 32)
            return own == other;
        // Four words of eight bytes that overlap as far as the text is short of 32.
        const char* a = own.data();
        const char* b = other.data();
        const std::size_t half = size > 16 ? size - 16 : 0;
        return ((word(a) ^ word(b)) | (word(a + size - 8) ^ word(b + size - 8)) |
                (word(a + half) ^ word(b + half)) |
                (word(a + size - 8 - half) ^ word(b + size - 8 - half))) == 0;
    }
    // Asks the processor to fetch the text ahead of a read.
    void prefetch() const noexcept { __builtin_prefetch(block_); }
    bool empty() const noexcept { return text().empty(); }

private:
    struct Block {
        std::uint32_t references;
        std::uint32_t size;
        // The characters follow the block.

        const char* chars() const noexcept { return reinterpret_cast<const char*>(this + 1); }
    };
    explicit SharedText(Block* block) noexcept : block_(block) {}
    static std::uint64_t word(const char* at) noexcept {
        std::uint64_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // Out of line, as the last release of a text is rare next to copies and compares.
    static void destroy(Block* block) noexcept;
    void release() noexcept {
        if (block_ && --block_->references == 0)
            destroy(block_);
        block_ = nullptr;
    }

    Block* block_ = nullptr;
};

// The case fold of a list entry's text, held by that entry alone. Only lookups read it, so
// it lives in a pool apart from the shared texts, which a tick reads, and adds nothing to the
// memory a tick goes through.
class FoldedText {
public:
    FoldedText() = default;
    static FoldedText of(std::string_view text);

    FoldedText(FoldedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    FoldedText& operator=(FoldedText&& other) noexcept;
    ~FoldedText() { release(); }

    std::string_view text() const noexcept {
        return block_ ? std::string_view(block_->chars(), block_->size) : std::string_view();
    }

private:
    struct Block {
        std::uint32_t size;
        // The characters follow the block.

        const char* chars() const noexcept { return reinterpret_cast<const char*>(this + 1); }
    };
    void release() noexcept;

    Block* block_ = nullptr;
};
