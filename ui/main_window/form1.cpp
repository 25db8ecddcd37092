// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/form1.h"

#include "ui/common/display_text.h"
#include "ui/common/window_placement.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/help/program_help.h"
#include "ui/journal/journal_window.h"
#include "ui/main_window/action_timer.h"
#include "ui/main_window/failure_report.h"
#include "ui/main_window/spin_edit.h"
#include "ui/main_window/status_table_model.h"
#include "ui/main_window/string_grid.h"
#include "ui/main_window/task_list_box.h"
#include "ui/main_window/task_list_model.h"
#include "ui/main_window/time_separator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleFactory>
#include <QToolButton>
#include <limits>

namespace {

constexpr int bodyFontPixels = 11;
constexpr int titleFontPixels = 13;

QFont windowFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    // The labels are as wide as their texts in the bitmap face; the outline faces that stand
    // in for it run up to a third of a pixel longer, enough to lose a column of the last
    // letter. One percent narrower, every text fits whole at any scale.
    font.setStretch(99);
    return font;
}

// The check box's text starts closer to the box, as it does beside the bitmap face; at the
// style's own spacing the last letter of "Заблокировано" falls outside.
class CompactCheckBoxStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing)
            return checkBoxLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int checkBoxLabelSpacing = 4;
};

