// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list and the table read back as plain texts, the way the window shows them.

#include "status_words.h"

#include <cstdint>
#include <string>
#include <vector>

class StatusTable;
class TaskList;
class TTask;

// What a listed task holds, to tell whether a handler or a button touched it.
struct ListedTask {
    const TTask* task;
    std::string name;
    std::int32_t opCount;
    std::int16_t priority;
    bool blocked;

    bool operator==(const ListedTask&) const = default;
};

Row rowOf(const StatusTable& table, int row);
// Every row, the header row first.
std::vector<Row> tableRows(const StatusTable& table);
std::vector<std::string> listTexts(const TaskList& list);
std::vector<ListedTask> listedTasks(const TaskList& list);
