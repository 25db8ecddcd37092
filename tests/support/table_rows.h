#pragma once
// The list and the table read back as plain texts, the way the window shows them.

#include "status_words.h"

#include <string>
#include <vector>

class StatusTable;
class TaskList;

Row rowOf(const StatusTable& table, int row);
// Every row, the header row first.
std::vector<Row> tableRows(const StatusTable& table);
std::vector<std::string> listTexts(const TaskList& list);
