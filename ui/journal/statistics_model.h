// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the figures of a run to table views: one row per task ever added under the program's
// task columns, and a summary of the whole run as pairs of a name and a value, both as the
// figure engine gives them (figure_engines.h). Both read the figures when a view asks, and
// copy out as text for a spreadsheet (tab-separated for the clipboard; the CSV file is the
// run report's).

#include "core/figures/figure_table.h"
#include "core/record/run_statistics.h"

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <string>

class RunJournal;

class TaskStatisticsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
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

private:
    // As of the last sync.
    const std::vector<FigureColumn>& columns() const;
    int programColumnCount() const;

    const RunStatistics& statistics_;
    int rows_ = 0;
    bool hasIo_ = false;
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

private:
    const RunStatistics& statistics_;
    // The figures shown: one more in a run with I/O, which tells its idle ticks apart.
    int rows_;
};

// The task table with its header, an empty line, and the summary, fields split by tabs; a
// field holding a tab, a quote or a line break is quoted.
QString statisticsText(const RunStatistics& statistics);
// The run's CSV file: the same lines the command line writes for the same exercise's title,
// journal, figures and ending (run_report.h).
std::string statisticsCsv(const RunJournal& journal, const RunStatistics& statistics,
                          const std::string& title, std::optional<RunEnding> ending);
// The run's report as the command line prints it in columns: the exercise's title, the
// journal and the figures.
std::string runReportText(const RunJournal& journal, const RunStatistics& statistics,
                          const std::string& title);
