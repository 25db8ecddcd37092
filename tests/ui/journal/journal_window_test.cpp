// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window as a user meets it: opened by F2 or the main window's right-click menu,
// stepped by F10 through the rules of a tick, driven from its tool bar, and kept with its
// history while closed.

#include "core/text/catalogue.h"
#include "exercise_driver.h"
#include "file_size_limit.h"
#include "journal_driver.h"
#include "ui/common/catalogue_translation.h"
#include "ui/comparison/comparison_view.h"
#include "ui/journal/statistics_model.h"
#include "unprivileged.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWheelEvent>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests drive a main window and its journal through a JournalDriver and compare what the views
// hold with texts written out here. Each test makes its own driver and so starts with an empty
// task list, while the stored settings pass from one test to the next. The table of scenarios
// feeds stepsFollowTheRules, which plays each one and then checks its lines, states and marks. The
// helpers for menus and file dialogs are armed before the click or key that opens one, because
// that call may not return until the menu or dialog is closed. Expected journal lines begin with
// this one clock time, so the comparisons hold only while the journal under test reads it.
const QString timeText = QStringLiteral("09:05:07  ");

// Gives the word that the expected lists use for a mark. There is no default case, so a compiler
// that warns about unhandled enumerators can point at a new kind. A kind without a case gives an
// empty word, as in "0 3 ", and the comparison with the expected marks fails.
QString markName(TaskMarkKind kind) {
    switch (kind) {
    case TaskMarkKind::Preempted:
        return QStringLiteral("Preempted");
    case TaskMarkKind::Interrupted:
        return QStringLiteral("Interrupted");
    case TaskMarkKind::Edited:
        return QStringLiteral("Edited");
    case TaskMarkKind::Unblocked:
        return QStringLiteral("Unblocked");
    case TaskMarkKind::Finished:
        return QStringLiteral("Finished");
    case TaskMarkKind::ZeroPriority:
        return QStringLiteral("ZeroPriority");
    case TaskMarkKind::NoActions:
        return QStringLiteral("NoActions");
    case TaskMarkKind::RemovedByUser:
        return QStringLiteral("RemovedByUser");
    case TaskMarkKind::IoStarted:
        return QStringLiteral("IoStarted");
    case TaskMarkKind::Released:
        return QStringLiteral("Released");
    }
    return {};
}

// "row tick kind" for every mark the timeline shows.
QStringList marks(const JournalDriver& driver) {
    QStringList found;
    TimelineWidget* timeline = driver.timeline();
    // Rows come first and ticks second, so the expected lists are sorted that way: "0 14 Finished"
    // stands before "1 1 IoStarted". Several marks in one cell keep the order in which marksAt
    // gives them.
    for (int row = 0; row < timeline->rowCount(); ++row) {
        // Ticks count from 1 up to and including tickCount. Before the first step the loop has
        // nothing to visit, and a mark beyond the last tick would not be seen.
        for (std::uint64_t tick = 1; tick <= driver.form->scheduler().tickCount(); ++tick) {
            for (const TaskMark& mark : timeline->marksAt(row, tick))
                found << QStringLiteral("%1 %2 %3").arg(row).arg(tick).arg(markName(mark.kind));
        }
    }
    return found;
}

// One run of the scheduler and what the journal has to show for it. The run only adds tasks and
// presses keys or buttons; the comparing is left to stepsFollowTheRules, so a new rule needs only
// a new entry in the table.
struct Scenario {
    const char* name;
    std::function<void(const JournalDriver&)> run;
    // Without the clock time, which stepsFollowTheRules puts in front of every line.
    QStringList lines;
    // One string a task in the order they were added, one letter a tick: X ran, r ready, b blocked
    // by an interrupt, e the tick that removes the task, a dot before it arrived and a dash after
    // it is gone. ".XXe-" is a task that arrived before tick 2, ran in 2 and 3 and was removed in
    // 4.
    QStringList states;
    // In the order marks() builds, by row and then by tick, not by the time they happened.
    QStringList marks;
};

// The texts are exact, so a change in the journal's wording or in the scheduler's choice shows up
// here line by line. Each entry starts from an empty list at tick 0.
const Scenario scenarios[] = {
    {"selection and the removal tick",
     [](const JournalDriver& d) {
         // Two actions take ticks 1 and 2. The count is then 0, but the task leaves only in a tick
         // of its own, hence three steps and "XXe".
         d.addTask(QStringLiteral("A"), 2, 5);
         d.step(3);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 2, приоритет 5)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Такт 2: выполняется «A», осталось действий: 0"),
      QStringLiteral("Такт 3: «A» завершена и снята")},
     {QStringLiteral("XXe")},
     {QStringLiteral("0 3 Finished")}},
    {"preemption",
     [](const JournalDriver& d) {
         // A runs once and has 4 actions left when B arrives with the higher priority. B takes
         // ticks 2 and 3 and its removal takes tick 4, so A waits three ticks, "XrrrX", and is
         // chosen anew at 5 instead of just carrying on.
         d.addTask(QStringLiteral("A"), 5, 5);
         d.step();
         d.addTask(QStringLiteral("B"), 2, 9);
         d.step(4);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 5, приоритет 5)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Перед тактом 2: добавлена «B» (действий 2, приоритет 9)"),
      QStringLiteral("Такт 2: выполняется «B» — вытеснила «A» (приоритет 9 > 5)"),
      QStringLiteral("Такт 3: выполняется «B», осталось действий: 0"),
      QStringLiteral("Такт 4: «B» завершена и снята"),
      QStringLiteral("Такт 5: выполняется «A» — выбрана (приоритет 5)")},
     {QStringLiteral("XrrrX"), QStringLiteral(".XXe-")},
     {QStringLiteral("0 2 Preempted"), QStringLiteral("1 4 Finished")}},
    {"equal priority",
     [](const JournalDriver& d) {
         // With priorities equal, the task added first wins and keeps the processor until it is
         // removed. B waits through A's two actions and its removal tick, and first runs at 4.
         d.addTask(QStringLiteral("A"), 2, 5);
         d.addTask(QStringLiteral("B"), 2, 5);
         d.step(4);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 2, приоритет 5)"),
      QStringLiteral("Перед тактом 1: добавлена «B» (действий 2, приоритет 5)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Такт 2: выполняется «A», осталось действий: 0"),
      QStringLiteral("Такт 3: «A» завершена и снята"),
      QStringLiteral("Такт 4: выполняется «B» — выбрана (приоритет 5)")},
     {QStringLiteral("XXe-"), QStringLiteral("rrrX")},
     {QStringLiteral("0 3 Finished")}},
    {"interrupt",
     [](const JournalDriver& d) {
         // An interrupt costs a tick: tick 2 does nothing although B is ready, and B is chosen
         // only at 3. A stays blocked, "Xbb", since there is another task to run.
         d.addTask(QStringLiteral("A"), 3, 5);
         d.addTask(QStringLiteral("B"), 2, 3);
         d.step();
         d.click("btnPauseTask");
         d.step(2);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 3, приоритет 5)"),
      QStringLiteral("Перед тактом 1: добавлена «B» (действий 2, приоритет 3)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Перед тактом 2: прервана «A»"),
      QStringLiteral("Такт 2: без действия — «A» прервана"),
      QStringLiteral("Такт 3: выполняется «B» — выбрана (приоритет 3)")},
     {QStringLiteral("Xbb"), QStringLiteral("rrX")},
     {QStringLiteral("0 2 Interrupted")}},
    {"the fall-back",
     [](const JournalDriver& d) {
         // The same interrupt with no other task. Tick 2 is lost as before, and at tick 3 every
         // task is blocked, so A is unblocked and runs in that same tick, which gives an X
         // together with the Unblocked mark.
         d.addTask(QStringLiteral("A"), 3, 5);
         d.step();
         d.click("btnPauseTask");
         d.step(2);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 3, приоритет 5)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Перед тактом 2: прервана «A»"),
      QStringLiteral("Такт 2: без действия — «A» прервана"),
      QStringLiteral("Такт 3: все задачи заблокированы — разблокирована «A»")},
     {QStringLiteral("XbX")},
     {QStringLiteral("0 2 Interrupted"), QStringLiteral("0 3 Unblocked")}},
    {"priority 0",
     [](const JournalDriver& d) {
         // A task with priority 0 is thrown out when it is chosen, before it runs any of its 2
         // actions. That uses up tick 1, so the empty list is reported only at tick 2.
         d.addTask(QStringLiteral("A"), 2, 0);
         d.step(2);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 2, приоритет 0)"),
      QStringLiteral("Такт 1: «A» снята при выборе: приоритет 0"),
      QStringLiteral("Такт 2: пусто — задач нет")},
     {QStringLiteral("e-")},
     {QStringLiteral("0 1 ZeroPriority")}},
    {"no actions",
     [](const JournalDriver& d) {
         // The counterpart for a task added with nothing to do: its priority of 5 gets it chosen,
         // and then it is removed in the same tick. The mark is NoActions and not Finished because
         // it never ran.
         d.addTask(QStringLiteral("A"), 0, 5);
         d.step(2);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 0, приоритет 5)"),
      QStringLiteral("Такт 1: «A» снята при выборе: действий нет"),
      QStringLiteral("Такт 2: пусто — задач нет")},
     {QStringLiteral("e-")},
     {QStringLiteral("0 1 NoActions")}},
    {"removing the running task",
     [](const JournalDriver& d) {
         // The entry is selected first because the button acts on the selected task. Tick 2 is
         // spent on the missing task, as after an interrupt, and B starts at 3. The row of A shows
         // dashes and no e, since no tick of the scheduler removed it.
         d.addTask(QStringLiteral("A"), 5, 5);
         d.addTask(QStringLiteral("B"), 2, 3);
         d.step();
         d.selectEntry(0);
         d.click("btnStopTask");
         d.step(2);
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 5, приоритет 5)"),
      QStringLiteral("Перед тактом 1: добавлена «B» (действий 2, приоритет 3)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Перед тактом 2: снята «A»"),
      QStringLiteral("Такт 2: без действия — выполнявшаяся «A» снята"),
      QStringLiteral("Такт 3: выполняется «B» — выбрана (приоритет 3)")},
     {QStringLiteral("X--"), QStringLiteral("rrX")},
     {QStringLiteral("0 2 RemovedByUser")}},
    {"editing while running",
     [](const JournalDriver& d) {
         // The new priority counts at the very next tick: 3 is now more than 2, so B takes over
         // without a lost tick. Both marks fall in tick 2, the edit before the preemption it
         // caused.
         d.addTask(QStringLiteral("A"), 5, 5);
         d.addTask(QStringLiteral("B"), 3, 3);
         d.step();
         d.editTask(0, "numPriorityEdit", QStringLiteral("2"));
         d.step();
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 5, приоритет 5)"),
      QStringLiteral("Перед тактом 1: добавлена «B» (действий 3, приоритет 3)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Перед тактом 2: изменена «A»: приоритет 5 → 2"),
      QStringLiteral("Такт 2: выполняется «B» — вытеснила «A» (приоритет 3 > 2)")},
     {QStringLiteral("Xr"), QStringLiteral("rX")},
     {QStringLiteral("0 2 Edited"), QStringLiteral("0 2 Preempted")}},
    {"action count set to 0 while running",
     [](const JournalDriver& d) {
         // After one tick A has 4 actions left, so the line says 4 → 0. As A is the running task,
         // tick 2 removes it as Finished, unlike a task that was added with no actions.
         d.addTask(QStringLiteral("A"), 5, 5);
         d.step();
         d.editTask(0, "numWorkEdit", QStringLiteral("0"));
         d.step();
     },
     {QStringLiteral("Перед тактом 1: добавлена «A» (действий 5, приоритет 5)"),
      QStringLiteral("Такт 1: выполняется «A» — выбрана (приоритет 5)"),
      QStringLiteral("Перед тактом 2: изменена «A»: действий 4 → 0"),
      QStringLiteral("Такт 2: «A» завершена и снята")},
     {QStringLiteral("Xe")},
     {QStringLiteral("0 2 Edited"), QStringLiteral("0 2 Finished")}},
};

