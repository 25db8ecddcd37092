// SPDX-License-Identifier: GPL-3.0-or-later
// What the user does in the window, click by click: adding, interrupting, removing,
// starting and stopping, editing, and the simulation that follows tick by tick.

#include "form_driver.h"

#include <QScrollBar>
#include <functional>

using Script = std::function<void(FormDriver&)>;
// Makes the script type known to Qt's meta-type system, so that a test table can hold scripts in a
// column and QFETCH can take them out again. The macro has to stand at global scope, so it stays
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Script)

namespace {

// The time expected in rows that a tick has written. Rows are compared as exact strings, so the
// window's clock has to give this very value during the tests.
const QString at = QStringLiteral("09:05:07");
const QString running = QStringLiteral("Выполняется");
// Expected for a blocked task, whether it was interrupted with the button or blocked through the
// check box. A task that merely has its turn still to come is expected as ready.
const QString waiting = QStringLiteral("Ожидает");
const QString ready = QStringLiteral("Готов");

// Builds an expected grid row in column order. The default time suits rows after a tick, even for
// a task that has not run yet; rows compared before the first tick pass {} for an empty time cell.
QStringList row(const QString& name, int priority, const QString& status,
                const QString& time = at) {
    return {name, QString::number(priority), status, time};
}

// A (priority 100) has done its first action; B (priority 50) waits.
void runAWhileBWaits(FormDriver& ui) {
    // Leaves A with 9 of its 10 actions and B with all 10, the starting point for the cases that
    // change or remove the running task.
    ui.addTask("A", 10, 100);
    ui.addTask("B", 10, 50);
    ui.startWithManualTicks();
    ui.tick();
}

// Loads an entry into the editor, types into one of its fields and saves.
void saveEdit(FormDriver& ui, int position, const char* field, const QString& text) {
    // Selecting must come first, because it loads the entry into the editor and would overwrite
    // text typed earlier. The fields not typed into are then saved with the values just loaded.
    ui.selectEntry(position);
    ui.type(field, text);
    ui.click("btnSave");
}

} // namespace

// Each test builds its own FormDriver, so no tasks or field values pass from one to the next.
// QtTest pairs userActions() with userActions_data() by name and runs it once per row of that
// table.
class Form1HandlersTest : public QObject {
    Q_OBJECT

private slots:
    void typicalRun();
    void userActions_data();
    void userActions();
    void editorLoadsTheSelectedTask();
    void editorChangeIsLostWhenAnotherEntryIsSelected();
    void ticksKeepTheGridScrollAndCursor();
};

// Follows one task with the untouched defaults, 100 actions at priority 100, through its whole
// life: 100 ticks of work, one tick to leave the list and one more to clear the progress fields.
void Form1HandlersTest::typicalRun() {
    FormDriver ui;
    FormDriver::typeText(ui.edit("txtName"), QStringLiteral("Отчёт"));
    ui.click("btnAddTask");
    QCOMPARE(ui.listTexts(), QStringList{"Отчёт"});
    QCOMPARE(ui.tableRows(), QList<QStringList>{row("Отчёт", 100, ready, {})});
    QVERIFY(ui.edit("txtName")->text().isEmpty());

    ui.startWithManualTicks();
    QVERIFY(ui.ticker()->isActive());
    // The first tick both picks the task and does an action, so 99 remain, not 100.
    ui.tick();
    QCOMPARE(ui.shown(), (QStringList{"Отчёт", "100", "99"}));
    QCOMPARE(ui.tableRows(), QList<QStringList>{row("Отчёт", 100, running)});

    // 99 - 98 = 1, which stops just short of the end so that the last action can be checked on its
    // own.
    ui.tick(98);
    QCOMPARE(ui.shown(), (QStringList{"Отчёт", "100", "1"}));
    ui.tick();
    QCOMPARE(ui.shown(), (QStringList{"Отчёт", "100", "0"}));
    // With 0 actions left the task is still listed; its removal takes a tick of its own.
    QCOMPARE(ui.listTexts(), QStringList{"Отчёт"});

    ui.tick();
    QCOMPARE(ui.listTexts(), QStringList{});
    // The one row left is the heading row, which the table model counts too.
    QCOMPARE(ui.table()->rowCount(), 1);
    QCOMPARE(ui.shown(), (QStringList{"Отчёт", "100", "0"}));

    ui.tick();
    QCOMPARE(ui.shown(), (QStringList{"", "0", "0"}));
}

