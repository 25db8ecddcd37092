// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/journal_window.h"

#include "core/figures/figure_engines.h"
#include "core/record/run_record.h"
#include "core/report/run_report.h"
#include "core/text/system_reason.h"
#include "ui/common/file_saving.h"
#include "ui/common/plain_warning.h"
#include "ui/common/window_placement.h"
#include "ui/comparison/comparison_strips.h"
#include "ui/comparison/comparison_view.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/journal/answer_check_command.h"
#include "ui/journal/journal_model.h"
#include "ui/journal/journal_view.h"
#include "ui/journal/prediction_mode.h"
#include "ui/journal/statistics_model.h"
#include "ui/journal/timeline_export.h"
#include "ui/journal/timeline_legend.h"
#include "ui/journal/timeline_widget.h"
#include "ui/main_window/action_durations.h"
#include "ui/main_window/failure_report.h"
#include "ui/simulation/simulation.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

// The figures and the title follow a fast run a few times a second; reading more often shows
// nothing more.
constexpr int refreshMs = 150;

// Room for the timeline of a dozen tasks and every column of the statistics; the journal
// opens smaller only where the screen has no room beside the main window for it.
constexpr QSize preferredSize(900, 600);
constexpr QSize minimumPlacedSize(640, 440);

// The statistics' columns are as wide as the rows around those in view ask, this many at
// most, so that ten thousand tasks are never measured row by row.
constexpr int measuredRows = 100;

const QString geometryKey = QStringLiteral("journal/geometry");
const QString splitterKey = QStringLiteral("journal/splitter");
const QString statisticsSplitterKey = QStringLiteral("journal/statisticsSplitter");

QSettings settings() {
    return QSettings(QString::fromLatin1(JournalWindow::settingsOrganization),
                     QString::fromLatin1(JournalWindow::settingsApplication));
}

QTableView* figuresTable(QAbstractItemModel* model, const char* name, const QString& title) {
    auto* table = new QTableView;
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(title);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Rows of one height, so that ten thousand tasks need no measuring.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setResizeContentsPrecision(measuredRows);
    for (int column = 0; column < model->columnCount(); ++column)
        header->resizeSection(column, header->sectionSizeHint(column));
    header->setStretchLastSection(true);
    return table;
}

// The widest of the header and the rows measured. QTableView hides its override, which the
// base class calls.
int contentsWidth(const QTableView* table, int column) {
    const QAbstractItemView* view = table;
    return std::max(table->horizontalHeader()->sectionSizeHint(column),
                    view->sizeHintForColumn(column));
}

// Widens every column that its header or the rows measured would not fit, and narrows none,
// leaving alone those the user has sized by hand.
void widenColumnsToContents(QTableView* table, const QSet<int>& sizedByHand) {
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (sizedByHand.contains(column))
            continue;
        const int wanted = contentsWidth(table, column);
        if (header->sectionSize(column) < wanted)
            header->resizeSection(column, wanted);
    }
}

// The width that shows every column of a table without scrolling sideways.
int wholeWidth(const QTableView* table) {
    const QHeaderView* header = table->horizontalHeader();
    int width = 2 * table->frameWidth();
    for (int column = 0; column < header->count(); ++column)
        width += contentsWidth(table, column);
    if (table->verticalScrollBar()->isVisible())
        width += table->verticalScrollBar()->width();
    return width;
}

void saveFile(QWidget* parent, const QString& path,
              const std::variant<QByteArray, QString>& contents) {
    const auto* bytes = std::get_if<QByteArray>(&contents);
    const std::optional<QString> reason =
        bytes ? replaceFile(path, *bytes) : std::get<QString>(contents);
    if (reason)
        warnPlainly(parent, JournalWindow::tr("Журнал выполнения"),
                    JournalWindow::tr("Не удалось сохранить файл «%1».")
                        .arg(QDir::toNativeSeparators(path)),
                    *reason);
}

// A picture is drawn into memory, so that only memory can be short.
QString outOfMemory() {
    return QString::fromStdString(words::systemReason(ENOMEM));
}

// The whole picture is drawn before the file is touched: a failure to draw it keeps the old
// file, and a failure to write it is then the system's to tell.
std::variant<QByteArray, QString> pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        return outOfMemory();
    return bytes;
}

