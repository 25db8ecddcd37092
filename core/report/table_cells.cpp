// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/table_cells.h"

#include <algorithm>
#include <cstring>

namespace {

// Packs text cells end to end into strings that reserve at least 1048576 bytes, each cell as its
// length and then its bytes. add() writes this form and sizeAt() reads it back, so the two must
// change together.
constexpr std::size_t blockBytes = std::size_t{1} << 20;
// A first byte of this value says that the length follows in a std::size_t.
constexpr unsigned char longCell = 0xFF;

} // namespace

void TableCells::add(std::string_view text) {
    // A length of 254 still fits the single byte; 255 is the marker itself and takes the long
    // form.
    const bool isLong = text.size() >= longCell;
    const std::size_t needed = text.size() + (isLong ? 1 + sizeof(std::size_t) : 1);
    // A cell never spans two blocks, as readers take it as one view, and a block never outgrows
    // its reserve.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < needed) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(blockBytes, needed));
    }
    std::string& block = blocks_.back();
    if (isLong) {
        block += static_cast<char>(longCell);
        const std::size_t size = text.size();
        char bytes[sizeof size];
        std::memcpy(bytes, &size, sizeof size);
        block.append(bytes, sizeof size);
    } else {
        block += static_cast<char>(text.size());
    }
    block += text;
}

std::size_t TableCells::sizeAt(const std::string& block, std::size_t& at) noexcept {
    std::size_t size = static_cast<unsigned char>(block[at++]);
    if (size == longCell) {
        // Copied bytewise because the length may lie at an unaligned address.
        std::memcpy(&size, block.data() + at, sizeof size);
        at += sizeof size;
    }
    return size;
}
