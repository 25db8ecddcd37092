// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/status_table.h"
#include "recording_observer.h"
#include "table_rows.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using RowTexts = Row;
// Value-initialized, so each text in it is empty; rows that must hold nothing are compared with
// it.
const RowTexts emptyRow{};

} // namespace

TEST(StatusTable, StartsWithOneEmptyRow) {
    const StatusTable table;
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(rowOf(table, 0), emptyRow);
    // Reading outside the table gives an empty text.
    EXPECT_EQ(table.cell(0, 1), "");
    // Columns run from 0 to columnCount - 1, so -1 and columnCount are the nearest ones outside.
    // Reading there is tolerated, while writing there throws.
    EXPECT_EQ(table.cell(-1, 0), "");
    EXPECT_EQ(table.cell(StatusTable::columnCount, 0), "");
}

TEST(StatusTable, RowCountIsAtLeastOne) {
    StatusTable table;
    // The cases share one table, so each starts from the count the previous one left: 5 to -3
    // shrinks to the minimum, 1 to 2 grows, 2 to 1 shrinks by one. Reordering them changes which
    // transitions are tested.
    const struct {
        int set;
        int expected;
    } cases[] = {{0, 1}, {5, 5}, {-3, 1}, {2, 2}, {1, 1}, {3, 3}, {INT32_MIN, 1}};
    for (const auto& c : cases) {
        table.setRowCount(c.set);
        EXPECT_EQ(table.rowCount(), c.expected) << "set " << c.set;
    }
}

TEST(StatusTable, FreeTextsInEveryColumn) {
    StatusTable table;
    table.setRowCount(2);
    const RowTexts header{"Имя", "Приоритет", "Статус", "Время"};
    for (int column = 0; column < StatusTable::columnCount; ++column)
        table.setCell(column, 0, header[static_cast<std::size_t>(column)]);
    table.setCell(1, 1, "не число");
    EXPECT_EQ(rowOf(table, 0), header);
    // Only column 1 of this row was written, so its neighbours must still read as empty.
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"", "не число", "", ""}));

    // With two rows the last valid row is 1, and with four columns the last valid column is 3.
    // These writes go one step past a bound and must throw, not grow the table.
    EXPECT_THROW(table.setCell(0, 2, "x"), std::out_of_range);
    EXPECT_THROW(table.setCell(4, 0, "x"), std::out_of_range);
    EXPECT_THROW(table.setCell(-1, 0, "x"), std::out_of_range);

    // The header row is an ordinary row: resizing keeps it.
    table.setRowCount(0);
    // A count of 0 is raised to 1, so row 0 is never dropped on the way to 3 and its texts
    // survive.
    table.setRowCount(3);
    EXPECT_EQ(rowOf(table, 0), header);
}

TEST(StatusTable, TaskRowReadsAsText) {
    StatusTable table;
    table.setRowCount(4);
    const TaskName name = makeName("Отчёт");
    const LocalTime nine{9, 5, 0};
    table.writeTaskRow(1, name, -5, TaskStatus::Waiting, &nine);
    table.writeTaskRow(2, name, 0, TaskStatus::Running, &nine);
    // Null stands for no time. Row 3 has had none before, so its time cell stays empty until a
    // later write brings one.
    table.writeTaskRow(3, name, 32767, TaskStatus::Ready, nullptr);
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"Отчёт", "-5", "Ожидает", "09:05:00"}));
    EXPECT_EQ(rowOf(table, 2), (RowTexts{"Отчёт", "0", "Выполняется", "09:05:00"}));
    EXPECT_EQ(rowOf(table, 3), (RowTexts{"Отчёт", "32767", "Готов", ""}));

    // Rewritten with the same name, only the values change.
    const LocalTime later{9, 5, 1};
    const LocalTime last{9, 5, 2};
    // Both ends of the 16-bit range are written over shorter texts and the other way round, so no
    // characters of the earlier priority may remain.
    table.writeTaskRow(1, name, -32768, TaskStatus::Ready, &later);
    table.writeTaskRow(2, name, 32767, TaskStatus::Waiting, &later);
    table.writeTaskRow(3, name, -1, TaskStatus::Running, &last);
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"Отчёт", "-32768", "Готов", "09:05:01"}));
    EXPECT_EQ(rowOf(table, 2), (RowTexts{"Отчёт", "32767", "Ожидает", "09:05:01"}));
    EXPECT_EQ(rowOf(table, 3), (RowTexts{"Отчёт", "-1", "Выполняется", "09:05:02"}));
    // Writing exactly what the row already holds must leave its texts as they are.
    table.writeTaskRow(3, name, -1, TaskStatus::Running, &last);
    EXPECT_EQ(rowOf(table, 3), (RowTexts{"Отчёт", "-1", "Выполняется", "09:05:02"}));
    EXPECT_THROW(table.writeTaskRow(4, name, 1, TaskStatus::Ready, nullptr), std::out_of_range);
}

