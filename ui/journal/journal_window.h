// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Журнал выполнения»: a second window beside the main one that shows the record of the run
// as it happens: the timeline of every task by tick, the reason for every tick and user
// action, and the statistics; its tool bar steps, starts and stops the simulation and
// changes its speed, the simulation that the main window shows too.
//
// The record itself belongs to the simulation, so closing this window loses nothing. While
// hidden, the window does no work at all and catches up when shown again.

#include "core/model/scheduler_event.h"
#include "ui/common/program_settings.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QSet>
#include <QTimer>

class AnswerCheckCommand;
class ComparisonView;
class ExerciseActions;
class ProgramHelp;
class JournalModel;
class JournalView;
class PredictionMode;
class QAction;
class QLabel;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolBar;
class RunRecord;
class RunSummaryModel;
class TaskStatisticsModel;
class Simulation;
class TimelineWidget;

// What the journal shares with the main window: the simulation, and the main window's
// commands that its menus list too.
struct JournalSharing {
    Simulation& simulation;
    // The journal opens beside it; «Выход» closes it, which ends the program.
    QWidget& mainWindow;
    QAction& step;
    const ExerciseActions& exercise;
    const ProgramHelp& help;
};

class JournalWindow final : public QMainWindow, public SchedulerObserver {
    Q_OBJECT

public:
    // Where the window's geometry is remembered.
    static constexpr const char* settingsOrganization = programSettingsOrganization;
    static constexpr const char* settingsApplication = programSettingsApplication;

    explicit JournalWindow(const JournalSharing& sharing);
    ~JournalWindow() override;

    void schedulerEvent(const SchedulerEvent& event) override;

    TimelineWidget* timeline() const noexcept { return timeline_; }
    JournalView* reasons() const noexcept { return reasons_; }
    JournalModel* reasonsModel() const noexcept { return reasonsModel_; }
    QTableView* taskStatistics() const noexcept { return taskTable_; }
    QTableView* runSummary() const noexcept { return summaryTable_; }
    ComparisonView* comparison() const noexcept { return comparison_; }
    PredictionMode* prediction() const noexcept { return prediction_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildViews();
    void buildToolBars();
    // The menu bar and the commands only it has, in journal_menus.cpp.
    void buildMenus();
    void saveReport();
    QAction* addCommand(QToolBar* bar, const char* name, const QString& text,
                        const QString& toolTip, const QKeySequence& keys = {});
    void catchUp();
    // What changes at each tick: the reasons and the timeline.
    void syncViews();
    // What may lag a little behind a fast run: the title and the figures.
    void refreshSoon();
    void refresh();
    // Gives the timeline the height its rows ask for, until the user shares the room out.
    void fitTimelineRows();
    // Widens the statistics' columns to their contents, and gives the summary the width of
    // its figures until the user shares the room out.
    void fitStatisticsColumns();
    void updateRunControls();
    void updateZoomControls();
    void updateDroppedNotice();
    void saveGeometrySetting() const;
    void restoreGeometrySetting();
    void reasonChosen(int row);
    void tickChosen(quint64 tick);
    // Beside the exercise's file, named after it and the tick: "preemption-такт-12.png".
    QString exportName(const QString& suffix) const;
    void exportTimeline(bool svg);
    // The comparison's strips, when its tab is in view.
    void exportComparison(bool svg);
    void saveStatistics();
    void copyStatistics();

    Simulation& simulation_;
    QWidget& mainWindow_;
    QAction& step_;
    const ExerciseActions& exercise_;
    const ProgramHelp& help_;
    const RunRecord& record_;
    bool stale_ = true;

    QLabel* description_;
    QLabel* droppedNotice_;
    TimelineWidget* timeline_;
    AnswerCheckCommand* answerCheck_ = nullptr;
    PredictionMode* prediction_ = nullptr;
    JournalModel* reasonsModel_;
    JournalView* reasons_;
    TaskStatisticsModel* taskModel_;
    RunSummaryModel* summaryModel_;
    QTableView* taskTable_;
    QTableView* summaryTable_;
    QTabWidget* tabs_;
    ComparisonView* comparison_;

    QAction* start_;
    QAction* stop_;
    QAction* slower_;
    QAction* faster_;
    QLabel* duration_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* fitRun_;
    QSplitter* splitter_;
    QSplitter* tablesSplitter_;
    bool roomSharedByUser_ = false;
    bool tablesSharedByUser_ = false;
    // The statistics' columns the user has dragged to a width of their own.
    QSet<int> taskColumnsSizedByHand_;
    QSet<int> summaryColumnsSizedByHand_;
    bool fittingColumns_ = false;
    QTimer refreshTimer_;
};
