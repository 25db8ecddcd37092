#include "shared_text.h"

#include "case_fold.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::uint32_t checkedSize(std::size_t size) {
    if (size > UINT32_MAX)
        throw std::length_error("text too long");
    return static_cast<std::uint32_t>(size);
}

} // namespace

SharedText SharedText::allocate(std::string_view text, std::string_view folded) {
    if (text.empty())
        return {};
    const auto textSize = checkedSize(text.size());
    const auto foldedSize = checkedSize(folded.size());
    auto* block = static_cast<Block*>(::operator new(sizeof(Block) + text.size() + folded.size()));
    block->references = 1;
    block->textSize = textSize;
    block->foldedSize = foldedSize;
    std::memcpy(block->chars(), text.data(), text.size());
    // An empty fold may have no characters at all, and memcpy must not see a null source.
    if (!folded.empty())
        std::memcpy(block->chars() + text.size(), folded.data(), folded.size());
    return SharedText(block);
}

SharedText SharedText::make(std::string_view text) {
    return allocate(text, {});
}

SharedText SharedText::makeWithFold(std::string_view text) {
    return allocate(text, foldCase(text));
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
    if (block_ != other.block_) {
        SharedText copy(other);
        std::swap(block_, copy.block_);
    }
    return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}