template <typename Widget> Widget* place(QWidget* panel, const char* name, const QRect& geometry) {
    auto* widget = new Widget(panel);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* panel, const char* name, const QString& text, const QRect& geometry,
              bool sectionTitle = false) {
    auto* label = place<QLabel>(panel, name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (sectionTitle)
        label->setFont(windowFont(titleFontPixels));
    return label;
}

QFrame* panel(QWidget* window, const char* name, const QRect& geometry) {
    auto* frame = place<QFrame>(window, name, geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    // Opaque, so that a panel in front hides the edge of the one behind it.
    frame->setAutoFillBackground(true);
    return frame;
}

TSpinEdit* spinEdit(QWidget* panel, const char* name, const QRect& geometry, int maxValue,
                    int value, bool readOnly = false) {
    auto* field = place<TSpinEdit>(panel, name, geometry);
    field->setRange(0, maxValue);
    field->setValue(value);
    field->setReadOnly(readOnly);
    return field;
}

// Assistive technology names a field for what it holds: the window has two names, two action
// counts and three priorities, whose labels read the same. The label stays the field's buddy.
// A field whose focus goes to an inner edit gives the edit the same name, since the edit is
// what a screen reader announces; a number field's arrows are named after the field.
void nameField(QLabel* label, QWidget* field, const QString& name) {
    label->setBuddy(field);
    field->setAccessibleName(name);
    if (QWidget* focusTarget = field->focusProxy())
        focusTarget->setAccessibleName(name);
    if (auto* number = qobject_cast<TSpinEdit*>(field)) {
        number->upButton()->setAccessibleName(TForm1::tr("%1: больше на 1").arg(name));
        number->downButton()->setAccessibleName(TForm1::tr("%1: меньше на 1").arg(name));
    }
}

// The hint shows under the mouse and is read out as the field's description; item views
// read no tool tip by themselves.
void setHint(QWidget* field, const QString& hint) {
    for (QWidget* widget : {field, field->focusProxy()}) {
        if (!widget)
            continue;
        widget->setToolTip(hint);
        widget->setAccessibleDescription(hint);
    }
}

// The window's run reads the clock, and keeps the status table that the grid shows.
RunSetup windowRun(const LocalClock& clock) {
    RunSetup setup;
    setup.clock = [clock](std::uint64_t) {
        return clock();
    };
    setup.timeSeparator = systemTimeSeparator().toStdString();
    return setup;
}

QPushButton* button(QWidget* panel, const char* name, const QString& text, const QRect& geometry) {
    auto* button = place<QPushButton>(panel, name, geometry);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TForm1::TForm1(LocalClock clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      simulation_(new Simulation(windowRun(clock), this)), scheduler_(simulation_->scheduler()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Планировщик заданий"));
    setFixedSize(625, 367);
    move(280, 176);
    setFont(windowFont(bodyFontPixels));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    buildLayout();
    connectHandlers();
    addJournalActions();
    followSimulation();
    exerciseActions_ = new ExerciseActions(*this, *simulation_);
    help_ = new ProgramHelp(*this);
    FormCreate();
}

TForm1::~TForm1() {
    if (journalWindow_)
        scheduler_.removeObserver(*journalWindow_);
    // The models leave the scheduler's list and table while these still exist; as children
    // they would go only after every member, the scheduler included.
    delete taskListModel_;
    delete statusTableModel_;
}

void TForm1::buildLayout() {
    Panel1 = panel(this, "Panel1", {0, 8, 185, 353});
    label(Panel1, "Label1", tr("Запуск новой задачи:"), {8, 8, 144, 16}, true);
    label(Panel1, "Label2", tr("Имя:"), {8, 48, 25, 13});
    txtName = place<QLineEdit>(Panel1, "txtName", {40, 40, 121, 21});
    // A line edit stops at 32767 characters unless told otherwise; names have any length.
    txtName->setMaxLength(std::numeric_limits<int>::max());
    label(Panel1, "Label3", tr("Число действий: "), {8, 72, 88, 13});
    numOpCount = spinEdit(Panel1, "numOpCount", {96, 72, 65, 22}, 1000000, 100);
    label(Panel1, "Label4", tr("Приоритет:"), {32, 96, 57, 13});
    numPriority = spinEdit(Panel1, "numPriority", {96, 96, 65, 22}, 1000, 100);
    btnAddTask = button(Panel1, "btnAddTask", tr("Добавить задачу"), {8, 128, 153, 25});
    btnPauseTask = button(Panel1, "btnPauseTask", tr("Прервать задачу"), {8, 160, 153, 25});
    btnStopTask = button(Panel1, "btnStopTask", tr("Снять задачу"), {8, 192, 153, 25});
    btnname = button(Panel1, "btnname", tr("Запуск моделирования"), {8, 224, 153, 25});
    btnStop = button(Panel1, "btnStop", tr("Остановка моделирования"), {8, 256, 153, 25});
    label(Panel1, "Label9", tr("Длительность действия, мс:"), {8, 296, 146, 13});
    numInterval = spinEdit(Panel1, "numInterval", {8, 312, 145, 22}, 1000000, 1000);

    Panel2 = panel(this, "Panel2", {184, 9, 273, 352});
    label(Panel2, "Label7", tr("Список запущенных задач:"), {8, 8, 176, 16}, true);
    listTasks = place<TaskListBox>(Panel2, "listTasks", {8, 32, 217, 153});
    taskListModel_ = new TaskListModel(scheduler_.taskList(), this);
    listTasks->setModel(taskListModel_);
    listTasks->setPrefixLookup(
        [this](std::string_view prefix) { return scheduler_.taskList().positionOfPrefix(prefix); });
    StringGrid1 = place<StringGrid>(Panel2, "StringGrid1", {8, 224, 217, 120});
    statusTableModel_ = new StatusTableModel(scheduler_.table(), this);
    StringGrid1->setModel(statusTableModel_);

    // Created last, so it lies in front of the right edge of the middle panel.
    Panel3 = panel(this, "Panel3", {416, 17, 209, 352});
    label(Panel3, "Label11", tr("Процесс выполнения:"), {8, 8, 142, 16}, true);
    label(Panel3, "Label12", tr("Выполняется:"), {8, 48, 71, 13});
    lbName = place<QLabel>(Panel3, "lbName", {104, 48, 0, 13});
    // A task's name is shown as typed: markup in it is not obeyed, no image it names is read.
    lbName->setTextFormat(Qt::PlainText);
    label(Panel3, "Label13", tr("Приоритет: "), {48, 64, 60, 13});
    numPriorityDoing = spinEdit(Panel3, "numPriorityDoing", {112, 64, 65, 22}, 1000, 0, true);
    label(Panel3, "Label14", tr("Осталось действий:"), {8, 96, 102, 13});
    numTasksCurrent = spinEdit(Panel3, "numTasksCurrent", {112, 96, 65, 22}, 1000000, 0, true);
    label(Panel3, "Label10", tr("Правка:"), {8, 152, 52, 16}, true);
    label(Panel3, "Label15", tr("Имя:"), {8, 176, 25, 13});
    txtNameEdit = place<QLineEdit>(Panel3, "txtNameEdit", {40, 176, 137, 21});
    txtNameEdit->setMaxLength(std::numeric_limits<int>::max());
    label(Panel3, "Label16", tr("Приоритет: "), {40, 208, 60, 13});
    numPriorityEdit = spinEdit(Panel3, "numPriorityEdit", {112, 208, 65, 22}, 1000, 0);
    label(Panel3, "Label17", tr("Число действий:"), {16, 240, 85, 13});
    numWorkEdit = spinEdit(Panel3, "numWorkEdit", {112, 240, 65, 22}, 1000000, 0);
    chkBlock = place<QCheckBox>(Panel3, "chkBlock", {16, 264, 97, 17});
    chkBlock->setText(tr("Заблокировано"));
    auto* checkBoxStyle =
        new CompactCheckBoxStyle(QStyleFactory::create(QApplication::style()->name()));
    checkBoxStyle->setParent(chkBlock);
    chkBlock->setStyle(checkBoxStyle);
    btnSave = button(Panel3, "btnSave", tr("Сохранить изменения"), {16, 288, 161, 25});

    const QWidget* keyboardOrder[] = {
        txtName,          numOpCount,  numPriority,     btnAddTask,  btnPauseTask, btnStopTask,
        btnname,          btnStop,     numInterval,     listTasks,   StringGrid1,  numTasksCurrent,
        numPriorityDoing, txtNameEdit, numPriorityEdit, numWorkEdit, btnSave,      chkBlock};
    for (std::size_t i = 1; i < std::size(keyboardOrder); ++i)
        setTabOrder(const_cast<QWidget*>(keyboardOrder[i - 1]),
                    const_cast<QWidget*>(keyboardOrder[i]));

    ticker = new ActionTimer(this);
    ticker->setObjectName(QStringLiteral("ticker"));
    simulation_->setTimer(*ticker);

    describeControls();
    txtName->setFocus();
}

void TForm1::describeControls() {
    const QString priorityHint =
        tr("Приоритет от 0 до 1000: выполняется задача с большим приоритетом");
    const struct {
        const char* label;
        QWidget* field;
        QString name;
        QString hint;
    } fields[] = {
        {"Label2", txtName, tr("Имя новой задачи"),
         tr("Имя новой задачи; без имени задача не добавляется")},
        {"Label3", numOpCount, tr("Число действий новой задачи"),
         tr("Сколько действий у задачи: за один такт выполняется одно действие")},
        {"Label4", numPriority, tr("Приоритет новой задачи"),
         tr("Приоритет от 0 до 1000: выполняется задача с большим приоритетом, а задача с "
            "приоритетом 0 снимается без выполнения")},
        {"Label9", numInterval, tr("Длительность действия, мс"),
         tr("Длительность одного действия (такта) в миллисекундах")},
        {"Label7", listTasks, tr("Список запущенных задач:"),
         tr("Запущенные задачи; выберите задачу, чтобы изменить её или снять")},
        {"Label13", numPriorityDoing, tr("Приоритет выполняемой задачи"),
         tr("Приоритет выполняемой задачи")},
        {"Label14", numTasksCurrent, tr("Осталось действий выполняемой задаче"),
         tr("Сколько действий осталось выполняемой задаче")},
        {"Label15", txtNameEdit, tr("Имя выбранной задачи"), tr("Имя выбранной задачи")},
        {"Label16", numPriorityEdit, tr("Приоритет выбранной задачи"), priorityHint},
        {"Label17", numWorkEdit, tr("Число действий выбранной задачи"),
         tr("Сколько действий осталось выбранной задаче")},
    };
    for (const auto& entry : fields) {
        nameField(findChild<QLabel*>(QString::fromLatin1(entry.label)), entry.field, entry.name);
        setHint(entry.field, entry.hint);
    }
    // The window has no menu: the buttons' hints tell the keys of its commands.
    setHint(btnAddTask, tr("Добавить задачу в конец списка. Задачи из файла "
                           "упражнения — Ctrl+O, сохранить их в файл — Ctrl+S"));
    setHint(btnname, tr("Такт за тактом по таймеру. Один такт, пока моделирование "
                        "остановлено, — F10; журнал выполнения — F2"));
    setHint(btnStop, tr("Остановить таймер; дальше по одному такту — F10"));
    StringGrid1->setAccessibleName(tr("Состояние задач"));
    setHint(StringGrid1, tr("Статус: «Выполняется» — текущая задача, «Ожидает» — заблокированная, "
                            "«Готов» — остальные; «Время» — время последнего такта"));
    setHint(chkBlock, tr("Заблокированная задача ждёт, пока есть незаблокированные задачи"));
}

void TForm1::connectHandlers() {
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] {
            runGuarded([this, handler] { (this->*handler)(); });
        };
    };
    connect(btnAddTask, &QPushButton::clicked, this, guarded(&TForm1::btnAddTaskClick));
    connect(btnPauseTask, &QPushButton::clicked, this, guarded(&TForm1::btnPauseTaskClick));
    connect(btnStopTask, &QPushButton::clicked, this, guarded(&TForm1::btnStopTaskClick));
    connect(btnname, &QPushButton::clicked, this, guarded(&TForm1::btnStartClick));
    connect(btnStop, &QPushButton::clicked, this, guarded(&TForm1::btnStopClick));
    connect(numInterval, &TSpinEdit::changed, this, guarded(&TForm1::numIntervalChange));
    connect(listTasks, &TaskListBox::entryClicked, this, guarded(&TForm1::listTasksClick));
    connect(btnSave, &QPushButton::clicked, this, guarded(&TForm1::btnSaveClick));
    connect(ticker, &ActionTimer::action, this, guarded(&TForm1::tickerTimer));
}

// The window's commands live in its own actions, which its right-click menu lists (the panels
// pass the click up; the fields keep their own menus), so commands added later join the menu.
void TForm1::addJournalActions() {
    journalAction_ = new QAction(tr("Журнал выполнения"), this);
    journalAction_->setObjectName(QStringLiteral("actionJournal"));
    journalAction_->setShortcut(Qt::Key_F2);
    connect(journalAction_, &QAction::triggered, this, [this] { showJournal(); });
    addAction(journalAction_);

    stepAction_ = new QAction(tr("Шаг"), this);
    stepAction_->setObjectName(QStringLiteral("actionStep"));
    stepAction_->setShortcut(Qt::Key_F10);
    stepAction_->setToolTip(tr("Один такт, пока моделирование остановлено"));
    connect(stepAction_, &QAction::triggered, this, [this] { step(); });
    addAction(stepAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(this, &TForm1::runControlsChanged, this,
            [this] { stepAction_->setEnabled(!simulationRunning() && !exerciseOver()); });
}

// The window shows the simulation as the journal and the exercise commands change it too.
void TForm1::followSimulation() {
    connect(simulation_, &Simulation::controlsChanged, this, &TForm1::runControlsChanged);
    connect(simulation_, &Simulation::ticked, this, &TForm1::showProgress);
    // The field follows a duration set elsewhere; a text being typed that reads as the same
    // value is left as it is.
    connect(simulation_, &Simulation::actionDurationChanged, this, [this](int milliseconds) {
        if (numInterval->value() != milliseconds)
            numInterval->setValue(milliseconds);
    });
    connect(simulation_, &Simulation::aboutToLoad, this, &TForm1::closeJournalForNewRun);
    connect(simulation_, &Simulation::loaded, this, &TForm1::reopenJournalForNewRun);
}

void TForm1::step() {
    runGuarded([this] { simulation_->step(); });
}

void TForm1::showJournal() {
    if (!journalWindow_) {
        journalWindow_ = std::make_unique<JournalWindow>(
            JournalSharing{*simulation_, *this, *stepAction_, *exerciseActions_, *help_});
        scheduler_.addObserver(*journalWindow_);
    }
    journalWindow_->show();
    journalWindow_->raise();
    journalWindow_->activateWindow();
}

bool TForm1::simulationRunning() const noexcept {
    return simulation_->running();
}

void TForm1::startSimulation() {
    btnname->click();
}

void TForm1::stopSimulation() {
    btnStop->click();
}

int TForm1::actionDuration() const {
    return numInterval->value();
}

void TForm1::setActionDuration(int milliseconds) {
    numInterval->setValue(milliseconds);
}

void TForm1::FormCreate() {
    scheduler_.writeHeader();
}

void TForm1::btnAddTaskClick() {
    const QString name = txtName->text();
    if (name.isEmpty())
        return;
    if (scheduler_.addTask(textToCore(name), numOpCount->valueInRange(),
                           numPriority->valueInRange()))
        simulation_->taskAddedByHand();
    txtName->clear();
}

void TForm1::btnPauseTaskClick() {
    scheduler_.blockCurrent();
}

void TForm1::btnStopTaskClick() {
    const int position = listTasks->selectedPosition();
    if (position < 0)
        return;
    scheduler_.removeTask(position);
}

void TForm1::btnStartClick() {
    simulation_->start();
}

void TForm1::btnStopClick() {
    simulation_->stop();
}

void TForm1::numIntervalChange() {
    simulation_->setActionDuration(numInterval->value());
}

void TForm1::listTasksClick() {
    const int position = listTasks->selectedPosition();
    if (position < 0)
        return;
    const TTask& task = scheduler_.taskList().taskAt(position);
    txtNameEdit->setText(textFromCore(*task.name));
    numPriorityEdit->setValue(task.priority);
    numWorkEdit->setValue(task.opCount);
    chkBlock->setChecked(task.blocked);
}

void TForm1::btnSaveClick() {
    const int position = listTasks->selectedPosition();
    if (position < 0)
        return;
    scheduler_.editTask(position, {textToCore(txtNameEdit->text()), numPriorityEdit->valueInRange(),
                                   numWorkEdit->valueInRange(), chkBlock->isChecked()});
}

void TForm1::tickerTimer() {
    simulation_->tick();
}

void TForm1::loadExercise(const Exercise& exercise) {
    simulation_->load(exercise);
}

// The journal's views follow one run from its start: the new run gets a journal window of
// its own, in the old one's place.
void TForm1::closeJournalForNewRun() {
    journalShownBeforeLoad_ = journalWindow_ && journalWindow_->isVisible();
    if (journalWindow_) {
        journalWindow_->hide();
        scheduler_.removeObserver(*journalWindow_);
        journalWindow_.reset();
    }
}

void TForm1::reopenJournalForNewRun() {
    showProgress();
    if (journalShownBeforeLoad_) {
        showJournal();
        activateWindow();
    }
}

void TForm1::showProgress() {
    if (scheduler_.selectionCount() != labelledSelection_) {
        labelledSelection_ = scheduler_.selectionCount();
        const std::string_view name = scheduler_.shownName();
        // The label lays out only what it can show; assistive technology reads the whole name.
        lbName->setAccessibleName(textFromCore(name));
        const QString shown = displayText(name);
        if (lbName->text() != shown) {
            lbName->setText(shown);
            lbName->adjustSize();
        }
    }
    numPriorityDoing->setValue(scheduler_.shownPriority());
    numTasksCurrent->setValue(scheduler_.shownRemaining());
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_ || event->spontaneous())
        return;
    placed_ = true;
    // The window keeps its place unless part of it would be off the screen, as on a small
    // screen or at a large scale factor.
    if (const QScreen* display = screen()) {
        const QPoint corner = placeWithin(frameGeometry(), display->availableGeometry());
        if (corner != frameGeometry().topLeft())
            move(corner);
    }
}