// Opens the right-click menu of `target` and hands it to `use` while it shows. The window's
// menu runs its own loop; a line edit's menu pops up and returns.
void withContextMenu(QWidget* target, const std::function<void(QMenu*)>& use) {
    // Set from within the timer's handler, so that the check at the end can tell a menu that came
    // up from one that did not.
    bool shown = false;
    QTimer whileShown;
    whileShown.setSingleShot(true);
    // The handler holds references to this function's locals. That works because the timer is a
    // local too: once the function is left, it can no longer fire.
    QObject::connect(&whileShown, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        shown = menu != nullptr;
        if (menu) {
            use(menu);
            // A click on an entry may have closed the menu already. If it is still open it has to
            // be closed here, or the menu's own loop would go on and sendEvent would not return.
            if (menu->isVisible())
                menu->close();
        }
    });
    // Started before the event is sent: for the window's menu, sendEvent comes back only when the
    // menu is closed, and the zero timer is what fires inside the menu's loop.
    whileShown.start(0);
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // A menu that merely popped up has let sendEvent return before the timer had a loop to fire
    // in. Waiting a moment runs the event loop while that menu is still showing.
    if (whileShown.isActive())
        QTest::qWait(20);
    // On failure this returns from the helper alone. The test is marked as failed, but its next
    // lines still run.
    QVERIFY2(shown, "no menu came up");
}

// Lists the entries as a user reads them, such as "Шаг", a tab and "F10". Separators are left out,
// so the expected lists don't depend on how the entries are grouped, only on their order.
QStringList menuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Native text is the form menus display, so it can differ from one platform to another.
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        texts << (shortcut.isEmpty() ? action->text() : action->text() + u'\t' + shortcut);
    }
    return texts;
}

