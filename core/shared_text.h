#pragma once
// An immutable UTF-8 text, optionally with its case fold, shared by reference.
// A list entry and the table rows that show it hold the same block, so a tick that
// rewrites a row with an unchanged name copies a pointer, not the characters.
// The count is not atomic: the program runs on one thread.

#include <cstdint>
#include <string_view>

class SharedText {
public:
    SharedText() = default;
    static SharedText make(std::string_view text);
    static SharedText makeWithFold(std::string_view text);

    SharedText(const SharedText& other) noexcept;
    SharedText(SharedText&& other) noexcept;
    SharedText& operator=(const SharedText& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText();

    std::string_view text() const noexcept;
    // The case-folded text; empty unless made with makeWithFold.
    std::string_view folded() const noexcept;

    bool sameBlock(const SharedText& other) const noexcept { return block_ == other.block_; }
    bool empty() const noexcept { return text().empty(); }

private:
    struct Block;
    explicit SharedText(Block* block) noexcept : block_(block) {}
    static SharedText allocate(std::string_view text, std::string_view folded);
    void release() noexcept;

    Block* block_ = nullptr;
};