TEST(StatusTable, NameCellShowsTheNameLastWritten) {
    StatusTable table;
    table.setRowCount(2);
    const LocalTime time{10, 0, 0};
    table.writeTaskRow(1, makeName("Отчёт"), 1, TaskStatus::Ready, &time);
    table.writeTaskRow(1, makeName("Итоги"), 1, TaskStatus::Ready, &time);
    EXPECT_EQ(table.cell(0, 1), "Итоги");
    // Going back to an earlier name must show that name again, so the cell has to follow the
    // latest write and not the first one.
    table.writeTaskRow(1, makeName("Отчёт"), 1, TaskStatus::Ready, &time);
    EXPECT_EQ(table.cell(0, 1), "Отчёт");
    // Same length as the name before, different bytes.
    table.writeTaskRow(1, makeName("Отчёд"), 1, TaskStatus::Ready, &time);
    EXPECT_EQ(table.cell(0, 1), "Отчёд");
}

TEST(StatusTable, CellStartsAreTheirTextsFirstBytes) {
    StatusTable table;
    table.setRowCount(3);
    table.setCell(0, 0, "Имя");
    const LocalTime time{10, 0, 0};
    table.writeTaskRow(1, makeName("Отчёт"), 123, TaskStatus::Ready, &time);
    // The third argument limits the result in bytes, not letters. A Cyrillic letter takes two
    // bytes in UTF-8, so 4 bytes give two letters, while the digits of 123 take one byte each and
    // 2 bytes give 12.
    EXPECT_EQ(table.cell(0, 0, 4), "Им");
    EXPECT_EQ(table.cell(0, 1, 4), "От");
    EXPECT_EQ(table.cell(1, 1, 2), "12");
    EXPECT_EQ(table.cell(0, 1, 100), "Отчёт");
    EXPECT_EQ(table.cell(0, 1, 0), "");
    EXPECT_EQ(table.cell(0, 2, 4), "");
}

TEST(StatusTable, TaskRowReplacesFreeTextsOfItsRow) {
    StatusTable table;
    table.setRowCount(2);
    const TaskName name = makeName("A");
    const LocalTime first{10, 0, 0};
    const LocalTime second{10, 0, 1};
    table.writeTaskRow(1, name, 5, TaskStatus::Ready, &first);
    table.setCell(0, 1, "имя");
    table.setCell(1, 1, "приоритет");
    table.setCell(2, 1, "статус");
    table.setCell(3, 1, "время");
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"имя", "приоритет", "статус", "время"}));

    // Name, priority and status equal those of the first task write and just the time differs, yet
    // the four free texts must all give way.
    table.writeTaskRow(1, name, 5, TaskStatus::Ready, &second);
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"A", "5", "Готов", "10:00:01"}));

    // A row written without a time leaves the time cell as it was.
    table.writeTaskRow(1, name, 6, TaskStatus::Waiting, nullptr);
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"A", "6", "Ожидает", "10:00:01"}));
    // Puts the row back to exactly the values that the next two task writes repeat, so that those
    // writes bring nothing new except over the free text.
    table.writeTaskRow(1, name, 5, TaskStatus::Ready, &second);

    // The same values again over one free text: the free text goes.
    table.setCell(2, 1, "статус");
    // The values equal the last ones written for this task, so a write that is skipped because
    // nothing changed would wrongly leave the free text standing.
    table.writeTaskRow(1, name, 5, TaskStatus::Ready, &second);
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"A", "5", "Готов", "10:00:01"}));
    table.setCell(0, 1, "имя");
    table.writeTaskRow(1, name, 5, TaskStatus::Ready, &second);
    EXPECT_EQ(table.cell(0, 1), "A");
}