// Clicks the entry of a menu whose text starts with `text`.
void clickMenuEntry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        // The whole text has to match, without the shortcut that menuTexts adds, so that a short
        // name cannot pick a longer entry.
        if (action->text() == text) {
            // A mouse click rather than a call to trigger() takes the path a user takes: it also
            // closes the menu, and with that ends the loop that withContextMenu is waiting on.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

// Answers the next file dialog with `path`.
void answerFileDialog(const QString& path) {
    // Nothing happens yet: the answer waits for the next event loop, which should be the one of
    // the dialog. Call this directly before the action that opens it, with no event processing
    // between. The path is captured by value because the function has long returned when the
    // answer is given.
    QTimer::singleShot(0, [path] {
        // A missing dialog or field aborts the whole program, because a modal dialog that nobody
        // answers would keep the test from ever going on.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no file dialog came up");
        // This is the object name inside Qt's own file dialog. A native dialog of the platform has
        // no such child, so the tests need Qt's own to be in use.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            qFatal("the file dialog has no name field");
        name->setText(path);
        // Return in the name field accepts the dialog, which ends its loop and lets the action
        // that opened it go on.
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// A translation of a few of the catalogue's words, as a loaded .qm file would give them.
class FewWords final : public QTranslator {
public:
    // A plain QTranslator with no file loaded counts as empty, and installTranslator returns false
    // for an empty one. This one has its words in code and must say that it holds some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // The context belongs to the key, so the same word in another context stays untranslated.
        const QString key =
            QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
        if (key == QStringLiteral("Figures|В очереди"))
            return QStringLiteral("Queued");
        // The numbers name the arguments: 1 is the task, 2 the actions and 3 the priority. The
        // translation takes 3 before 2, so the test fails if arguments are filled in by their
        // place in the text.
        if (key == QStringLiteral("Journal|добавлена %1 (действий %2, приоритет %3)"))
            return QStringLiteral("added %1 (priority %3, %2 actions)");
        if (key == QStringLiteral("States|Выполняется"))
            return QStringLiteral("Running");
        // A null string tells Qt that this translator has no such text, so that it asks the others
        // and in the end falls back to the source word.
        return {};
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows of the one with the same name. Closing a journal can leave its place and
// splitter sizes in the settings, so a test that needs the defaults has to remove the stored keys
// first.
class JournalWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so that no journal is opened before the settings have been
    // redirected.
    void initTestCase() { JournalDriver::useTemporarySettings(); }

    // One window serves for the whole life of the main window: F2 makes it the first time and
    // afterwards only brings it to the front.
    void f2OpensTheJournalAndRaisesIt() {
        JournalDriver driver;
        // There is no journal until it is first asked for, so callers of journalWindow() have to
        // expect null.
        QVERIFY(!driver.form->journalWindow());
        JournalWindow* journal = driver.openJournal();
        QCOMPARE(journal->objectName(), QStringLiteral("JournalWindow"));
        QVERIFY(journal->isWindow());
        QVERIFY(QTest::qWaitForWindowActive(journal));
        QCOMPARE(journal->windowTitle(),
                 QStringLiteral("Журнал выполнения — моделирование остановлено, такт 0"));

        // Behind the main window, F2 brings the same window back to the front.
        driver.activateMain();
        // The key goes to the main window, as the journal is behind it. Comparing the pointers
        // shows that no second journal was made.
        QTest::keyClick(driver.form.get(), Qt::Key_F2);
        QCOMPARE(driver.form->journalWindow(), journal);
        QVERIFY(QTest::qWaitForWindowActive(journal));
    }

    void contextMenuOfEveryPanelListsTheWindowsCommands_data() {
        // The targets are object names. Widgets as different as a frame, a button and a list are
        // covered because a context menu event climbs from the child to the window only if nothing
        // on the way takes it.
        QTest::addColumn<QString>("target");
        QTest::newRow("left panel") << QStringLiteral("Panel1");
        QTest::newRow("middle panel") << QStringLiteral("Panel2");
        QTest::newRow("right panel") << QStringLiteral("Panel3");
        QTest::newRow("a label") << QStringLiteral("Label11");
        QTest::newRow("a button") << QStringLiteral("btnSave");
        QTest::newRow("the task list") << QStringLiteral("listTasks");
        QTest::newRow("the status grid") << QStringLiteral("StringGrid1");
    }
    void contextMenuOfEveryPanelListsTheWindowsCommands() {
        QFETCH(QString, target);
        JournalDriver driver;
        auto* widget = driver.form->findChild<QWidget*>(target);
        QVERIFY(widget);
        // In a list or a grid the click lands on its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            widget = area->viewport();
        // The texts are copied out while the menu shows; the helper then closes it with no entry
        // chosen. The comparison covers the order of the commands as well as their names.
        QStringList texts;
        withContextMenu(widget, [&](QMenu* menu) { texts = menuTexts(menu); });
        QCOMPARE(
            texts,
            (QStringList{QStringLiteral("Журнал выполнения\tF2"), QStringLiteral("Шаг\tF10"),
                         QStringLiteral("Открыть упражнение…\tCtrl+O"),
                         QStringLiteral("Сохранить упражнение…\tCtrl+S"),
                         QStringLiteral("Случайное упражнение…"), QStringLiteral("Справка\tF1")}));
    }

    // Runs the step before there is a journal, and so also shows that the history doesn't depend
    // on the window being open.
    void contextMenuOpensTheJournalAndSteps() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 3, 5);
        auto* panel = driver.child<QFrame>("Panel2");
        withContextMenu(panel, [](QMenu* menu) { clickMenuEntry(menu, QStringLiteral("Шаг")); });
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{1});
        withContextMenu(
            panel, [](QMenu* menu) { clickMenuEntry(menu, QStringLiteral("Журнал выполнения")); });
        QVERIFY(driver.form->journalWindow());
        QVERIFY(QTest::qWaitForWindowExposed(driver.journal()));
        // Both lines are older than the window: the one for adding A and the one for tick 1.
        QCOMPARE(driver.reasonLines().size(), 2);
    }

    void commandsAddedLaterJoinTheMenuAndFieldsKeepTheirOwn() {
        JournalDriver driver;
        // Owned by the main window and gone with it. The menu has to take the window's actions
        // when it opens, since this one is added after the window was built.
        auto* open = new QAction(QStringLiteral("Открыть…"), driver.form.get());
        open->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_O));
        driver.form->addAction(open);
        QStringList texts;
        withContextMenu(driver.child<QFrame>("Panel1"),
                        [&](QMenu* menu) { texts = menuTexts(menu); });
        // The six commands of the window and the new one, which comes last.
        QCOMPARE(texts.size(), 7);
        QCOMPARE(texts.last(), QStringLiteral("Открыть…\t") +
                                   open->shortcut().toString(QKeySequence::NativeText));

        // A line edit shows its editing menu, not the window's.
        withContextMenu(driver.edit("txtName"), [&](QMenu* menu) { texts = menuTexts(menu); });
        // The list still holds the window's entries from the menu before, so the next two checks
        // also depend on this menu having come up and replaced them.
        QVERIFY(!texts.isEmpty());
        QVERIFY(!texts.contains(QStringLiteral("Шаг\tF10")));
    }

    void stepsFollowTheRules_data() {
        // Only the index travels through the table of rows; the scenario itself, with its
        // function, would first need to be known to Qt's meta-type system.
        QTest::addColumn<int>("scenario");
        for (std::size_t i = 0; i < std::size(scenarios); ++i)
            QTest::newRow(scenarios[i].name) << static_cast<int>(i);
    }
    void stepsFollowTheRules() {
        QFETCH(int, scenario);
        const Scenario& s = scenarios[scenario];
        JournalDriver driver;
        // The journal is open during the run, so its views are updated tick by tick. The main
        // window is then brought to the front, because that is where the steps and the buttons of
        // a scenario go.
        driver.openJournal();
        driver.activateMain();
        s.run(driver);

        QStringList expected;
        for (const QString& line : s.lines)
            expected << timeText + line;
        QCOMPARE(driver.reasonLines(), expected);
        // Finished and removed tasks keep their rows. Comparing the count first also keeps the
        // loop below from asking for a row that is not there, as a failed comparison leaves the
        // test.
        QCOMPARE(driver.timeline()->rowCount(), static_cast<int>(s.states.size()));
        for (int row = 0; row < static_cast<int>(s.states.size()); ++row)
            QCOMPARE(driver.states(row), s.states.at(row));
        QCOMPARE(marks(driver), s.marks);
    }

    // F10, the journal's button and the timer all advance the same scheduler, so its tick count
    // tells whether a command was carried out.
    void stepIsOneTimerTickAndOnlyWhileStopped() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 10, 5);
        driver.openJournal();
        driver.activateMain();
        driver.step(2);
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{2});
        // Name, priority and remaining actions: two steps have taken 10 down to 8.
        QCOMPARE(driver.shown(),
                 (QStringList{QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("8")}));
        QCOMPARE(driver.tableRows().at(0).at(2), QStringLiteral("Выполняется"));

        // The tool bar's «Шаг» is the same command.
        driver.clickTool("actionStep");
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{3});

        // While the timer runs, F10 and the button do nothing.
        driver.startWithManualTicks();
        // The command itself is disabled, which stops both the key and the button. The count has
        // to stay at exactly 3 meanwhile, which a timer ticking by itself would upset.
        QVERIFY(!driver.form->stepAction()->isEnabled());
        driver.step();
        QTest::mouseClick(driver.toolButton("actionStep"), Qt::LeftButton);
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{3});
        driver.click("btnStop");
        QVERIFY(driver.form->stepAction()->isEnabled());
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{4});
    }

    void toolBarStartsAndStopsLikeTheMainButtons() {
        JournalDriver driver;
        // Far more actions than the test can use up, so the task is still running when it is
        // stopped.
        driver.addTask(QStringLiteral("A"), 1000, 5);
        driver.type("numInterval", QStringLiteral("10"));
        driver.openJournal();
        QVERIFY(!driver.toolButton("actionStop")->isEnabled());

        driver.clickTool("actionStart");
        QVERIFY(driver.form->simulationRunning());
        QVERIFY(!driver.toolButton("actionStart")->isEnabled());
        QVERIFY(driver.journal()->windowTitle().contains(QStringLiteral("идёт моделирование")));
        // Five ticks need about 50 ms at this period. The long limit is for a busy machine and
        // costs nothing otherwise, since the wait ends as soon as the condition holds.
        QTRY_VERIFY_WITH_TIMEOUT(driver.form->scheduler().tickCount() >= 5, 5000);

        driver.clickTool("actionStop");
        QVERIFY(!driver.form->simulationRunning());
        // Read after the stop: how many ticks the run made depends on the machine, so the title
        // and the remaining actions are worked out from this number.
        const std::uint64_t ticks = driver.form->scheduler().tickCount();
        // Long enough for about ten more ticks at 10 ms, had the timer still been going.
        QTest::qWait(100);
        QCOMPARE(driver.form->scheduler().tickCount(), ticks);
        QCOMPARE(
            driver.journal()->windowTitle(),
            QStringLiteral("Журнал выполнения — моделирование остановлено, такт %1").arg(ticks));
        // The main window shows what its own buttons would have left.
        QCOMPARE(driver.shown().at(2), QString::number(1000 - static_cast<int>(ticks)));
    }

    // Every command of the journal has its keys, told in its hint, and Tab reaches it.
    void keysWorkInTheJournalWithoutAMouse() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 1000, 5);
        JournalWindow* journal = driver.openJournal();
        // Each key is checked twice, on the action and as text in its hint. A change of keys has
        // to reach both.
        const struct {
            const char* action;
            const char* keys;
        } commands[] = {
            {"actionStart", "F5"},
            {"actionStop", "Shift+F5"},
            {"actionSlower", "Ctrl+["},
            {"actionFaster", "Ctrl+]"},
            {"actionExportPng", "Ctrl+E"},
            {"actionExportSvg", "Ctrl+Shift+E"},
            {"actionSaveStatistics", "Ctrl+Shift+S"},
        };
        for (const auto& command : commands) {
            auto* action = journal->findChild<QAction*>(QString::fromLatin1(command.action));
            QVERIFY(action);
            QCOMPARE(action->shortcut(),
                     QKeySequence::fromString(QString::fromLatin1(command.keys)));
            QVERIFY2(action->toolTip().contains(QString::fromLatin1(command.keys)), command.action);
        }

        // The keys are sent to the journal, not to the main window, so they work only if the
        // commands belong to this window as well.
        QTest::keyClick(journal, Qt::Key_F5);
        QVERIFY(driver.form->simulationRunning());
        QTest::keyClick(journal, Qt::Key_F5, Qt::ShiftModifier);
        QVERIFY(!driver.form->simulationRunning());
        // One step faster and one back: 1000 to 500 ms and to 1000 again, read from the main
        // window's field because that is where the duration is kept.
        QTest::keyClick(journal, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(driver.field("numInterval")->text(), QStringLiteral("500"));
        QTest::keyClick(journal, Qt::Key_BracketLeft, Qt::ControlModifier);
        QCOMPARE(driver.field("numInterval")->text(), QStringLiteral("1000"));

        // Tab goes round the journal's views and tool bars.
        QSet<QObject*> reached;
        // More presses than the window should have stops, so the round closes at least once; the
        // set absorbs the repeats. The widget is asked for again each time, as the key has to go
        // to the one that Tab last reached.
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (const char* action :
             {"actionStep", "actionStart", "actionFaster", "actionZoomIn", "actionExportSvg"}) {
            QToolButton* button = driver.toolButton(action);
            // Tab passes over buttons that are disabled or hidden, so these are excused. Any other
            // has to have had the focus at some point.
            QVERIFY2(!button->isEnabled() || !button->isVisible() || reached.contains(button),
                     action);
        }
        QVERIFY(reached.contains(driver.timeline()));
    }

    void exerciseFilesOpenWithCtrlOFromTheJournal() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("две.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[[task]]\nname = \"Первая\"\nactions = 3\npriority = 5\n"
                   "[[task]]\nname = \"Вторая\"\nactions = 2\npriority = 7\n");
        // Closing writes out what is still buffered, so that the program reads the whole file when
        // it opens it by name.
        file.close();
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        // Before the key press, which does not return until the dialog is closed.
        answerFileDialog(path);
        QTest::keyClick(journal, Qt::Key_O, Qt::ControlModifier);
        // Two rows mean that the file was read and its tasks put in the list. The check is
        // repeated for a while, so the loading need not be over when the key press returns.
        QTRY_COMPARE(driver.list()->model()->rowCount(), 2);
        // The loaded run has a journal of its own; the user comes back to it.
        driver.journal()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(driver.journal()));

        // Ctrl+S there asks where to save.
        bool asked = false;
        // This dialog is only looked at and then rejected, so nothing is written. The flag stays
        // false both when no dialog comes and when it is one for opening.
        QTimer::singleShot(0, [&asked] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            asked = dialog && dialog->acceptMode() == QFileDialog::AcceptSave;
            if (dialog)
                dialog->reject();
        });
        QTest::keyClick(driver.journal(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(asked);
    }

    // An exercise file with I/O, an early unblock and an interrupt, opened with Ctrl+O and
    // stepped with F10: the main window says «Ожидает» for a task away as for an interrupted
    // one, and the journal tells the two apart in its timeline, its lines and its figures.
    void ioBurstsShowApartFromInterruptsInEveryView() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ввод.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Ввод goes away after each action for 3 ticks. The first time, the event before tick 3
        // cuts that short, so it is away in tick 2 alone; the second time it is away in 4, 5 and 6
        // and returns for 7. Its third action is the last, so it is removed at 8 without going
        // away again.
        file.write("[[task]]\nname = \"Счёт\"\nactions = 6\npriority = 1\n"
                   "[[task]]\nname = \"Ввод\"\nactions = 3\npriority = 5\n"
                   "io_every = 1\nio_ticks = 3\n"
                   "[[event]]\ntick = 3\naction = \"unblock\"\nname = \"Ввод\"\n"
                   "[[event]]\ntick = 6\naction = \"interrupt\"\n"
                   "[[event]]\ntick = 9\naction = \"unblock\"\nname = \"Счёт\"\n");
        file.close();
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        answerFileDialog(path);
        QTest::keyClick(journal, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(driver.list()->model()->rowCount(), 2);
        driver.activateMain();

        const QStringList statusWords{QStringLiteral("Выполняется"), QStringLiteral("Ожидает"),
                                      QStringLiteral("Готов")};
        // Collects the status column, one word a task. An unknown word aborts the program: a
        // lambda that returns a list cannot use the macros that leave the test with a plain
        // return.
        const auto statuses = [&driver, &statusWords] {
            QStringList found;
            for (const QStringList& row : driver.tableRows()) {
                if (!statusWords.contains(row.at(2)))
                    qFatal("a status the window does not have: %s", qPrintable(row.at(2)));
                found << row.at(2);
            }
            return found;
        };
        QStringList seen;
        // Fourteen ticks are 6 + 3 actions, the two in which Ввод gives up its turn, one idle and
        // one removal for each task.
        for (int tick = 1; tick <= 14; ++tick) {
            driver.step();
            // In the order of the table, Счёт before Ввод. A removed task has no row any more, so
            // from tick 8 one word is left, and after tick 14 none.
            seen << statuses().join(u'/');
        }
        // Ввод stays the current task through the ticks that end its turns as it goes away
        // (2 and 4), and is «Ожидает» once another runs; Счёт is «Ожидает» while interrupted.
        const QString running = QStringLiteral("Готов/Выполняется");
        const QString calc = QStringLiteral("Выполняется");
        QCOMPARE(seen, (QStringList{running, running, running, running, "Выполняется/Ожидает",
                                    "Ожидает/Ожидает", "Ожидает/Выполняется", "Ожидает", calc, calc,
                                    calc, calc, calc, QString()}));
        QCOMPARE(driver.form->scheduler().tickCount(), 14U);

        // The lines the command line prints for the same file.
        const QStringList lines{
            "Перед тактом 1: добавлена «Счёт» (действий 6, приоритет 1) (по сценарию)",
            "Перед тактом 1: добавлена «Ввод» (действий 3, приоритет 5) (по сценарию)",
            "Такт 1: выполняется «Ввод» — выбрана (приоритет 5); уходит на ввод-вывод",
            "Такт 2: без действия — «Ввод» ушла на ввод-вывод",
            "Перед тактом 3: разблокирована «Ввод»: ввод-вывод прерван (по сценарию)",
            "Такт 3: выполняется «Ввод» — выбрана (приоритет 5); уходит на ввод-вывод",
            "Такт 4: без действия — «Ввод» ушла на ввод-вывод",
            "Такт 5: выполняется «Счёт» — выбрана (приоритет 1)",
            "Перед тактом 6: прервана «Счёт» (по сценарию)",
            "Такт 6: простой — готовых задач нет, идёт ввод-вывод",
            "Перед тактом 7: «Ввод» вернулась с ввода-вывода",
            "Такт 7: выполняется «Ввод» — выбрана (приоритет 5)",
            "Такт 8: «Ввод» завершена и снята",
            "Перед тактом 9: разблокирована «Счёт»: прерывание снято (по сценарию)",
            "Такт 9: выполняется «Счёт» — выбрана (приоритет 1)",
            "Такт 10: выполняется «Счёт», осталось действий: 3",
            "Такт 11: выполняется «Счёт», осталось действий: 2",
            "Такт 12: выполняется «Счёт», осталось действий: 1",
            "Такт 13: выполняется «Счёт», осталось действий: 0",
            "Такт 14: «Счёт» завершена и снята",
            "Конец: задач и событий сценария не осталось"};
        QStringList expected;
        for (const QString& line : lines)
            expected << timeText + line;
        // All the lines in full, as the order matters too: what happens before a tick stands above
        // that tick's own line.
        QCOMPARE(driver.reasonLines(), expected);
        // 'o' away on I/O, 'b' interrupted: never the one for the other.
        QCOMPARE(driver.states(0), QStringLiteral("rrrrXbbbXXXXXe"));
        QCOMPARE(driver.states(1), QStringLiteral("XoXoooXe------"));
        // Released stands for both kinds of unblocking, the I/O cut short at 3 and the interrupt
        // lifted at 9. The return from I/O at 7, which came by itself, has no mark. In tick 3 Ввод
        // is released and goes away again, so the cell holds two.
        QCOMPARE(marks(driver),
                 (QStringList{"0 6 Interrupted", "0 9 Released", "0 14 Finished", "1 1 IoStarted",
                              "1 3 Released", "1 3 IoStarted", "1 8 Finished"}));

        auto* tabs = driver.journal()->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QAbstractItemModel* model = driver.journal()->taskStatistics()->model();
        QStringList header;
        for (int column = 0; column < model->columnCount(); ++column)
            header << model->headerData(column, Qt::Horizontal).toString();
        // Twelve columns: the one for I/O is there because this run has some. In
        // statisticsShowTheRunAndCopyOut, where no task does I/O, it is missing, so a column's
        // number depends on the run.
        QCOMPARE(header, (QStringList{"Задача", "Поступление", "Первый запуск", "Окончание",
                                      "Исход", "Действия", "В очереди", "Блокировка", "I/O, тактов",
                                      "Оборот", "Отклик", "Вытеснения"}));
        const auto row = [model](int r) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(r, column).data().toString();
            return cells;
        };
        // Turnaround is actions + queued + blocked + I/O: 6 + 4 + 3 + 0 and 3 + 0 + 0 + 4.
        QCOMPARE(row(0), (QStringList{"Счёт", "1", "5", "14", "завершена", "6", "4", "3", "0", "13",
                                      "4", "0"}));
        // The same figures follow from the ticks: turnaround is the end less the arrival, 14 - 1 =
        // 13 and 8 - 1 = 7, and response is the first run less the arrival, 5 - 1 = 4 and 1 - 1 =
        // 0. The 4 ticks of I/O are tick 2 and ticks 4 to 6.
        QCOMPARE(row(1), (QStringList{"Ввод", "1", "1", "8", "завершена", "3", "0", "0", "4", "7",
                                      "0", "0"}));
    }

    // A screen reader walks the reasons line by line and hears what the chosen tick was.
    void screenReadersReadEachLineAndTheChosenTick() {
        // Qt leaves much of its accessibility work undone until something asks for it. No screen
        // reader runs during the tests, so it is switched on here and off again at the end.
        QAccessible::setActive(true);
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 5);
        driver.openJournal();
        driver.activateMain();
        driver.step();
        driver.addTask(QStringLiteral("B"), 2, 9);
        driver.step(3);
        JournalView* reasons = driver.journal()->reasons();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(reasons);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        const QStringList lines = driver.reasonLines();
        // One child for each line and nothing else, so that a child's index is its row in the
        // journal.
        QCOMPARE(list->childCount(), lines.size());
        for (int row = 0; row < lines.size(); ++row) {
            QAccessibleInterface* line = list->child(row);
            QVERIFY(line);
            QCOMPARE(line->role(), QAccessible::ListItem);
            QCOMPARE(line->text(QAccessible::Name), lines.at(row));
            // The way back has to give the same row and the same parent, because a reader moves
            // from a line to its neighbours through these.
            QCOMPARE(list->indexOfChild(line), row);
            QCOMPARE(line->parent(), list);
        }

        // "Такт 2: выполняется «B» — вытеснила «A» …" is the fourth line.
        QTest::mouseClick(reasons->viewport(), Qt::LeftButton, {}, reasons->rowRect(3).center());
        QVERIFY(list->child(3)->state().selected);
        // Selecting a line also makes it the focus, which is what a reader announces.
        QCOMPARE(list->focusChild(), list->child(3));
        const QString told = QAccessible::queryAccessibleInterface(driver.timeline())
                                 ->text(QAccessible::Description);
        QVERIFY2(told.startsWith(QStringLiteral("Такт 2: выполняется «B»")), qPrintable(told));
        // In tick 2 B runs and A waits, so the description covers the other tasks too. Case is
        // ignored, so the state may begin with a capital or a small letter.
        QVERIFY2(told.contains(QStringLiteral("«A»: готов"), Qt::CaseInsensitive),
                 qPrintable(told));
        QAccessible::setActive(false);
    }

    void timelineShowsItHasTheKeyboard() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 5);
        driver.openJournal();
        TimelineWidget* timeline = driver.timeline();
        // Takes the colour of the widget's outermost pixel on the left at half its height, where
        // its frame is drawn.
        const auto edge = [timeline] {
            const QImage image = timeline->grab().toImage();
            return image.pixelColor(0, image.height() / 2);
        };
        // The focus is put elsewhere first, so that the first colour is certainly the one without
        // it.
        driver.journal()->reasons()->setFocus(Qt::TabFocusReason);
        QCOMPARE(edge().rgb(), timeline->palette().color(QPalette::Mid).rgb());
        QTest::mouseClick(timeline->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(timeline->hasFocus());
        // Compared as plain RGB, since the image holds 8 bits a channel while a QColor from the
        // palette may hold more and would then count as different.
        QCOMPARE(edge().rgb(), timeline->palette().color(QPalette::Highlight).rgb());
    }

    void speedButtonsStepThroughTheDurations() {
        JournalDriver driver;
        driver.openJournal();
        auto* label = driver.journal()->findChild<QLabel*>(QStringLiteral("durationLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("1000 мс"));
        QStringList faster;
        // Runs until the button is disabled, which checks at the same time that the fastest step
        // switches it off.
        while (driver.toolButton("actionFaster")->isEnabled()) {
            driver.clickTool("actionFaster");
            faster << driver.field("numInterval")->text();
        }
        QCOMPARE(faster, (QStringList{"500", "200", "100", "50", "20", "10"}));
        QCOMPARE(label->text(), QStringLiteral("10 мс"));
        QStringList slower;
        while (driver.toolButton("actionSlower")->isEnabled()) {
            driver.clickTool("actionSlower");
            slower << driver.field("numInterval")->text();
        }
        // Going slower starts from 10 and reaches 2000, one step beyond the 1000 the window opened
        // with.
        QCOMPARE(slower, (QStringList{"20", "50", "100", "200", "500", "1000", "2000"}));

        // From a typed value, to the next step either way.
        driver.activateMain();
        // A value between the steps: faster goes to the nearest step below, here 200, and not to
        // half of 300.
        driver.type("numInterval", QStringLiteral("300"));
        QCOMPARE(label->text(), QStringLiteral("300 мс"));
        driver.clickTool("actionFaster");
        QCOMPARE(driver.field("numInterval")->text(), QStringLiteral("200"));

        // A field cleared to be typed anew keeps its empty text while the journal follows it.
        driver.activateMain();
        driver.type("numInterval", QString());
        QCOMPARE(driver.field("numInterval")->text(), QString());
        // The label treats the empty field as 0, but that 0 must not be written back, or it would
        // stand in the way of what the user types next.
        QCOMPARE(label->text(), QStringLiteral("0 мс"));
        driver.type("numInterval", QStringLiteral("70"));
        QCOMPARE(label->text(), QStringLiteral("70 мс"));
    }

    void fasterButtonChangesTheTimer() {
        // The field is set as a user sets it, so the timer's period follows: at 10 ms a
        // started run makes many ticks in a fraction of a second.
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 1000, 5);
        driver.openJournal();
        // Six steps lead from 1000 over 500, 200, 100, 50 and 20 to 10 ms.
        for (int i = 0; i < 6; ++i)
            driver.clickTool("actionFaster");
        QCOMPARE(driver.field("numInterval")->text(), QStringLiteral("10"));
        driver.clickTool("actionStart");
        // The limit is less than the old period of 1000 ms, in which not one tick would have come.
        // Ten ticks in it are possible only if the timer took over the new duration.
        QTRY_VERIFY_WITH_TIMEOUT(driver.form->scheduler().tickCount() >= 10, 900);
        driver.clickTool("actionStop");
    }

    void closingAndReopeningKeepsTheHistory() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 3, 5);
        driver.addTask(QStringLiteral("B"), 2, 3);
        JournalWindow* journal = driver.openJournal();
        driver.activateMain();
        driver.step(2);
        // Closing only hides the window; the object and its pointer live on and are compared
        // further down.
        journal->close();
        QVERIFY(!journal->isVisible());
        // What happens while it is closed is recorded too.
        driver.step(3);
        driver.addTask(QStringLiteral("C"), 1, 9);
        driver.step();

        QCOMPARE(driver.openJournal(), journal);
        // Two lines for adding A and B, five for the ticks so far, one for adding C and one for
        // tick 6. Seven would mean that the lines written while it was closed ended before C.
        QCOMPARE(driver.reasonLines().size(), 9);
        QCOMPARE(driver.reasonLines().at(7),
                 timeText +
                     QStringLiteral("Перед тактом 6: добавлена «C» (действий 1, приоритет 9)"));
        QCOMPARE(driver.reasonLines().at(8),
                 timeText +
                     QStringLiteral("Такт 6: выполняется «C» — вытеснила «B» (приоритет 9 > 3)"));
        QCOMPARE(driver.timeline()->rowCount(), 3);
        // A runs through its 3 actions and leaves at 4. B gets tick 5 and loses 6 to C, which
        // arrived before that tick and so has five dots. The three steps in the middle happened
        // with the window closed.
        QCOMPARE(driver.states(0), QStringLiteral("XXXe--"));
        QCOMPARE(driver.states(1), QStringLiteral("rrrrXr"));
        QCOMPARE(driver.states(2), QStringLiteral(".....X"));
        QVERIFY(driver.journal()->windowTitle().endsWith(QStringLiteral("такт 6")));
    }

    void geometryIsRememberedAcrossRuns() {
        QRect placed;
        {
            // The braces end the first driver with its windows, as if the program had been quit.
            // What the second one knows can only come from the settings.
            JournalDriver driver;
            JournalWindow* journal = driver.openJournal();
            journal->setGeometry(QRect(40, 120, 710, 430));
            // Read back rather than taken from the request, because the window system may have
            // adjusted the place or the size.
            placed = journal->geometry();
            journal->close();
        }
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        QCOMPARE(journal->geometry(), placed);
    }

    void splittersKeepHowTheUserSharedTheRoom() {
        QList<int> timelineAndTabs;
        QList<int> tables;
        {
            JournalDriver driver;
            JournalWindow* journal = driver.openJournal();
            auto* splitter = journal->findChild<QSplitter*>(QStringLiteral("journalSplitter"));
            auto* statistics = journal->findChild<QSplitter*>(QStringLiteral("statisticsSplitter"));
            QVERIFY(splitter && statistics);
            // The handle between the two panes is not in the sizes, so this is the height that can
            // be shared out.
            const int height = splitter->sizes().at(0) + splitter->sizes().at(1);
            // Above the timeline pane's least height, which the splitter would keep to.
            const int top =
                std::max(height / 4, splitter->widget(0)->minimumSizeHint().height() + 20);
            splitter->setSizes({top, height - top});
            // These numbers give a proportion of about 1 to 3; the splitter fits them to the width
            // it has.
            statistics->setSizes({100, 300});
            // The sizes it really took are what has to come back. They can match to the pixel
            // because the window's own size is remembered as well.
            timelineAndTabs = splitter->sizes();
            tables = statistics->sizes();
            journal->close();
        }
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        QCOMPARE(journal->findChild<QSplitter*>(QStringLiteral("journalSplitter"))->sizes(),
                 timelineAndTabs);
        QCOMPARE(journal->findChild<QSplitter*>(QStringLiteral("statisticsSplitter"))->sizes(),
                 tables);
    }

    void timelineTakesTheHeightOfItsRowsAndTheTabsTheRest() {
        // A division stored by an earlier test would count as the user's wish and keep the
        // timeline from fitting itself to its rows. It has to go before the journal is opened.
        QSettings(QString::fromLatin1(JournalWindow::settingsOrganization),
                  QString::fromLatin1(JournalWindow::settingsApplication))
            .remove(QStringLiteral("journal/splitter"));
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 5);
        JournalWindow* journal = driver.openJournal();
        journal->resize(900, 700);
        auto* splitter = journal->findChild<QSplitter*>(QStringLiteral("journalSplitter"));
        TimelineWidget* timeline = driver.timeline();
        // Taken from the cell of the first task in tick 1, so a task has to be in the list before
        // it is measured.
        const int rowHeight = timeline->cellRect(0, 1).height();
        // Whole rows only: the division drops a row that is partly visible.
        const auto shownRows = [&] {
            return timeline->viewport()->height() / rowHeight;
        };
        const auto total = [&] {
            return splitter->sizes().at(0) + splitter->sizes().at(1);
        };
        // There is one task, yet the timeline keeps room for its least number of rows.
        QTRY_COMPARE(shownRows(), TimelineWidget::fewestRowsShown);
        const int room = total();
        // A short list leaves most of the window to the reasons and the figures.
        QVERIFY2(splitter->sizes().at(0) < room / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(splitter->sizes().at(0)).arg(room)));

        driver.activateMain();
        // Six more tasks make 7 with A, few enough for every row to be shown.
        for (int task = 2; task <= 7; ++task)
            driver.addTask(QStringLiteral("T%1").arg(task), 3, task);
        driver.step();
        QTRY_COMPARE(shownRows(), 7);
        // The height came from the tabs below, and the window itself did not grow.
        QCOMPARE(total(), room);

        // Twenty tasks are past the limit, so the timeline stops growing and the remaining rows
        // are reached by scrolling.
        for (int task = 8; task <= 20; ++task)
            driver.addTask(QStringLiteral("T%1").arg(task), 3, task);
        driver.step();
        QTRY_COMPARE(shownRows(), TimelineWidget::mostRowsShown);
        QTRY_VERIFY(timeline->verticalScrollBar()->maximum() > 0);

        // Once the user has shared the room out, new rows leave it as it is.
        QSplitterHandle* handle = splitter->handle(1);
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        QTest::mouseMove(handle, handle->rect().center() + QPoint(0, 30));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->rect().center() + QPoint(0, 30));
        const QList<int> shared = splitter->sizes();
        // Makes sure that the drag moved something. Otherwise the sizes would be unchanged at the
        // end whether or not new rows still resized the timeline.
        QVERIFY(shared.at(0) != TimelineWidget::mostRowsShown * rowHeight);
        driver.addTask(QStringLiteral("T21"), 3, 1);
        driver.step();
        QCOMPARE(splitter->sizes(), shared);
    }

    // The two views follow each other in both directions, so each is used once as the source with
    // the mouse and once with the keys.
    void choosingALineSelectsItsColumnAndTheReverse() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 5);
        driver.openJournal();
        driver.activateMain();
        driver.step();
        driver.addTask(QStringLiteral("B"), 2, 9);
        driver.step(3);
        JournalView* reasons = driver.journal()->reasons();
        // "Такт 2: выполняется «B» — вытеснила «A» …" is the fourth line.
        QTest::mouseClick(reasons->viewport(), Qt::LeftButton, {}, reasons->rowRect(3).center());
        QCOMPARE(reasons->currentRow(), 3);
        QCOMPARE(driver.timeline()->selectedTick(), std::uint64_t{2});

        TimelineWidget* timeline = driver.timeline();
        // Row 1 is B, and tick 4 is the one that removes it. The line that gets chosen belongs to
        // the tick, whichever row was clicked.
        QTest::mouseClick(timeline->viewport(), Qt::LeftButton, {},
                          timeline->cellRect(1, 4).center());
        QCOMPARE(timeline->selectedTick(), std::uint64_t{4});
        QCOMPARE(driver.reasonLines().at(reasons->currentRow()),
                 timeText + QStringLiteral("Такт 4: «B» завершена и снята"));

        // Keys move the column, and the line goes with it.
        QTest::keyClick(timeline, Qt::Key_Left);
        QCOMPARE(timeline->selectedTick(), std::uint64_t{3});
        QVERIFY(driver.reasonLines().at(reasons->currentRow()).contains(QStringLiteral("Такт 3:")));
        // From the line of tick 3 up to that of tick 2, and the timeline has to come along.
        QTest::keyClick(reasons, Qt::Key_Up);
        QVERIFY(driver.reasonLines().at(reasons->currentRow()).contains(QStringLiteral("Такт 2:")));
        QCOMPARE(timeline->selectedTick(), std::uint64_t{2});
    }

    void reasonsFollowTheNewestLineUntilScrolledBack() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 500, 5);
        driver.openJournal();
        driver.activateMain();
        // Sixty ticks and the line for adding A make 61 lines, more than the view has room for, so
        // that it has something to scroll.
        driver.step(60);
        JournalView* reasons = driver.journal()->reasons();
        QAbstractItemModel* model = reasons->model();
        const auto lastLineShown = [reasons, model] {
            return reasons->viewport()->rect().contains(reasons->rowRect(model->rowCount() - 1));
        };
        QVERIFY(reasons->atEnd());
        QVERIFY(lastLineShown());

        // A new line moves the lines drawn up and paints only itself.
        QCoreApplication::processEvents();
        QRegion painted;
        // Watches the viewport and joins the regions of its paint events. It returns false and so
        // lets every event through. No macro for the meta-object is needed, as it only overrides a
        // virtual function.
        struct Recorder final : QObject {
            QRegion* region;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    *region += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } recorder;
        recorder.region = &painted;
        reasons->viewport()->installEventFilter(&recorder);
        driver.step();
        QCoreApplication::processEvents();
        // Taken off as soon as the step has been painted, so that later paint events don't add to
        // the region.
        reasons->viewport()->removeEventFilter(&recorder);
        QVERIFY(!painted.isEmpty());
        // Two rows leave a little room for the line itself and its neighbour. A view that
        // repainted everything would give the whole height of the viewport.
        QVERIFY(painted.boundingRect().height() <= 2 * reasons->rowRect(0).height());

        const QPoint at = reasons->viewport()->rect().center();
        // An angle of 120 is one notch of an ordinary wheel, turned away from the user, which
        // scrolls back.
        QWheelEvent up(at, reasons->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(reasons->viewport(), &up);
        QVERIFY(!reasons->atEnd());
        // The row at the top is the measure: while the user reads older lines, the five new ones
        // below must not move it.
        const int top = reasons->rowAt(QPoint(0, 0));
        driver.step(5);
        QCOMPARE(reasons->rowAt(QPoint(0, 0)), top);
        QVERIFY(!lastLineShown());

        // Reaching the end again, by whatever means, is what makes the view follow new lines once
        // more.
        QTest::keyClick(reasons, Qt::Key_End);
        QVERIFY(reasons->atEnd());
        driver.step();
        QVERIFY(lastLineShown());
    }

    // The catalogue's words reach the window through the translators the application loads:
    // one translation changes a figure's header, a journal line with its arguments in the
    // translation's order, and a state, and leaves every other word as it was.
    void catalogueWordsGoThroughQtsTranslators() {
        // The translator lives on this function's stack, and both it and the catalogue's hook are
        // undone at the end, because later tests expect the Russian words.
        FewWords translation;
        QVERIFY(QCoreApplication::installTranslator(&translation));
        // Connects the catalogue to Qt's translators. It is done before the window is made, so
        // that the first texts shown already go through it.
        installCatalogueTranslation();
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 7);
        driver.openJournal();
        driver.activateMain();
        driver.step();
        QAbstractItemModel* tasks = driver.journal()->taskStatistics()->model();
        QStringList headers;
        for (int column = 0; column < tasks->columnCount(); ++column)
            headers << tasks->headerData(column, Qt::Horizontal).toString();
        // The translated header keeps its place, and the word in the column after it, for which
        // the translator has nothing, is still the Russian one.
        QCOMPARE(headers.indexOf(QStringLiteral("Queued")), 6);
        QVERIFY(headers.contains(QStringLiteral("Блокировка")));
        QTRY_VERIFY(!driver.reasonLines().isEmpty());
        QVERIFY2(driver.reasonLines().constFirst().endsWith(
                     QStringLiteral("Перед тактом 1: added «A» (priority 7, 5 actions)")),
                 qPrintable(driver.reasonLines().constFirst()));
        // The tooltip's first line mixes both languages: only the state is known to the
        // translator, and the words around it are not.
        QCOMPARE(driver.timeline()->toolTipAt(0, 1).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Такт 1, «A»: Running"));
        QCoreApplication::removeTranslator(&translation);
        text::installTranslator(nullptr);
        // The same model gives the Russian word again without being rebuilt, so the header is
        // looked up each time it is asked for and not kept.
        QCOMPARE(tasks->headerData(6, Qt::Horizontal).toString(), QStringLiteral("В очереди"));
    }

    void statisticsShowTheRunAndCopyOut() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 5);
        driver.openJournal();
        driver.activateMain();
        driver.step();
        // Quotes and a comma in the name, so that the copied and the saved text have to quote the
        // field and double the quotes in it.
        driver.addTask(QStringLiteral("Сеть \"1\", новая"), 2, 9);
        driver.step(4);

        auto* tabs = driver.journal()->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        tabs->setCurrentIndex(1);
        QTableView* tasks = driver.journal()->taskStatistics();
        QAbstractItemModel* model = tasks->model();
        const auto row = [model](int r) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(r, column).data().toString();
            return cells;
        };
        // Worked by hand: A runs at 1, waits 2–4 while B runs and leaves at its removal tick
        // 4, and runs again at 5.
        QCOMPARE(row(0),
                 (QStringList{"A", "1", "1", "—", "в списке", "2", "3", "0", "—", "0", "1"}));
        // B arrives at 2, runs in 2 and 3 and is removed at 4, which is 4 - 2 = 2 ticks of
        // turnaround with no waiting. It finished, so it has figures where the unfinished A has a
        // dash.
        QCOMPARE(row(1), (QStringList{"Сеть \"1\", новая", "2", "2", "4", "завершена", "2", "0",
                                      "0", "2", "0", "0"}));

        // Copied cells are parted by tabs, for pasting into a spreadsheet. Where the table shows a
        // dash for a figure that does not exist yet, the copy has an empty cell.
        const QString header = QStringLiteral(
            "Задача\tПоступление\tПервый запуск\tОкончание\tИсход\tДействия\tВ очереди\t"
            "Блокировка\tОборот\tОтклик\tВытеснения\n");
        // Four of the 5 ticks ran an action, which makes 80.00 per cent, and the fifth removed B.
        // The two switches are from A to B and back. The averages take finished tasks only:
        // waiting is 0.00 although A waited 3 ticks, and turnaround is B's 2.
        const QString summary = QStringLiteral(
            "\nПоказатель\tЗначение\nТактов\t5\nТактов с действием\t4\nПростоев\t0\n"
            "Тактов снятия\t1\nЗагрузка процессора, %\t80.00\nПереключения контекста\t2\n"
            "Завершено задач\t1\nСреднее в очереди\t0.00\nСредний оборот\t2.00\n"
            "Средний отклик\t0.00\n");
        driver.clickTool("actionCopyStatistics");
        QCOMPARE(QApplication::clipboard()->text(),
                 header + QStringLiteral("A\t1\t1\t\tв списке\t2\t3\t0\t\t0\t1\n") +
                     QStringLiteral(
                         "\"Сеть \"\"1\"\", новая\"\t2\t2\t4\tзавершена\t2\t0\t0\t2\t0\t0\n") +
                     summary);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("статистика.csv"));
        answerFileDialog(path);
        driver.clickTool("actionSaveStatistics");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // The run's one CSV file, as the command line writes it: the journal, then a line a
        // figure, quoted where a field holds a comma or a quote, lines ended by CR LF.
        QVERIFY2(csv.startsWith("раздел,такт,время,задача,показатель,значение\r\nжурнал,1,"),
                 csv.constData());
        QVERIFY(csv.contains("\r\nзадача,,,A,Исход,в списке\r\nзадача,,,A,Действия,2\r\n"));
        QVERIFY(csv.contains("\r\nзадача,,,\"Сеть \"\"1\"\", новая\",Окончание,4\r\n"));
        QVERIFY(csv.contains("\r\nитог,,,,\"Загрузка процессора, %\",80.00\r\n"));
        QVERIFY(csv.endsWith("\r\nитог,,,,Средний отклик,0.00\r\n"));
        // As many line feeds as pairs of CR and LF means that no line ends in a bare line feed.
        QCOMPARE(csv.count('\n'), csv.count("\r\n"));
    }

    // Names that a spreadsheet would take for formulas leave the journal as text: in the CSV
    // and in the statistics copied for pasting, each behind an apostrophe.
    void exportsCannotTurnIntoFormulas() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        // One name for each sign by which a spreadsheet may take a cell for a formula: =, +, @ and
        // -.
        for (const char* name : {"=HYPERLINK(\"x\")", "+7", "@SUM(A1)", "-1"})
            driver.addTask(QString::fromUtf8(name), 2, 5);
        driver.step(2);
        driver.clickTool("actionCopyStatistics");
        const QString copied = QApplication::clipboard()->text();
        // The line break before and the tab after each text show that the apostrophe is the first
        // character of the field. The first name also holds quotes, so its field is quoted and the
        // apostrophe stands inside the quotes.
        for (const char* guarded :
             {"\n\"'=HYPERLINK(\"\"x\"\")\"\t", "\n'+7\t", "\n'@SUM(A1)\t", "\n'-1\t"})
            QVERIFY2(copied.contains(QString::fromUtf8(guarded)), qPrintable(copied));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("статистика.csv"));
        answerFileDialog(path);
        driver.clickTool("actionSaveStatistics");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // The same in the file, where commas part the fields and the name stands in the middle of
        // a line.
        for (const char* guarded :
             {",\"'=HYPERLINK(\"\"x\"\")\",", ",'+7,", ",'@SUM(A1),", ",'-1,"})
            QVERIFY2(csv.contains(guarded), csv.constData());
    }

    // At the size the journal opens at, no cell of the statistics is cut: a long name and
    // every summary value are wholly within their columns, and the summary within its view.
    void statisticsShowEveryTextWhole() {
        QSettings store(QString::fromLatin1(JournalWindow::settingsOrganization),
                        QString::fromLatin1(JournalWindow::settingsApplication));
        // Without a stored place and division, the journal opens as it does for a new user, and
        // that is the size for which this test holds. They have to go before the journal is
        // opened.
        store.remove(QStringLiteral("journal/geometry"));
        store.remove(QStringLiteral("journal/statisticsSplitter"));
        JournalDriver driver;
        driver.addTask(QStringLiteral("Резервное копирование базы данных кафедры"), 3, 5);
        driver.addTask(QStringLiteral("B"), 2, 1);
        JournalWindow* journal = driver.openJournal();
        // The window keeps its minimum small enough for a small screen's placement.
        QVERIFY(journal->minimumSizeHint().width() <= 600);
        driver.activateMain();
        driver.step(4);
        auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);

        for (QTableView* table : {journal->taskStatistics(), journal->runSummary()}) {
            // An item view leaves this much empty on either side of a cell's text, so the text
            // needs its own width and twice the margin.
            const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
            const int headerMargin = table->style()->pixelMetric(QStyle::PM_HeaderMargin);
            QAbstractItemModel* model = table->model();
            QHeaderView* header = table->horizontalHeader();
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString title = model->headerData(column, Qt::Horizontal).toString();
                // Tried repeatedly, since the columns may take their widths only after the tab has
                // come up.
                QTRY_VERIFY2(header->sectionSize(column) >=
                                 header->fontMetrics().horizontalAdvance(title) + 2 * headerMargin,
                             qPrintable(title));
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QString text = model->index(row, column).data().toString();
                    const QRect cell = table->visualRect(model->index(row, column));
                    QVERIFY2(cell.width() >=
                                 table->fontMetrics().horizontalAdvance(text) + 2 * margin,
                             qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(cell.width())));
                }
            }
        }
        // The summary's values within its view, not off its right edge.
        QTableView* summary = journal->runSummary();
        // Column 1 holds the values. If the summary were wider than its pane, they would be the
        // part cut off on the right.
        const QRect values = summary->visualRect(summary->model()->index(0, 1));
        QVERIFY2(values.left() >= 0 && values.right() < summary->viewport()->width(),
                 qPrintable(QStringLiteral("%1..%2 of %3")
                                .arg(values.left())
                                .arg(values.right())
                                .arg(summary->viewport()->width())));

        // A column the user drags narrower stays so when the figures next refresh.
        QHeaderView* header = journal->taskStatistics()->horizontalHeader();
        // The last pixel of the first section, where a press takes hold of its border instead of
        // the section. The position is that in the viewport, so it is right even if the table is
        // scrolled sideways.
        const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
        QTest::mouseMove(header->viewport(), QPoint(edge - 60, y));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge - 60, y));
        const int narrowed = header->sectionSize(0);
        // The drag went 60 pixels to the left. Half of that is enough to show that it worked, as a
        // few pixels may be lost before it takes hold.
        QVERIFY2(narrowed < edge - 30, qPrintable(QString::number(narrowed)));
        driver.activateMain();
        driver.step(2);
        // Leaving the tab and coming back after two more ticks has the figures shown anew, at a
        // moment when the widths might be worked out afresh.
        for (const int tab : {0, 1})
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(header->sectionSize(0), narrowed);
    }

    void namesShowAsTyped_data() {
        QTest::addColumn<QString>("name");
        // Shown as rich text, this name would turn bold and lose its tags.
        QTest::newRow("markup") << QStringLiteral("<b>Жирная</b> & co");
        // A byte-order mark at the start is easily lost, for one when text is decoded from UTF-8.
        QTest::newRow("leading byte-order mark") << QStringLiteral("\uFEFFОтчёт");
        // Half of a surrogate pair has no form in UTF-8, so a name taken through UTF-8 and back
        // would come out with a replacement character.
        QTest::newRow("lone surrogate") << (QStringLiteral("Я") + QChar(0xDE00));
    }

    // The reasons, their tooltips and the statistics read a name back exactly as the user
    // entered it.
    void namesShowAsTyped() {
        QFETCH(QString, name);
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        driver.type("numOpCount", QStringLiteral("1"));
        driver.type("numPriority", QStringLiteral("5"));
        // Pasted, because these characters cannot all be entered as key presses.
        driver.paste("txtName", name);
        driver.click("btnAddTask");
        driver.step();
        QCOMPARE(driver.reasonLines().at(1), timeText + QStringLiteral("Такт 1: выполняется «") +
                                                 name +
                                                 QStringLiteral("» — выбрана (приоритет 5)"));
        QTextDocument tip;
        // The tooltip is rich text. Laying it out as HTML and reading the plain text back shows
        // what a user sees, so a name put in without escaping would come out changed.
        tip.setHtml(
            driver.journal()->reasons()->model()->index(1, 0).data(Qt::ToolTipRole).toString());
        QVERIFY(tip.toPlainText().contains(QStringLiteral("«") + name + QStringLiteral("»")));
        QCOMPARE(driver.journal()->taskStatistics()->model()->index(0, 0).data().toString(), name);
    }

    // The comparison's strips saved on a full disk keep the file saved before, and say why.
    void comparisonExportOnAFullDiskKeepsTheOldFile() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 5);
        JournalWindow* journal = driver.openJournal();
        auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        QCOMPARE(tabs->currentWidget(), journal->comparison());
        const auto compare = [&] {
            // The spy is set up before the click and wait() runs the event loop, so the result may
            // arrive at any time up to ten seconds. It counts only a signal that comes during the
            // wait, not one sent within the click.
            QSignalSpy done(journal->comparison(), &ComparisonView::compared);
            QTest::mouseClick(
                journal->comparison()->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                Qt::LeftButton);
            QVERIFY(done.wait(10000));
        };
        compare();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("сравнение.png"));
        Dialogs dialogs;
        // The dialogs expected are named in the order in which they come up, and before the click,
        // since it returns only when they are closed.
        dialogs.expect(typePath(path));
        driver.clickTool("actionExportPng");
        QVERIFY(dialogs.allAnswered());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray old = saved.readAll();
        saved.close();
        QVERIFY(old.startsWith("\x89PNG"));

        // Another task changes the comparison, so that a second picture written by mistake would
        // differ from the first.
        driver.addTask(QStringLiteral("B"), 5, 9);
        compare();
        QString message;
        dialogs.expect(typePath(path));
        dialogs.expect(pressButton(QMessageBox::Yes, nullptr, false)); // replace it
        dialogs.expect(pressButton(QMessageBox::Ok, &message));
        {
            // The limit holds for this block alone and is lifted before the file is read back.
            // Sixteen bytes are far less than a picture takes, so writing has to stop partway.
            const FileSizeLimit limit(16);
            driver.clickTool("actionExportPng");
        }
        QVERIFY(dialogs.allAnswered());
        // The message has the file on its first line and the reason on the next, so everything
        // after the first line break is compared.
        QCOMPARE(message.section(QLatin1Char('\n'), 1), QStringLiteral("файл слишком велик"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), old);
        // The old file is the only one in the folder, so a temporary file that had been started is
        // gone too.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("сравнение.png")});
    }

    // Each export writes its file whole or keeps the old one and says why.
    void failedExportKeepsTheOldFile_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fault");
        const std::pair<const char*, const char*> exports[] = {
            {"actionSaveStatistics", "статистика.csv"},
            {"actionExportSvg", "журнал.svg"},
            {"actionExportPng", "журнал.png"}};
        // Three exports with four faults each make twelve rows, named after the file and the
        // fault.
        for (const auto& [action, name] : exports) {
            for (const char* fault :
                 {"disk full", "read-only folder", "nowhere to write", "a FIFO"})
                QTest::addRow("%s, %s", name, fault)
                    << QString::fromLatin1(action) << QString::fromUtf8(name)
                    << QString::fromLatin1(fault);
        }
    }

    void failedExportKeepsTheOldFile() {
        QFETCH(QString, action);
        QFETCH(QString, fileName);
        QFETCH(QString, fault);
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        driver.addTask(QStringLiteral("A"), 5, 5);
        driver.step(2);
        QTemporaryDir folder;
        QString path = folder.filePath(fileName);
        Dialogs dialogs;
        dialogs.expect(typePath(path));
        driver.clickTool(action.toLatin1().constData());
        QVERIFY(dialogs.allAnswered());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray old = saved.readAll();
        saved.close();
        // The limit used for the full disk is 16 bytes. A smaller file would fit within it, and
        // the export would succeed.
        QVERIFY(old.size() > 16);

        // The journal changes before the second export, so that keeping the old file and writing a
        // new one can be told apart.
        driver.addTask(QStringLiteral("B"), 5, 9);
        driver.step(3);
        QString message;
        // Optional, so that only the row for the full disk sets a limit and the test can end it at
        // a chosen point.
        std::optional<FileSizeLimit> limit;
        QString reason;
        if (fault == QLatin1String("disk full")) {
            limit.emplace(16);
            reason = QStringLiteral("файл слишком велик");
        } else if (fault == QLatin1String("read-only folder")) {
            // Given away first, so that the user without privileges owns the folder and the
            // owner's permissions apply to him. The superuser could write there whatever they say.
            QVERIFY(Unprivileged::giveAway(folder.path()));
            QVERIFY(QFile::setPermissions(folder.path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            reason = QStringLiteral("нет прав доступа");
        } else if (fault == QLatin1String("a FIFO")) {
            // Replaced by a plain file, it would be lost to whatever reads it.
            path = folder.filePath(QStringLiteral("канал"));
            // It lies beside the earlier file under another name. The listing at the end takes
            // plain files only and leaves a FIFO out, so it would show this name only if the
            // export had replaced it.
            QVERIFY(mkfifo(qPrintable(path), 0600) == 0);
            reason = QStringLiteral("это не обычный файл (канал или устройство)");
        } else {
            // Not even the superuser makes a file there.
            path = QStringLiteral("/proc/") + fileName;
            reason = QStringLiteral("нет такого файла или папки");
        }
        dialogs.expect(typePath(path));
        // The file dialog asks about replacing only for a name that exists. That is so for three
        // of the faults; nothing exists at the path under /proc, and an answer expected there
        // would be left over.
        if (QFileInfo::exists(path))
            dialogs.expect(pressButton(QMessageBox::Yes, nullptr, false)); // replace it
        dialogs.expect(pressButton(QMessageBox::Ok, &message));
        {
            // The rights are given up for the export alone and come back at the end of the block,
            // before the test works on the folder again.
            std::optional<Unprivileged> nobody;
            if (fault == QLatin1String("read-only folder"))
                nobody.emplace();
            driver.clickTool(action.toLatin1().constData());
        }
        // Lifted before anything else is written, as the limit would apply to the test program's
        // own files too.
        limit.reset();
        // The folder becomes writable again, without which the QTemporaryDir could not delete what
        // is in it. For the other faults this changes nothing that matters.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QVERIFY(dialogs.allAnswered());

        QVERIFY2(message.startsWith(QStringLiteral("Не удалось сохранить файл «") + path +
                                    QStringLiteral("».\n")),
                 qPrintable(message));
        QCOMPARE(message.section(QLatin1Char('\n'), 1), reason);
        // This is the file of the first export in every row, also where the second one was sent to
        // another path.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), old);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{fileName});
    }
};

// Makes the QApplication that the widgets need and runs the class. The include after it brings in
// the meta-object code, which is needed here because the class is declared in a source file and
// not in a header.
QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"
