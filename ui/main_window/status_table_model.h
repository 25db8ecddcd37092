// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the status table to a table view; rows are inserted, removed and repainted as
// the table changes, never reset. The view draws texts cut to what can be seen; assistive
// technology and every other reader get the whole text.

#include "core/model/status_table.h"

#include <QAbstractTableModel>

class StatusTableModel final : public QAbstractTableModel, private StatusTableObserver {
    Q_OBJECT

public:
    explicit StatusTableModel(const StatusTable& table, QObject* parent = nullptr);
    ~StatusTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved(int first, int last) override;
    void rowsChanged(int first, int last) override;

    const StatusTable& table_;
};