// The script acts on a fresh window, and the other three columns give the list texts, grid rows
// and progress fields expected afterwards. List and grid are stated apart because they may differ:
// ticks rewrite the grid's rows, while a removal shortens the list at once.
void Form1HandlersTest::userActions_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("an empty name adds nothing") << Script([](FormDriver& ui) {
        ui.type("numOpCount", "7");
        ui.type("txtName", "");
        ui.click("btnAddTask");
        // The refused click must leave the other input as it was.
        QCOMPARE(ui.field("numOpCount")->text(), QStringLiteral("7"));
    }) << QStringList{} << QList<QStringList>{} << QStringList{"", "0", "0"};

    QTest::newRow("two tasks wait for the first tick")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 100, 100);
               ui.addTask("B", 100, 100);
               QVERIFY(ui.edit("txtName")->text().isEmpty());
           })
        << QStringList{"A", "B"}
        << QList<QStringList>{row("A", 100, ready, {}), row("B", 100, ready, {})}
        << QStringList{"", "0", "0"};

    // The empty field counts as 0 actions. Such a task is picked and removed within the same tick,
    // unlike one that has worked, which leaves a tick after its last action.
    QTest::newRow("an emptied action count gives a task that leaves at once")
        << Script([](FormDriver& ui) {
               ui.type("numOpCount", "");
               ui.type("txtName", "A");
               ui.click("btnAddTask");
               ui.startWithManualTicks();
               ui.tick();
           })
        << QStringList{} << QList<QStringList>{} << QStringList{"A", "100", "0"};

    QTest::newRow("a field is clamped when the focus moves to the button")
        << Script([](FormDriver& ui) {
               ui.type("txtName", "A");
               ui.type("numPriority", "5000");
               ui.click("btnAddTask");
               QCOMPARE(ui.field("numPriority")->text(), QStringLiteral("1000"));
           })
        << QStringList{"A"} << QList<QStringList>{row("A", 1000, ready, {})}
        << QStringList{"", "0", "0"};

    QTest::newRow("interrupting before any start does nothing") << Script([](FormDriver& ui) {
        ui.addTask("A", 10, 5);
        ui.click("btnPauseTask");
        ui.startWithManualTicks();
        ui.tick();
    }) << QStringList{"A"} << QList<QStringList>{row("A", 5, running)}
                                                                << QStringList{"A", "5", "9"};

    // The tick after the interruption only ends A's turn, so A still shows 9. The tick after that
    // picks B and does its first action, 10 - 1 = 9.
    QTest::newRow("interrupting the running task lets the next one run")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 10, 5);
               ui.addTask("B", 10, 3);
               ui.startWithManualTicks();
               ui.tick();
               ui.click("btnPauseTask");
               ui.tick();
               QCOMPARE(ui.shown(), (QStringList{"A", "5", "9"}));
               ui.tick();
           })
        << QStringList{"A", "B"} << QList<QStringList>{row("A", 5, waiting), row("B", 3, running)}
        << QStringList{"B", "3", "9"};

    // The grid drops from three rows to two without moving any text, so its second row still reads
    // B although the list already has C there.
    QTest::newRow("removing the second of three keeps the rows until the next tick")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 10, 5);
               ui.addTask("B", 10, 5);
               ui.addTask("C", 10, 5);
               ui.selectEntry(1);
               ui.click("btnStopTask");
           })
        << QStringList{"A", "C"}
        << QList<QStringList>{row("A", 5, ready, {}), row("B", 5, ready, {})}
        << QStringList{"", "0", "0"};

    QTest::newRow("the next tick after a removal rewrites the rows") << Script([](FormDriver& ui) {
        ui.addTask("A", 10, 5);
        ui.addTask("B", 10, 5);
        ui.addTask("C", 10, 5);
        ui.selectEntry(1);
        ui.click("btnStopTask");
        ui.startWithManualTicks();
        ui.tick();
    }) << QStringList{"A", "C"} << QList<QStringList>{row("A", 5, running), row("C", 5, ready)}
                                                                     << QStringList{"A", "5", "9"};

    QTest::newRow("removing without a selection removes nothing") << Script([](FormDriver& ui) {
        ui.addTask("A", 10, 5);
        ui.click("btnStopTask");
    }) << QStringList{"A"} << QList<QStringList>{row("A", 5, ready, {})}
                                                                  << QStringList{"", "0", "0"};

    // Two ticks take the count from 5 to 3. Saving 10 changes the task but not the running count,
    // which still shows 3; the restart reads the task again, so the next tick gives 10 - 1 = 9 and
    // not 2.
    QTest::newRow("a restart selects afresh and reloads the count from the task")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 5, 5);
               ui.startWithManualTicks();
               ui.tick(2);
               ui.click("btnStop");
               QVERIFY(!ui.ticker()->isActive());
               ui.selectEntry(0);
               ui.type("numWorkEdit", "10");
               ui.click("btnSave");
               QCOMPARE(ui.shown(), (QStringList{"A", "5", "3"}));
               ui.click("btnname");
               ui.tick();
           })
        << QStringList{"A"} << QList<QStringList>{row("A", 5, running)}
        << QStringList{"A", "5", "9"};

    // Priority 9 would let A win over B, so B running shows that the block was stored along with
    // the priority despite the empty name.
    QTest::newRow("saving with an empty name keeps the name and stores the rest")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 10, 5);
               ui.addTask("B", 10, 3);
               ui.selectEntry(0);
               ui.type("txtNameEdit", "");
               ui.type("numPriorityEdit", "9");
               QTest::mouseClick(ui.child<QCheckBox>("chkBlock"), Qt::LeftButton);
               ui.click("btnSave");
               ui.startWithManualTicks();
               ui.tick();
           })
        << QStringList{"A", "B"} << QList<QStringList>{row("A", 9, waiting), row("B", 3, running)}
        << QStringList{"B", "3", "9"};

    QTest::newRow("a renamed task keeps its entry text and its own row")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 10, 5);
               ui.addTask("B", 10, 3);
               ui.selectEntry(0);
               ui.type("txtNameEdit", "Z");
               ui.click("btnSave");
               // Going to the other entry and back reloads the editor, so the name checked next
               // comes from the task and not from the text typed before.
               ui.selectEntry(1);
               ui.selectEntry(0);
               QCOMPARE(ui.edit("txtNameEdit")->text(), QStringLiteral("Z"));
               ui.startWithManualTicks();
               ui.tick();
           })
        << QStringList{"A", "B"} << QList<QStringList>{row("Z", 5, running), row("B", 3, ready)}
        << QStringList{"Z", "5", "9"};

    QTest::newRow("saving without a selection changes nothing") << Script([](FormDriver& ui) {
        ui.addTask("A", 10, 5);
        ui.type("txtNameEdit", "Z");
        ui.type("numPriorityEdit", "900");
        ui.click("btnSave");
        ui.startWithManualTicks();
        ui.tick();
    }) << QStringList{"A"} << QList<QStringList>{row("A", 5, running)}
                                                                << QStringList{"A", "5", "9"};

    // The switch costs no extra tick: B is picked and does its first action in the same one,
    // leaving 9.
    QTest::newRow("a waiting task raised above the running one takes over")
        << Script([](FormDriver& ui) {
               runAWhileBWaits(ui);
               saveEdit(ui, 1, "numPriorityEdit", "200");
               ui.tick();
           })
        << QStringList{"A", "B"} << QList<QStringList>{row("A", 100, ready), row("B", 200, running)}
        << QStringList{"B", "200", "9"};

    // With no other task to run, A leaves without another action, and the fields keep the values
    // of its last one: priority 100 and 9 left. The next case shows that A stays listed when
    // another task can take over.
    QTest::newRow("priority 0 saved for the running task ends it at the next tick")
        << Script([](FormDriver& ui) {
               ui.addTask("A", 10, 100);
               ui.startWithManualTicks();
               ui.tick();
               saveEdit(ui, 0, "numPriorityEdit", "0");
               ui.tick();
           })
        << QStringList{} << QList<QStringList>{} << QStringList{"A", "100", "9"};

    QTest::newRow("priority 0 saved for the running task lets any other task preempt it")
        << Script([](FormDriver& ui) {
               runAWhileBWaits(ui);
               saveEdit(ui, 0, "numPriorityEdit", "0");
               ui.tick();
           })
        << QStringList{"A", "B"} << QList<QStringList>{row("A", 0, ready), row("B", 50, running)}
        << QStringList{"B", "50", "9"};

    // A leaves the list, but the shortened grid keeps A's old text in its one remaining row, and
    // the fields still show 9 instead of the saved 0. B has not started yet.
    QTest::newRow("0 actions saved for the running task make it leave as finished")
        << Script([](FormDriver& ui) {
               runAWhileBWaits(ui);
               saveEdit(ui, 0, "numWorkEdit", "0");
               ui.tick();
           })
        << QStringList{"B"} << QList<QStringList>{row("A", 100, running)}
        << QStringList{"A", "100", "9"};

    // Removal takes A off the list at once, yet its turn lasts until the next tick, which does no
    // action and leaves A's 9 on show. B starts one tick later.
    QTest::newRow("removing the running task ends its turn without an action")
        << Script([](FormDriver& ui) {
               runAWhileBWaits(ui);
               ui.selectEntry(0);
               ui.click("btnStopTask");
               ui.tick();
               QCOMPARE(ui.shown(), (QStringList{"A", "100", "9"}));
               ui.tick();
           })
        << QStringList{"B"} << QList<QStringList>{row("B", 50, running)}
        << QStringList{"B", "50", "9"};
}

