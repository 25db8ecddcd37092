// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the task list's entry texts to a list view, entry by entry as the list changes.
// The view draws a text cut to what can be seen; assistive technology and every other
// reader get the whole text.

#include "core/model/task_list.h"

#include <QAbstractListModel>

class TaskListModel final : public QAbstractListModel, private TaskListObserver {
    Q_OBJECT

public:
    explicit TaskListModel(const TaskList& list, QObject* parent = nullptr);
    ~TaskListModel() override;

    // Without the inherited check of row and column, which calls rowCount and columnCount:
    // views ask for indexes of many entries at a time.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void entryAboutToBeAppended(int position) override;
    void entryAppended(int position) override;
    void entryAboutToBeRemoved(int position) override;
    void entryRemoved(int position) override;

    const TaskList& list_;
};
