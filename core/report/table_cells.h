// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of a text table, kept end to end until the widths of its columns are known. A
// string per cell, or an offset per cell, would take several times the text of a table of a
// million tasks: here a cell is its length in one byte (in more only when it is long) and its
// text, in blocks that are never copied as the table grows.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TableCells {
public:
    void add(std::string_view text);

    // Hands every cell to `visit` in the order added, until `visit` gives false.
    template <class Visit> void forEach(Visit&& visit) const {
        for (const std::string& block : blocks_) {
            for (std::size_t at = 0; at < block.size();) {
                const std::size_t size = sizeAt(block, at);
                if (!visit(std::string_view(block).substr(at, size)))
                    return;
                at += size;
            }
        }
    }

private:
    // The length of the cell that starts at `at`; moves `at` past it to the text.
    static std::size_t sizeAt(const std::string& block, std::size_t& at) noexcept;

    std::vector<std::string> blocks_;
};