std::variant<QByteArray, QString> svgBytes(const RunHistory& history, const TimelineFrame& frame) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeTimelineSvg(history, frame, buffer))
        return outOfMemory();
    return bytes;
}

std::variant<QByteArray, QString> svgBytes(ComparisonStrips& strips) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!strips.writeSvg(buffer))
        return buffer.errorString();
    return bytes;
}

} // namespace

JournalWindow::JournalWindow(const JournalSharing& sharing)
    : simulation_(sharing.simulation), mainWindow_(sharing.mainWindow), step_(sharing.step),
      exercise_(sharing.exercise), help_(sharing.help), record_(sharing.simulation.record()) {
    setObjectName(QStringLiteral("JournalWindow"));
    // Closing the main window ends the program even while the journal is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildViews();
    buildToolBars();
    buildMenus();
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(refreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, &JournalWindow::refresh);
    connect(&simulation_, &Simulation::controlsChanged, this, [this] {
        updateRunControls();
        // The end of an exercise's run comes with a line that no tick tells.
        if (isVisible())
            syncViews();
        refresh();
    });
    restoreGeometrySetting();
    updateRunControls();
    refresh();
}

JournalWindow::~JournalWindow() {
    if (isVisible())
        saveGeometrySetting();
}

void JournalWindow::buildViews() {
    // What the teacher wrote about the exercise, as written: never markup.
    description_ = new QLabel;
    description_->setObjectName(QStringLiteral("exerciseDescription"));
    description_->setTextFormat(Qt::PlainText);
    description_->setWordWrap(true);
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    description_->setText(QString::fromStdString(simulation_.runner().description()));
    description_->setAccessibleName(tr("Описание упражнения"));
    description_->setVisible(!description_->text().isEmpty());

    droppedNotice_ = new QLabel;
    droppedNotice_->setObjectName(QStringLiteral("droppedNotice"));
    droppedNotice_->setWordWrap(true);
    droppedNotice_->hide();

    timeline_ = new TimelineWidget(record_.history(), record_.journal());
    auto* legend = new TimelineLegend;
    auto* timelinePane = new QWidget;
    auto* timelineLayout = new QVBoxLayout(timelinePane);
    timelineLayout->setContentsMargins(0, 0, 0, 0);
    prediction_ = new PredictionMode(simulation_, *timeline_, step_, *this);
    timelineLayout->addWidget(timeline_, 1);
    timelineLayout->addWidget(legend);

    reasonsModel_ = new JournalModel(record_.journal(), this);
    reasons_ = new JournalView;
    reasons_->setObjectName(QStringLiteral("reasons"));
    reasons_->setAccessibleName(tr("Причины по тактам"));
    reasons_->setModel(reasonsModel_);

    taskModel_ = new TaskStatisticsModel(record_.statistics(), this);
    summaryModel_ = new RunSummaryModel(record_.statistics(), this);
    taskTable_ = figuresTable(taskModel_, "taskStatistics", tr("Статистика задач"));
    summaryTable_ = figuresTable(summaryModel_, "runSummary", tr("Итоги прогона"));
    auto* tables = new QSplitter(Qt::Horizontal);
    tables->setObjectName(QStringLiteral("statisticsSplitter"));
    tablesSplitter_ = tables;
    tables->addWidget(taskTable_);
    tables->addWidget(summaryTable_);
    // The summary keeps the width its figures ask for; the tasks get the rest.
    tables->setStretchFactor(0, 1);
    tables->setStretchFactor(1, 0);
    connect(tables, &QSplitter::splitterMoved, this, [this] { tablesSharedByUser_ = true; });
    // A column dragged to another width keeps it; the last one stretches by itself.
    for (auto [table, columns] : {std::pair{taskTable_, &taskColumnsSizedByHand_},
                                  std::pair{summaryTable_, &summaryColumnsSizedByHand_}}) {
        QHeaderView* header = table->horizontalHeader();
        // A lambda may not capture a structured binding in C++20 as clang 14 reads it.
        auto* sizedByHand = columns;
        connect(header, &QHeaderView::sectionResized, this,
                [this, header, sizedByHand](int column) {
                    if (!fittingColumns_ && column != header->count() - 1)
                        sizedByHand->insert(column);
                });
    }
    auto* commands = new QToolBar;
    commands->setObjectName(QStringLiteral("statisticsToolBar"));
    commands->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(addCommand(commands, "actionCopyStatistics", tr("Копировать"),
                       tr("Статистика в буфер обмена, столбцы через табуляцию")),
            &QAction::triggered, this, &JournalWindow::copyStatistics);
    connect(addCommand(commands, "actionSaveStatistics", tr("Сохранить CSV…"),
                       tr("Сохранить статистику в файл CSV"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &JournalWindow::saveStatistics);
    auto* figures = new QWidget;
    auto* figuresLayout = new QVBoxLayout(figures);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->setSpacing(0);
    figuresLayout->addWidget(commands);
    figuresLayout->addWidget(tables, 1);
    figuresLayout->addWidget(prediction_->score());

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("journalTabs"));
    tabs_->addTab(reasons_, tr("Причины"));
    tabs_->addTab(figures, tr("Статистика"));
    // The same tasks run offline under other policies; the live run is left alone.
    comparison_ =
        new ComparisonView([&simulation = simulation_] { return simulation.currentExercise(); },
                           [&simulation = simulation_] { return simulation.runner().loaded(); });
    tabs_->addTab(comparison_, tr("Сравнение"));
    connect(tabs_, &QTabWidget::currentChanged, this, &JournalWindow::refresh);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("journalSplitter"));
    splitter_ = splitter;
    splitter->addWidget(timelinePane);
    splitter->addWidget(tabs_);
    // The timeline keeps the height its rows ask for; the reasons and figures get the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { roomSharedByUser_ = true; });

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(droppedNotice_);
    layout->addWidget(description_);
    layout->addWidget(prediction_->panel());
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    connect(reasons_, &JournalView::rowChosen, this, &JournalWindow::reasonChosen);
    connect(timeline_, &TimelineWidget::tickChosen, this, &JournalWindow::tickChosen);
    connect(timeline_, &TimelineWidget::zoomChanged, this, &JournalWindow::updateZoomControls);
}

