// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the figures of a run to table views: one row per task ever added, and a summary of
// the whole run as pairs of a name and a value. Both read the figures when a view asks, and
// copy out as text for a spreadsheet (tab-separated for the clipboard, CSV for a file).

#include "core/record/run_statistics.h"

#include <QAbstractTableModel>
#include <QString>

class TaskStatisticsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        ArrivalColumn,
        FirstRunColumn,
        EndColumn,
        EndReasonColumn,
        ActionsColumn,
        WaitingColumn,
        BlockedColumn,
        TurnaroundColumn,
        ResponseColumn,
        PreemptedColumn,
        ColumnCount
    };

    explicit TaskStatisticsModel(const RunStatistics& statistics, QObject* parent = nullptr);

    // Tasks added since become rows at the end.
    void sync();
    // The figures of every row may have changed.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text of a cell, empty where a figure does not exist yet.
    static QString cell(const RunStatistics& statistics, int row, int column);
    static QString header(int column);

private:
    const RunStatistics& statistics_;
    int rows_ = 0;
};

class RunSummaryModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RunSummaryModel(const RunStatistics& statistics, QObject* parent = nullptr);

    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static int figureCount();
    static QString figureName(int row);
    static QString figureValue(const RunStatistics& statistics, int row);

private:
    const RunStatistics& statistics_;
};

// The task table with its header, an empty line, and the summary, fields split by
// `separator`; a field holding the separator, a quote or a line break is quoted.
QString statisticsText(const RunStatistics& statistics, QChar separator);
