// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/task_list_model.h"

#include "ui/common/display_text.h"

// Presents the task list as a flat model that keeps no copy of the entries: counts and texts are
// read from the list whenever a view asks. The list calls its observer before and after each
// append or removal, and the model turns each pair into Qt's begin and end calls, which keep
// selections and persistent indexes on their entries.
TaskListModel::TaskListModel(const TaskList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {
    list_.addObserver(*this);
}

TaskListModel::~TaskListModel() {
    list_.removeObserver(*this);
}

QModelIndex TaskListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || row >= list_.count() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

int TaskListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count();
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const {
    // An index of another model, or of a row already gone, yields an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(list_.textAt(index.row()));
    case Qt::AccessibleTextRole:
    case Qt::EditRole:
        return textFromCore(list_.textAt(index.row()));
    default:
        return {};
    }
}

void TaskListModel::entryAboutToBeAppended(int position) {
    beginInsertRows({}, position, position);
}

void TaskListModel::entryAppended(int) {
    endInsertRows();
}

void TaskListModel::entryAboutToBeRemoved(int position) {
    beginRemoveRows({}, position, position);
}

void TaskListModel::entryRemoved(int) {
    endRemoveRows();
}
