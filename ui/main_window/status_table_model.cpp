// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/status_table_model.h"

#include "ui/common/display_text.h"

// Presents the status table to Qt's views without keeping a copy: reads go to the live table, and
// its notices before and after a change become the begin and end calls a view needs. The model
// observes the table from construction to destruction, so the table must outlive it.
StatusTableModel::StatusTableModel(const StatusTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    table_.addObserver(*this);
}

StatusTableModel::~StatusTableModel() {
    table_.removeObserver(*this);
}

int StatusTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, which has no rows below it.
    return parent.isValid() ? 0 : table_.rowCount();
}

int StatusTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : StatusTable::columnCount;
}

QVariant StatusTableModel::data(const QModelIndex& index, int role) const {
    // Stops out-of-range and foreign indexes before they reach cell(), which takes the column
    // first, the reverse of index().
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(table_.cell(index.column(), index.row(), displayedBytes));
    case Qt::AccessibleTextRole:
    case Qt::EditRole:
        return textFromCore(table_.cell(index.column(), index.row()));
    default:
        return {};
    }
}

Qt::ItemFlags StatusTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The name column is the grid's fixed column: it never takes the cursor.
    if (index.column() == StatusTable::NameColumn)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void StatusTableModel::rowsAboutToBeInserted(int first, int last) {
    // Must come while rowCount() still gives the old count. Both ends are inclusive: 2 and 4
    // announce three rows.
    beginInsertRows({}, first, last);
}

void StatusTableModel::rowsInserted(int, int) {
    endInsertRows();
}

void StatusTableModel::rowsAboutToBeRemoved(int first, int last) {
    beginRemoveRows({}, first, last);
}

void StatusTableModel::rowsRemoved(int, int) {
    endRemoveRows();
}

void StatusTableModel::rowsChanged(int first, int last) {
    emit dataChanged(index(first, 0), index(last, StatusTable::columnCount - 1), {Qt::DisplayRole});
}
