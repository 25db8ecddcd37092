// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/table_cells.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> cellsOf(const TableCells& cells) {
    std::vector<std::string> read;
    cells.forEach([&](std::string_view text) {
        read.emplace_back(text);
        return true;
    });
    return read;
}

// Lengths either side of the one-byte length, a cell longer than a block, bytes that look
// like lengths, and enough cells to fill several blocks: all come back as added, in order.
TEST(TableCellsTest, GivesBackEveryCellAsAdded) {
    std::vector<std::string> added = {"",
                                      "7",
                                      std::string(254, 'a'),
                                      std::string(255, 'b'),
                                      std::string(256, '\xFF'),
                                      std::string(3 << 20, 'c'),
                                      std::string(1, '\0'),
                                      "«Сеть»"};
    for (int i = 0; i < 40000; ++i)
        added.push_back(std::string(static_cast<std::size_t>(i % 300), static_cast<char>(i)));
    TableCells cells;
    for (const std::string& text : added)
        cells.add(text);
    EXPECT_EQ(cellsOf(cells), added);
    EXPECT_TRUE(cellsOf(TableCells()).empty());
}

TEST(TableCellsTest, StopsWhereTheVisitorDoes) {
    TableCells cells;
    for (const char* text : {"a", "b", "c", "d"})
        cells.add(text);
    std::string seen;
    cells.forEach([&](std::string_view text) {
        seen += text;
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, "ab");
}

} // namespace