QAction* JournalWindow::addCommand(QToolBar* bar, const char* name, const QString& text,
                                   const QString& toolTip, const QKeySequence& keys) {
    auto* action = bar->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The hint tells the keys, as a menu would.
    action->setToolTip(keys.isEmpty() ? toolTip
                                      : QStringLiteral("%1 (%2)").arg(
                                            toolTip, keys.toString(QKeySequence::NativeText)));
    // Tab reaches the tool bars, so that every command works without a mouse.
    if (QWidget* button = bar->widgetForAction(action))
        button->setFocusPolicy(Qt::TabFocus);
    return action;
}

void JournalWindow::buildToolBars() {
    QToolBar* run = addToolBar(tr("Моделирование"));
    run->setObjectName(QStringLiteral("runToolBar"));
    run->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The main window's own action: F10 steps from either window.
    run->addAction(&step_);
    if (QWidget* step = run->widgetForAction(&step_))
        step->setFocusPolicy(Qt::TabFocus);
    start_ = addCommand(run, "actionStart", tr("Запуск"), tr("Запуск моделирования"),
                        QKeySequence(Qt::Key_F5));
    connect(start_, &QAction::triggered, this,
            [this] { runGuarded([this] { simulation_.start(); }); });
    stop_ = addCommand(run, "actionStop", tr("Остановка"), tr("Остановка моделирования"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F5));
    connect(stop_, &QAction::triggered, this, [this] { simulation_.stop(); });
    run->addAction(prediction_->toggle());
    if (QWidget* predict = run->widgetForAction(prediction_->toggle()))
        predict->setFocusPolicy(Qt::TabFocus);
    run->addSeparator();
    slower_ = addCommand(run, "actionSlower", tr("Медленнее"),
                         tr("Длительность действия: следующее большее значение"),
                         QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    connect(slower_, &QAction::triggered, this, [this] {
        if (const auto next = slowerDuration(simulation_.actionDuration()))
            runGuarded([this, next] { simulation_.setActionDuration(*next); });
    });
    duration_ = new QLabel;
    duration_->setObjectName(QStringLiteral("durationLabel"));
    duration_->setContentsMargins(6, 0, 6, 0);
    run->addWidget(duration_);
    faster_ = addCommand(run, "actionFaster", tr("Быстрее"),
                         tr("Длительность действия: следующее меньшее значение"),
                         QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    connect(faster_, &QAction::triggered, this, [this] {
        if (const auto next = fasterDuration(simulation_.actionDuration()))
            runGuarded([this, next] { simulation_.setActionDuration(*next); });
    });

    QToolBar* view = addToolBar(tr("Вид"));
    view->setObjectName(QStringLiteral("viewToolBar"));
    view->setToolButtonStyle(Qt::ToolButtonTextOnly);
    zoomOut_ = addCommand(view, "actionZoomOut", tr("Мельче"),
                          tr("Уже столбцы тактов (Ctrl+−, Ctrl+колесо)"));
    zoomOut_->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut_, &QAction::triggered, timeline_, &TimelineWidget::zoomOut);
    zoomIn_ = addCommand(view, "actionZoomIn", tr("Крупнее"),
                         tr("Шире столбцы тактов (Ctrl++, Ctrl+колесо)"));
    zoomIn_->setShortcuts(
        {QKeySequence::ZoomIn, QKeySequence(Qt::ControlModifier | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, timeline_, &TimelineWidget::zoomIn);
    fitRun_ = addCommand(view, "actionFitRun", tr("Вместить весь прогон"),
                         tr("Столбцы тактов такой ширины, чтобы весь прогон был виден "
                            "сразу; диаграмма вмещает его и дальше, пока масштаб не "
                            "изменён вручную"),
                         QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fitRun_, &QAction::triggered, timeline_, &TimelineWidget::fitWholeRun);
    view->addSeparator();
    connect(addCommand(view, "actionExportPng", QStringLiteral("PNG…"),
                       tr("Сохранить диаграмму (на вкладке «Сравнение» — полосы сравнения) как "
                          "изображение PNG"),
                       QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, [this] { exportTimeline(false); });
    connect(addCommand(view, "actionExportSvg", QStringLiteral("SVG…"),
                       tr("Сохранить диаграмму (на вкладке «Сравнение» — полосы сравнения) как "
                          "рисунок SVG"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
            &QAction::triggered, this, [this] { exportTimeline(true); });
    updateZoomControls();

    QToolBar* exercise = addToolBar(tr("Упражнение"));
    exercise->setObjectName(QStringLiteral("exerciseToolBar"));
    exercise->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The main window's own action, so that both windows make the exercise the same way.
    exercise->addAction(exercise_.randomAction());
    answerCheck_ = new AnswerCheckCommand(simulation_, *timeline_, *this);
    exercise->addAction(answerCheck_->action());
}

void JournalWindow::schedulerEvent(const SchedulerEvent& event) {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    // A tick is shown once it has ended; a user action at once.
    if (std::holds_alternative<event::TaskSelected>(event.detail))
        return;
    if (const auto* removed = std::get_if<event::TaskRemoved>(&event.detail)) {
        // Its name is shown dimmed from now on.
        timeline_->nameChanged(record_.history().rowOfTask(removed->task->id));
        if (removed->reason != RemovalReason::ByUser)
            return;
    }
    syncViews();
    if (const auto* edited = std::get_if<event::TaskEdited>(&event.detail))
        timeline_->nameChanged(record_.history().rowOfTask(edited->task->id));
    refreshSoon();
}

void JournalWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    catchUp();
}

void JournalWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The legend may take another number of lines at the new width, once laid out.
    if (event->oldSize().width() != event->size().width())
        QTimer::singleShot(0, this, &JournalWindow::fitTimelineRows);
}

void JournalWindow::hideEvent(QHideEvent* event) {
    saveGeometrySetting();
    QMainWindow::hideEvent(event);
}

void JournalWindow::catchUp() {
    if (!stale_)
        return;
    stale_ = false;
    syncViews();
    const auto& history = record_.history();
    for (int row = 0; row < history.rowCount(); ++row)
        timeline_->nameChanged(row);
    refresh();
}

void JournalWindow::syncViews() {
    reasonsModel_->sync();
    timeline_->sync();
    fitTimelineRows();
    taskModel_->sync();
    updateDroppedNotice();
}

void JournalWindow::fitTimelineRows() {
    if (roomSharedByUser_)
        return;
    const QList<int> sizes = splitter_->sizes();
    // The legend's lines at the width it has, not at the width its size hint supposes.
    const QWidget* pane = splitter_->widget(0);
    const int wanted = pane->hasHeightForWidth() && pane->width() > 0
                           ? pane->heightForWidth(pane->width())
                           : pane->sizeHint().height();
    if (sizes.size() != 2 || sizes[0] == wanted || sizes[0] + sizes[1] <= 0)
        return;
    const int total = sizes[0] + sizes[1];
    splitter_->setSizes({wanted, std::max(0, total - wanted)});
}

void JournalWindow::refreshSoon() {
    if (!refreshTimer_.isActive())
        refreshTimer_.start();
}

void JournalWindow::refresh() {
    refreshTimer_.stop();
    const QString state =
        simulation_.running() ? tr("идёт моделирование") : tr("моделирование остановлено");
    // The exercise's title, when one is loaded, says which run the class is watching. One
    // arg() for all, so that a title with "%1" in it stays as it is.
    const QString exercise = QString::fromStdString(simulation_.runner().title());
    setWindowTitle(tr("Журнал выполнения — %1%2, такт %3")
                       .arg(exercise.isEmpty()
                                ? QString()
                                : QStringLiteral("«") + exercise + QStringLiteral("», "),
                            state, QString::number(simulation_.scheduler().tickCount())));
    taskModel_->refresh();
    summaryModel_->refresh();
    fitStatisticsColumns();
}

void JournalWindow::fitStatisticsColumns() {
    // Hidden tables are measured once they show: the tab's change refreshes.
    if (!taskTable_->isVisible())
        return;
    {
        const QScopedValueRollback fitting(fittingColumns_, true);
        widenColumnsToContents(taskTable_, taskColumnsSizedByHand_);
        widenColumnsToContents(summaryTable_, summaryColumnsSizedByHand_);
    }
    if (tablesSharedByUser_)
        return;
    const QList<int> sizes = tablesSplitter_->sizes();
    const int wanted = wholeWidth(summaryTable_);
    if (sizes.size() != 2 || sizes[1] == wanted || sizes[0] + sizes[1] <= 0)
        return;
    const int total = sizes[0] + sizes[1];
    // The tasks keep some room, and scroll sideways.
    const int summary = std::min(wanted, total / 2);
    tablesSplitter_->setSizes({total - summary, summary});
}

void JournalWindow::updateRunControls() {
    const bool running = simulation_.running();
    start_->setEnabled(!running && !simulation_.exerciseOver());
    stop_->setEnabled(running);
    const int duration = simulation_.actionDuration();
    slower_->setEnabled(slowerDuration(duration).has_value());
    faster_->setEnabled(fasterDuration(duration).has_value());
    duration_->setText(tr("%1 мс").arg(duration));
    duration_->setToolTip(tr("Длительность действия, мс"));
}

void JournalWindow::updateZoomControls() {
    zoomIn_->setEnabled(timeline_->zoom() + 1 <
                        static_cast<int>(std::size(TimelineWidget::cellWidths)));
    zoomOut_->setEnabled(timeline_->zoom() > 0);
}

void JournalWindow::updateDroppedNotice() {
    const std::uint64_t kept = record_.history().droppedBefore();
    if (kept <= 1) {
        droppedNotice_->hide();
        return;
    }
    droppedNotice_->setText(
        tr("Прогон длиннее %1 тактов: ранние такты отброшены, показаны такты с %2.")
            .arg(record_.history().bound())
            .arg(kept));
    droppedNotice_->show();
}

void JournalWindow::saveGeometrySetting() const {
    QSettings store = settings();
    store.setValue(geometryKey, saveGeometry());
    store.setValue(splitterKey, splitter_->saveState());
    store.setValue(statisticsSplitterKey, tablesSplitter_->saveState());
}

void JournalWindow::restoreGeometrySetting() {
    const QScreen* screen = mainWindow_.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The frame is not known before the window is shown: the main window's is the best guess.
    const QMargins frame(mainWindow_.geometry().left() - mainWindow_.frameGeometry().left(),
                         mainWindow_.geometry().top() - mainWindow_.frameGeometry().top(),
                         mainWindow_.frameGeometry().right() - mainWindow_.geometry().right(),
                         mainWindow_.frameGeometry().bottom() - mainWindow_.geometry().bottom());
    const QSettings store = settings();
    // How the user shared the room out between the views, as they left it.
    roomSharedByUser_ = splitter_->restoreState(store.value(splitterKey).toByteArray());
    tablesSharedByUser_ =
        tablesSplitter_->restoreState(store.value(statisticsSplitterKey).toByteArray());
    if (restoreGeometry(store.value(geometryKey).toByteArray())) {
        // Where the user left it, unless the screen has shrunk since.
        if (available.isValid()) {
            const QRect placed = geometry().marginsAdded(frame);
            const QSize size = placed.size().boundedTo(available.size()) -
                               QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
            if (size != this->size())
                resize(size);
            move(placeWithin(QRect(placed.topLeft(), size.grownBy(frame)), available));
        }
        return;
    }
    if (!available.isValid()) {
        resize(preferredSize);
        return;
    }
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize minimum = minimumPlacedSize.expandedTo(minimumSizeHint());
    const QRect placed =
        placeBeside(mainWindow_.frameGeometry(), preferredSize.expandedTo(minimum) + margins,
                    minimum + margins, available);
    resize(placed.size() - margins);
    move(placed.topLeft());
}

void JournalWindow::reasonChosen(int row) {
    timeline_->selectTick(reasonsModel_->tickOfRow(row));
}

void JournalWindow::tickChosen(quint64 tick) {
    const int row = reasonsModel_->rowOfTick(tick);
    if (row >= 0)
        reasons_->setCurrentRow(row);
}

QString JournalWindow::exportName(const QString& suffix) const {
    const QString tick = QString::number(simulation_.scheduler().tickCount());
    const QString exercise = exercise_.exercisePath();
    if (exercise.isEmpty())
        return tr("журнал-такт-%1.%2").arg(tick, suffix);
    const QFileInfo file(exercise);
    return file.dir().filePath(tr("%1-такт-%2.%3").arg(file.completeBaseName(), tick, suffix));
}

void JournalWindow::exportTimeline(bool svg) {
    // On the comparison's tab, the picture in view is the comparison's.
    if (tabs_->currentWidget() == comparison_ && comparison_->strips().stripCount() > 0) {
        exportComparison(svg);
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Сохранить диаграмму"),
        exportName(svg ? QStringLiteral("svg") : QStringLiteral("png")),
        svg ? tr("Рисунок SVG (*.svg)") : tr("Изображение PNG (*.png)"));
    if (path.isEmpty())
        return;
    const TimelineFrame frame = timeline_->exportFrame();
    const auto& history = record_.history();
    const qreal ratio = std::max<qreal>(2, devicePixelRatioF());
    saveFile(this, path,
             svg ? svgBytes(history, frame) : pngBytes(timelineImage(history, frame, ratio)));
}

void JournalWindow::exportComparison(bool svg) {
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("png");
    const QString exercise = exercise_.exercisePath();
    const QString name =
        exercise.isEmpty()
            ? tr("сравнение.%1").arg(suffix)
            : QFileInfo(exercise).dir().filePath(
                  tr("%1-сравнение.%2").arg(QFileInfo(exercise).completeBaseName(), suffix));
    const QString path = QFileDialog::getSaveFileName(this, tr("Сохранить полосы сравнения"), name,
                                                      svg ? tr("Рисунок SVG (*.svg)")
                                                          : tr("Изображение PNG (*.png)"));
    if (path.isEmpty())
        return;
    ComparisonStrips& strips = comparison_->strips();
    saveFile(this, path,
             svg ? svgBytes(strips)
                 : pngBytes(strips.picture(std::max<qreal>(2, devicePixelRatioF()))));
}

void JournalWindow::saveStatistics() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Сохранить статистику"),
                                     exportName(QStringLiteral("csv")), tr("Таблица CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // An exercise run to its end ends its figures as the command line's do.
    std::optional<RunEnding> ending;
    if (simulation_.exerciseOver())
        ending = RunEnding{RunEnd::Done, simulation_.scheduler().tickCount()};
    const std::string csv = statisticsCsv(record_.journal(), record_.statistics(),
                                          simulation_.runner().title(), ending);
    saveFile(this, path, QByteArray::fromStdString(csv));
}

void JournalWindow::copyStatistics() {
    QApplication::clipboard()->setText(statisticsText(record_.statistics()));
}
