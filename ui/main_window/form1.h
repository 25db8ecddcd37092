// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: task entry and run controls on the left, the task list and the status
// grid in the middle, the running task's progress and the editor on the right. Handlers
// read the user's input and call the scheduler; the views follow the scheduler's models.

#include "core/run/exercise_run.h"
#include "ui/simulation/simulation.h"

#include <QWidget>
#include <memory>

class ActionTimer;
class ExerciseActions;
class JournalWindow;
class ProgramHelp;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusTableModel;
class StringGrid;
class TaskListBox;
class TaskListModel;
class TSpinEdit;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(LocalClock clock = systemLocalTime, QWidget* parent = nullptr);
    ~TForm1() override;

    // The run and its controls, which the journal and the exercise commands share.
    Simulation& simulation() const noexcept { return *simulation_; }
    const TaskScheduler& scheduler() const noexcept { return simulation_->scheduler(); }
    // Everything that happened in the run, kept whether or not the journal is open.
    const RunRecord& runRecord() const noexcept { return simulation_->record(); }

    // One tick through the timer's own handler; refused while the timer runs.
    void step();
    // Opens the journal window, or raises it.
    void showJournal();
    JournalWindow* journalWindow() const noexcept { return journalWindow_.get(); }
    QAction* journalAction() const noexcept { return journalAction_; }
    QAction* stepAction() const noexcept { return stepAction_; }

    // The run controls through the window's own buttons and field.
    bool simulationRunning() const noexcept;
    void startSimulation();
    void stopSimulation();
    int actionDuration() const;
    // Sets "Длительность действия, мс" as if the user had changed it.
    void setActionDuration(int milliseconds);

    // Every tick goes through the runner, which does an exercise's events before it.
    const ExerciseRunner& runner() const noexcept { return simulation_->runner(); }
    ExerciseActions& exerciseActions() const noexcept { return *exerciseActions_; }
    // F1 and the rest of the help, shared with the journal's menu.
    ProgramHelp& help() const noexcept { return *help_; }

    // Replaces the tasks by the exercise's, as if added by hand, and takes its duration;
    // the timer stops.
    void loadExercise(const Exercise& exercise);
    // See Simulation::exerciseOver().
    bool exerciseOver() const noexcept { return simulation_->exerciseOver(); }

signals:
    // The simulation was started or stopped, or the action duration changed.
    void runControlsChanged();

public slots:
    void FormCreate();
    void btnAddTaskClick();
    void btnPauseTaskClick();
    void btnStopTaskClick();
    void btnStartClick();
    void btnStopClick();
    void numIntervalChange();
    void listTasksClick();
    void btnSaveClick();
    void tickerTimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void describeControls();
    void connectHandlers();
    void showProgress();
    void addJournalActions();
    void followSimulation();
    void closeJournalForNewRun();
    void reopenJournalForNewRun();

    Simulation* simulation_;
    // The simulation's, which the handlers drive.
    TaskScheduler& scheduler_;
    // Whether the journal was open when an exercise began to load.
    bool journalShownBeforeLoad_ = false;

    QFrame* Panel1;
    QLineEdit* txtName;
    TSpinEdit* numOpCount;
    TSpinEdit* numPriority;
    QPushButton* btnAddTask;
    QPushButton* btnPauseTask;
    QPushButton* btnStopTask;
    QPushButton* btnname;
    QPushButton* btnStop;
    TSpinEdit* numInterval;

    QFrame* Panel2;
    TaskListBox* listTasks;
    StringGrid* StringGrid1;

    QFrame* Panel3;
    QLabel* lbName;
    // The selection whose name lbName shows.
    std::uint64_t labelledSelection_ = 0;
    TSpinEdit* numPriorityDoing;
    TSpinEdit* numTasksCurrent;
    QLineEdit* txtNameEdit;
    TSpinEdit* numPriorityEdit;
    TSpinEdit* numWorkEdit;
    QCheckBox* chkBlock;
    QPushButton* btnSave;

    ActionTimer* ticker;
    // Whether the first showing has put the window on the screen.
    bool placed_ = false;
    TaskListModel* taskListModel_;
    StatusTableModel* statusTableModel_;

    QAction* journalAction_;
    QAction* stepAction_;
    std::unique_ptr<JournalWindow> journalWindow_;
    ExerciseActions* exerciseActions_;
    ProgramHelp* help_;
};