TEST(StatusTable, DroppedRowsAreForgotten) {
    StatusTable table;
    table.setRowCount(3);
    const TaskName name = makeName("A");
    const LocalTime time{10, 0, 0};
    table.writeTaskRow(1, name, 1, TaskStatus::Ready, &time);
    table.writeTaskRow(2, name, 2, TaskStatus::Running, &time);
    table.setCell(1, 2, "x");
    // Row 2 now holds both task values and free texts; dropping the row has to clear both kinds.
    table.setCell(3, 2, "y");

    table.setRowCount(2);
    table.setRowCount(3);
    EXPECT_EQ(rowOf(table, 1), (RowTexts{"A", "1", "Готов", "10:00:00"}));
    EXPECT_EQ(rowOf(table, 2), emptyRow);
}

TEST(StatusTable, ManyDistinctTimesKeepEveryRowsOwn) {
    StatusTable table;
    table.setRowCount(4);
    const TaskName name = makeName("A");
    const LocalTime first{1, 0, 0};
    const LocalTime second{2, 0, 0};
    table.writeTaskRow(1, name, 1, TaskStatus::Ready, &first);
    table.writeTaskRow(2, name, 1, TaskStatus::Ready, &second);
    for (int i = 0; i < 1000; ++i) {
        // Counts seconds from 00:00:00. For i = 500 this gives 0, 500 / 60 % 60 = 8 and 500 % 60 =
        // 20; the last pass, 999, gives 00:16:39.
        const LocalTime time{i / 3600, i / 60 % 60, i % 60};
        table.writeTaskRow(3, name, 1, TaskStatus::Ready, &time);
        // Row 2 takes the time that row 3 has just been given. Row 3 then moves on through 499
        // more times, and row 2 must still read 00:08:20.
        if (i == 500)
            table.writeTaskRow(2, name, 1, TaskStatus::Ready, &time);
    }
    EXPECT_EQ(table.cell(3, 1), "01:00:00");
    EXPECT_EQ(table.cell(3, 2), "00:08:20");
    EXPECT_EQ(table.cell(3, 3), "00:16:39");
}

TEST(StatusTable, ObserverHearsRowRangesBeforeAndAfter) {
    StatusTable table;
    RecordingObserver observer(table);

    table.setRowCount(4);
    // The count does not change, so observers must hear nothing.
    table.setRowCount(4);
    table.setCell(2, 3, "x");
    EXPECT_THROW(table.setCell(2, 4, "x"), std::out_of_range);
    const TaskName name = makeName("A");
    const LocalTime time{10, 0, 0};
    // Writing a task row does not notify by itself. The caller writes several rows and then
    // reports them as one range with rowsWritten.
    table.writeTaskRow(1, name, 1, TaskStatus::Ready, &time);
    table.writeTaskRow(2, name, 1, TaskStatus::Ready, nullptr);
    table.rowsWritten(1, 2);
    // A range whose first row is after its last is empty and must not be reported.
    table.rowsWritten(2, 1);
    table.setRowCount(2);
    table.setRowCount(-7);
    table.setRowCount(1);

    // The number after "of" is the row count at the moment of the call, so it is the old count
    // before a change and the new one after it. The last removal comes from -7, which is raised to
    // 1; setting 1 once more adds no call.
    const std::vector<std::string> expected = {
        "rows about to insert 1..3 of 1", "rows inserted 1..3 of 4",
        "rows changed 3..3 of 4",         "rows changed 1..2 of 4",
        "rows about to remove 2..3 of 4", "rows removed 2..3 of 2",
        "rows about to remove 1..1 of 2", "rows removed 1..1 of 1",
    };
    EXPECT_EQ(observer.takeCalls(), expected);
}
