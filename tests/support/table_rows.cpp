// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_rows.h"

#include "core/model/status_table.h"
#include "core/model/task_list.h"

// Copies what the table and the list hold into values that tests can compare later; tableRows
// gathers its result by calling rowOf for each index below rowCount().
Row rowOf(const StatusTable& table, int row) {
    Row texts;
    // Row has four strings, so columnCount must not exceed four.
    for (int column = 0; column < StatusTable::columnCount; ++column)
        texts[static_cast<std::size_t>(column)] = table.cell(column, row);
    return texts;
}

std::vector<Row> tableRows(const StatusTable& table) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        rows.push_back(rowOf(table, row));
    return rows;
}

std::vector<std::string> listTexts(const TaskList& list) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(list.count()));
    for (int position = 0; position < list.count(); ++position)
        texts.emplace_back(list.textAt(position));
    return texts;
}

std::vector<ListedTask> listedTasks(const TaskList& list) {
    std::vector<ListedTask> states;
    for (int i = 0; i < list.count(); ++i) {
        const TTask& task = list.taskAt(i);
        // The text is copied, but the task is kept by address, so replacing a task with an
        // identical one still shows as a difference.
        states.push_back(
            {&task, std::string(*task.name), task.opCount, task.priority, task.blocked});
    }
    return states;
}