void Form1HandlersTest::userActions() {
    QFETCH(Script, script);
    QFETCH(QStringList, list);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, shown);
    FormDriver ui;
    script(ui);
    // A failed check inside a script returns from the lambda only. Without this test the
    // comparisons below would go on with a half-finished scenario.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ui.listTexts(), list);
    QCOMPARE(ui.tableRows(), rows);
    QCOMPARE(ui.shown(), shown);
}

void Form1HandlersTest::editorLoadsTheSelectedTask() {
    FormDriver ui;
    ui.addTask("Сводка", 250, 7);
    ui.addTask("B", 1, 1);
    ui.selectEntry(0);
    QCOMPARE(ui.editor(), (QStringList{"Сводка", "7", "250", "unchecked"}));

    ui.startWithManualTicks();
    ui.tick();
    ui.click("btnPauseTask");
    ui.tick();
    // Reselecting loads the task's present state: 250 - 1 = 249, since the tick after the
    // interruption did no action, and the box checked because the task is now blocked.
    ui.selectEntry(1);
    ui.selectEntry(0);
    QCOMPARE(ui.editor(), (QStringList{"Сводка", "7", "249", "checked"}));
}

void Form1HandlersTest::editorChangeIsLostWhenAnotherEntryIsSelected() {
    FormDriver ui;
    ui.addTask("A", 10, 100);
    ui.addTask("B", 20, 50);
    ui.selectEntry(0);
    ui.type("numPriorityEdit", "3");
    ui.type("txtNameEdit", "X");
    ui.selectEntry(1);
    QCOMPARE(ui.editor(), (QStringList{"B", "50", "20", "unchecked"}));
    // Saves B with the values just loaded for it. Had the typed X or 3 survived the change of
    // selection, it would turn up in one of the rows compared below.
    ui.click("btnSave");
    ui.startWithManualTicks();
    ui.tick();
    QCOMPARE(ui.tableRows(), (QList<QStringList>{row("A", 100, running), row("B", 50, ready)}));
}

void Form1HandlersTest::ticksKeepTheGridScrollAndCursor() {
    FormDriver ui;
    // Enough rows to overflow the grid, with priorities cycling through 1, 2 and 3.
    for (int i = 0; i < 30; ++i)
        ui.addTask(QStringLiteral("T%1").arg(i), 100, 1 + i % 3);
    auto* grid = ui.child<StringGrid>("StringGrid1");
    grid->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    const QModelIndex cursor = grid->currentIndex();
    const int scrolled = grid->verticalScrollBar()->value();
    // Guards the test itself: at scroll position 0, the final comparison would pass even if ticks
    // reset the grid to the top.
    QVERIFY(scrolled > 0);

    ui.startWithManualTicks();
    grid->setFocus();
    ui.tick(3);
    QCOMPARE(grid->currentIndex(), cursor);
    QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
}

QTEST_MAIN(Form1HandlersTest)
#include "form1_handlers_test.moc"
