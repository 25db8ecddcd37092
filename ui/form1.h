#pragma once
// The main window: task entry and run controls on the left, the task list and the status
// grid in the middle, the running task's progress and the editor on the right. Handlers
// read the user's input and call the scheduler; the views follow the scheduler's models.

#include "task_scheduler.h"

#include <QWidget>

class ActionTimer;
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

    const TaskScheduler& scheduler() const noexcept { return scheduler_; }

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

    TaskScheduler scheduler_;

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
};
