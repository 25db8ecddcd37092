// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison view through its widgets: «Сравнить» runs the main window's tasks under the
// checked policies, strips and table agree with the core's comparison, the choice of
// policies and tick model takes effect at the next «Сравнить», and the running simulation is
// never touched.

#include "address_space_limit.h"
#include "core/policies/policy_list.h"
#include "core/policies/policy_names.h"
#include "journal_driver.h"
#include "ui/comparison/comparison_strips.h"
#include "ui/comparison/comparison_view.h"
#include "ui/comparison/task_labels.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/journal/timeline_painter.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

namespace {

QString tableText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class ComparisonViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { JournalDriver::useTemporarySettings(); }

    void init() {
        driver_ = std::make_unique<FormDriver>();
        const TForm1* form = driver_->form.get();
        view_ = std::make_unique<ComparisonView>(
            [form] { return form->exerciseActions().currentExercise(); });
        view_->resize(900, 400);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }

    void cleanup() {
        view_.reset();
        driver_.reset();
    }

    // Every policy's strip holds what the core's comparison ran, tick by tick, and the table
    // its figures; the main window's run does not move.
    void comparesTheWindowsTasksUnderEveryPolicy() {
        driver_->addTask(QStringLiteral("Фон"), 4, 100);
        driver_->addTask(QStringLiteral("Сеть"), 2, 500);
        driver_->startWithManualTicks();
        driver_->tick();
        const std::uint64_t ticksBefore = driver_->form->scheduler().tickCount();
        const int remainingBefore = driver_->form->scheduler().shownRemaining();

        compare();

        const Exercise exercise = driver_->form->exerciseActions().currentExercise();
        const Comparison expected =
            comparePolicies(exercise, comparedPolicies(), {TickModel::Program, {}});
        const QTableWidget& table = this->table();
        QCOMPARE(table.rowCount(), int(expected.outcomes.size()));
        QCOMPARE(table.horizontalHeaderItem(6)->text(), QStringLiteral("Фон"));
        QCOMPARE(table.horizontalHeaderItem(7)->text(), QStringLiteral("Сеть"));
        const ComparisonStrips& strips = view_->strips();
        QCOMPARE(strips.stripCount(), int(expected.outcomes.size()));
        for (int row = 0; row < table.rowCount(); ++row) {
            const PolicyOutcome& outcome = expected.outcomes[std::size_t(row)];
            QCOMPARE(tableText(table, row, 0), QString::fromStdString(outcome.policy));
            QCOMPARE(tableText(table, row, 5), QString::number(outcome.lastTick));
            QCOMPARE(strips.policyOf(row), QString::fromStdString(outcome.policy));
            for (std::uint64_t tick = 1; tick <= outcome.ranByTick.size(); ++tick)
                QCOMPARE(strips.ranAt(row, tick), outcome.ranByTick[tick - 1]);
        }
        // The window's own tick ran Сеть (500) once. Under the program's rule Сеть then does
        // its last action at tick 1 and is removed at 2; Фон runs 3-6 and is removed at 7,
        // having waited ticks 1-2.
        QCOMPARE(tableText(table, 0, 0), QStringLiteral("priority"));
        QCOMPARE(tableText(table, 0, 6), QStringLiteral("7"));
        QCOMPARE(tableText(table, 0, 7), QStringLiteral("2"));
        QCOMPARE(tableText(table, 0, 1), QStringLiteral("1.00"));
        // A screen reader is told what the strips show, for which policies, over how long.
        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(const_cast<ComparisonStrips*>(&strips));
        QVERIFY(reader);
        const QString description = reader->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("простой")) &&
                     description.contains(QString::fromStdString(expected.outcomes[0].policy)) &&
                     description.contains(QStringLiteral("Тактов: %1").arg(strips.tickCount())),
                 qPrintable(description));

        QCOMPARE(driver_->form->scheduler().tickCount(), ticksBefore);
        QCOMPARE(driver_->form->scheduler().shownRemaining(), remainingBefore);
        QCOMPARE(driver_->form->scheduler().taskList().count(), 2);
    }

    // The check boxes and the tasks are read at «Сравнить»: a second press shows the new
    // choice and the new tasks.
    void comparesAgainWithTheNewChoiceAndTasks() {
        driver_->addTask(QStringLiteral("A"), 3, 100);
        compare();
        QCOMPARE(table().rowCount(), int(comparedPolicies().size()));

        for (const char* name : {"chkPolicy_priority", "chkPolicy_priority-np", "chkPolicy_sjf",
                                 "chkPolicy_srtf", "chkPolicy_rr:2", "chkPolicy_rr:4",
                                 "chkPolicy_aging:5", "chkPolicy_stride", "chkPolicy_mlfq:1,2,4"})
            QTest::mouseClick(child<QCheckBox>(name), Qt::LeftButton);
        driver_->addTask(QStringLiteral("B"), 1, 900);
        compare();
        QCOMPARE(table().rowCount(), 2);
        QCOMPARE(tableText(table(), 0, 0), QStringLiteral("fcfs"));
        QCOMPARE(tableText(table(), 1, 0), QStringLiteral("rr:1"));
        QCOMPARE(table().columnCount(), 6 + 2);
        // fcfs: A 1-3, removed at 4; B 5, removed at 6. rr:1: A, B, A, A.
        QCOMPARE(tableText(table(), 0, 6), QStringLiteral("4"));
        QCOMPARE(tableText(table(), 0, 7), QStringLiteral("6"));
        QCOMPARE(tableText(table(), 1, 6), QStringLiteral("6"));
        QCOMPARE(tableText(table(), 1, 7), QStringLiteral("3"));
    }

    // The field takes any list with parameters, checks it as typed with the command line's
    // words, and the boxes follow it both ways.
    void comparesAnyListTyped() {
        driver_->addTask(QStringLiteral("A"), 3, 100);
        driver_->addTask(QStringLiteral("B"), 1, 900);
        auto* field = child<QLineEdit>("txtPolicies");
        auto* error = child<QLabel>("lbPolicyError");
        auto* run = child<QPushButton>("btnCompare");
        QStringList usual;
        for (const std::string& name : comparedPolicies())
            usual << QString::fromStdString(name);
        QCOMPARE(field->text(), usual.join(QStringLiteral(", ")));
        QVERIFY(child<QCheckBox>("chkPolicy_stride")->isChecked());

        FormDriver::retype(field, QStringLiteral("rr:3, aging:7 ,lottery:42"));
        QVERIFY(error->isHidden());
        QVERIFY(run->isEnabled());
        for (QCheckBox* box : view_->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->text()));
        QSignalSpy done(view_.get(), &ComparisonView::compared);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(done.wait(10000));
        QCOMPARE(table().rowCount(), 3);
        QCOMPARE(tableText(table(), 0, 0), QStringLiteral("rr:3"));
        QCOMPARE(tableText(table(), 1, 0), QStringLiteral("aging:7"));
        QCOMPARE(tableText(table(), 2, 0), QStringLiteral("lottery:42"));

        // A box adds its name at the end, and takes every copy of it out.
        QTest::mouseClick(child<QCheckBox>("chkPolicy_fcfs"), Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("rr:3, aging:7, lottery:42, fcfs"));
        FormDriver::typeText(field, QStringLiteral(", fcfs"));
        QTest::mouseClick(child<QCheckBox>("chkPolicy_fcfs"), Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("rr:3, aging:7, lottery:42"));

        // Wrong as typed: the parser's own message, as plain text, and nothing to run; the
        // boxes wait for a right list.
        FormDriver::typeText(field, QStringLiteral(", rr:0, <b>x</b>"));
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(),
                 QString::fromStdString(parsePolicyList("rr:3, aging:7, lottery:42, rr:0").error));
        QVERIFY(error->text().startsWith(QStringLiteral("нет политики «rr:0»")));
        QCOMPARE(error->textFormat(), Qt::PlainText);
        QVERIFY(!run->isEnabled());
        QVERIFY(!child<QCheckBox>("chkPolicy_fcfs")->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        QTest::qWait(0);
        QCOMPARE(done.count(), 1);
        FormDriver::retype(field, QStringLiteral("fcfs, <b>x</b>"));
        QVERIFY(error->text().startsWith(QStringLiteral("нет политики «<b>x</b>»")));
        FormDriver::retype(field, QStringLiteral("fcfs,"));
        QVERIFY(error->text().startsWith(QStringLiteral("пустое имя политики")));

        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(error->isHidden());
        QVERIFY(run->isEnabled());
        QVERIFY(child<QCheckBox>("chkPolicy_fcfs")->isChecked());
        QTest::mouseClick(run, Qt::LeftButton);
        QVERIFY(done.wait(10000));
        QCOMPARE(table().rowCount(), 1);
        QCOMPARE(tableText(table(), 0, 0), QStringLiteral("fcfs"));

        // A feedback queue's own commas stay in its name, its box finds it among them, and a
        // wrong parameter of it gets the command line's words.
        FormDriver::retype(field, QStringLiteral("mlfq:2, 4/boost=9, stride"));
        QVERIFY(error->isHidden());
        QTest::mouseClick(child<QCheckBox>("chkPolicy_mlfq:1,2,4"), Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("mlfq:2,4/boost=9, stride, mlfq:1,2,4"));
        QVERIFY(child<QCheckBox>("chkPolicy_mlfq:1,2,4")->isChecked());
        QTest::mouseClick(child<QCheckBox>("chkPolicy_mlfq:1,2,4"), Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("mlfq:2,4/boost=9, stride"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(done.wait(10000));
        QCOMPARE(table().rowCount(), 2);
        QCOMPARE(tableText(table(), 0, 0), QStringLiteral("mlfq:2,4/boost=9"));
        QCOMPARE(tableText(table(), 1, 0), QStringLiteral("stride"));
        FormDriver::typeText(field, QStringLiteral(", mlfq:1/allot=0"));
        QCOMPARE(error->text(),
                 QString::fromStdString(parsePolicyList("stride, mlfq:1/allot=0").error));
        QVERIFY(error->text().startsWith(QStringLiteral("нет политики «mlfq:1/allot=0»")));
        QVERIFY(!run->isEnabled());
    }

    // A click or the keys choose a tick across the strips; a screen reader hears what ran
    // at it under each policy, and the choice is drawn in the palette's highlight.
    void choosesATickByClickAndKeys() {
        driver_->addTask(QStringLiteral("A"), 3, 100);
        driver_->addTask(QStringLiteral("B"), 1, 900);
        FormDriver::retype(child<QLineEdit>("txtPolicies"), QStringLiteral("fcfs, rr:1"));
        compare();
        ComparisonStrips& strips = view_->strips();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&strips);
        const auto description = [reader] {
            return reader->text(QAccessible::Description);
        };
        const QString whole = description();
        QCOMPARE(strips.selectedTick(), std::uint64_t(0));

        // fcfs: A 1-3, its removal at 4, B 5; rr:1: A, B, A, A.
        QTest::mouseClick(&strips, Qt::LeftButton, {}, strips.cellRect(1, 2).center());
        QCOMPARE(strips.selectedTick(), std::uint64_t(2));
        QCOMPARE(description(), QStringLiteral("Такт 2: fcfs — «A»; rr:1 — «B»"));
        QTest::keyClick(&strips, Qt::Key_Right);
        QTest::keyClick(&strips, Qt::Key_Right);
        QCOMPARE(description(), QStringLiteral("Такт 4: fcfs — простой; rr:1 — «A»"));
        QTest::keyClick(&strips, Qt::Key_End);
        QCOMPARE(strips.selectedTick(), strips.tickCount());
        QTest::keyClick(&strips, Qt::Key_Right);
        QCOMPARE(strips.selectedTick(), strips.tickCount());
        QTest::keyClick(&strips, Qt::Key_Home);
        QTest::keyClick(&strips, Qt::Key_Left);
        QCOMPARE(strips.selectedTick(), std::uint64_t(1));

        // The chosen tick's number in the highlight's colours, whatever the palette.
        QPalette dark = strips.palette();
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0xA6));
        dark.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0x00));
        strips.setPalette(dark);
        const QImage picture = strips.grab().toImage();
        const QRect cell = strips.cellRect(0, 1);
        QCOMPARE(picture.pixelColor(cell.left() + 1, cell.top() - 2), QColor(0x12, 0x34, 0xA6));

        // A new comparison chooses nothing yet.
        compare();
        QCOMPARE(strips.selectedTick(), std::uint64_t(0));
        QCOMPARE(description(), whole);
    }

    // Keys bring the chosen tick into view along a run longer than the area.
    void chosenTickScrollsIntoView() {
        driver_->addTask(QStringLiteral("A"), 400, 100);
        compare();
        ComparisonStrips& strips = view_->strips();
        strips.setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&strips, Qt::Key_Plus, Qt::ControlModifier);
        auto* area = child<QScrollArea>("scrollStrips");
        QTest::keyClick(&strips, Qt::Key_End);
        const QRect cell = strips.cellRect(0, strips.selectedTick());
        const QPoint shown = strips.mapTo(area->viewport(), cell.center());
        QVERIFY2(
            area->viewport()->rect().contains(shown),
            qPrintable(QStringLiteral("%1 in %2").arg(shown.x()).arg(area->viewport()->width())));
        QTest::keyClick(&strips, Qt::Key_Home);
        QCOMPARE(area->horizontalScrollBar()->value(), 0);
    }

    // The textbook's ticks: 100, 200 and 300 actions first come first served give an average
    // turnaround of 333.33 and response of 133.33.
    void countsByTheTextbookWhenAsked() {
        driver_->addTask(QStringLiteral("A"), 100, 100);
        driver_->addTask(QStringLiteral("B"), 200, 100);
        driver_->addTask(QStringLiteral("C"), 300, 100);
        auto* model = child<QComboBox>("cmbTickModel");
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down);
        QCOMPARE(model->currentText(), QStringLiteral("Такты учебника"));
        compare();
        const int fcfs = 2;
        QCOMPARE(tableText(table(), fcfs, 0), QStringLiteral("fcfs"));
        QCOMPARE(tableText(table(), fcfs, 2), QStringLiteral("333.33"));
        QCOMPARE(tableText(table(), fcfs, 3), QStringLiteral("133.33"));
        QCOMPARE(table().horizontalHeaderItem(5)->text(), QStringLiteral("Длительность"));
        QCOMPARE(tableText(table(), fcfs, 5), QStringLiteral("600"));
    }

    // A comparison that takes longer than the delay shows its progress, and hides it once
    // done; the window handles events between the policies.
    void showsProgressWhileItTakesLong() {
        Exercise many;
        for (int i = 0; i < 300; ++i) {
            // Appended piece by piece: GCC 12 at -O3 takes "t" + std::to_string(i) for an
            // overlapping copy.
            std::string name = "t";
            name += std::to_string(i);
            many.tasks.push_back({std::move(name), 30, std::int16_t(1 + i % 7), false});
        }
        ComparisonView view([&] { return many; });
        view.setProgressDelay(0);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* progress = view.findChild<QProgressBar*>(QStringLiteral("progressComparison"));
        QVERIFY(progress);
        bool progressShown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] { progressShown |= progress->isVisible(); });
        watch.start(0);
        QSignalSpy done(&view, &ComparisonView::compared);
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("btnCompare")),
                          Qt::LeftButton);
        QVERIFY(done.wait(60000));
        QVERIFY(progressShown);
        QVERIFY(!progress->isVisible());
        QCOMPARE(view.comparison().outcomes.size(), comparedPolicies().size());
    }

    // A comparison that needs more memory than there is is given up with a word, and the
    // comparison shown before stays.
    void comparisonOutOfMemoryKeepsTheOneShown() {
        if (sanitizerReservesAddressSpace)
            QSKIP("a sanitizer reserves more address space than the limit leaves");
        driver_->addTask(QStringLiteral("Фон"), 4, 100);
        compare();
        const QString shown = tableText(table(), 0, 0);
        const int rows = table().rowCount();
        QVERIFY(rows > 0);

        // Millions of ticks under every policy: far more than the memory left.
        for (int i = 0; i < 40; ++i)
            driver_->addTask(QStringLiteral("Долгая %1").arg(i), 1000000, 1 + i % 7);
        auto* summary = child<QLabel>("lbComparison");
        {
            const AddressSpaceLimit limit(64 * 1024 * 1024);
            QTest::mouseClick(child<QPushButton>("btnCompare"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!summary->text().isEmpty(), 30000);
        }
        QCOMPARE(summary->text(), QStringLiteral("Не хватило памяти: сравнение не выполнено."));
        QCOMPARE(table().rowCount(), rows);
        QCOMPARE(tableText(table(), 0, 0), shown);
        QCOMPARE(driver_->form->scheduler().taskList().count(), 41);
    }

    // In the journal window, the «Сравнение» tab compares the window's tasks, or the loaded
    // exercise from its start with its events, while the run itself goes on untouched.
    void journalComparesTheTasksOrTheWholeExercise() {
        view_.reset();
        driver_.reset();
        JournalDriver journal;
        Exercise exercise;
        exercise.tasks = {{"A", 3, 100, false}};
        exercise.events = {{2, EventAction::Add, {"B", 1, 900, false}, {}}};
        journal.form->loadExercise(exercise);
        journal.step(2);
        JournalWindow* window = journal.openJournal();
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        QVERIFY(tabs);
        const int tab = 2;
        QCOMPARE(tabs->tabText(tab), QStringLiteral("Сравнение"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        ComparisonView* view = window->comparison();
        auto* table = view->findChild<QTableWidget*>(QStringLiteral("tblComparison"));
        const auto compareNow = [&] {
            QSignalSpy done(view, &ComparisonView::compared);
            QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                              Qt::LeftButton);
            QVERIFY(done.wait(10000));
        };

        // With an exercise loaded, the comparison opens on it: A from its 3 actions, B
        // arriving before tick 2. fcfs: A 1-3, removed at 4; B 5, removed at 6.
        auto* what = view->findChild<QComboBox*>(QStringLiteral("cmbComparedTasks"));
        QCOMPARE(what->currentIndex(), 1);
        compareNow();
        QCOMPARE(tableText(*table, 2, 0), QStringLiteral("fcfs"));
        QCOMPARE(table->columnCount(), 6 + 2);
        QCOMPARE(tableText(*table, 2, 6), QStringLiteral("4"));
        QCOMPARE(tableText(*table, 2, 7), QStringLiteral("6"));

        // Now: A has 2 actions left after tick 1, and B (900) did its only action at tick 2
        // but is still listed. fcfs: A 1-2, removed at 3; B, with none left, removed at the
        // tick that chooses it, 4.
        what->setFocus();
        QTest::keyClick(what, Qt::Key_Up);
        compareNow();
        QCOMPARE(tableText(*table, 2, 6), QStringLiteral("3"));
        QCOMPARE(tableText(*table, 2, 7), QStringLiteral("4"));

        QCOMPARE(journal.form->scheduler().tickCount(), 2u);
        QCOMPARE(journal.form->scheduler().taskList().count(), 2);
    }

    // An exercise with I/O compared in the journal's tab: a tick the processor idled for I/O
    // has the timeline's I/O colour across the middle of its grey cell, the legend, the
    // tooltip and a screen reader say so, and the table gains the I/O figures before the
    // tasks. Disk (5) is away 2 ticks after each of its first two actions; under priority
    // its turn ends without an action at ticks 2 and 5, under fcfs the processor waits out
    // its I/O at 9-10 and 12-13 once Calc is gone.
    void showsTicksIdleForIoInTheStripsAndTheTable() {
        view_.reset();
        driver_.reset();
        JournalDriver journal;
        ExerciseTask disk{"Disk", 3, 5, false};
        disk.io = {1, 2};
        Exercise exercise;
        exercise.tasks = {{"Calc", 6, 1, false}, disk};
        journal.form->loadExercise(exercise);
        JournalWindow* window = journal.openJournal();
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        ComparisonView* view = window->comparison();
        FormDriver::retype(view->findChild<QLineEdit*>(QStringLiteral("txtPolicies")),
                           QStringLiteral("priority, fcfs"));
        QSignalSpy done(view, &ComparisonView::compared);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                          Qt::LeftButton);
        QVERIFY(done.wait(10000));

        auto* table = view->findChild<QTableWidget*>(QStringLiteral("tblComparison"));
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("I/O, тактов"));
        QCOMPARE(table->horizontalHeaderItem(7)->text(), QStringLiteral("Простоев из-за I/O"));
        QCOMPARE(table->horizontalHeaderItem(8)->text(), QStringLiteral("Calc"));
        QCOMPARE(tableText(*table, 0, 6), QStringLiteral("4"));
        QCOMPARE(tableText(*table, 0, 7), QStringLiteral("2"));
        QCOMPARE(tableText(*table, 1, 7), QStringLiteral("4"));
        QCOMPARE(tableText(*table, 1, 8), QStringLiteral("7"));

        ComparisonStrips& strips = view->strips();
        const QImage picture = strips.grab().toImage();
        const auto at = [&](int strip, std::uint64_t tick, bool middle) {
            const QRect cell = strips.cellRect(strip, tick);
            return picture.pixelColor(middle ? cell.center() : cell.topLeft() + QPoint(1, 1));
        };
        const QColor io = timeline::stateColour(TaskState::InIo);
        const QColor idle = idleColour(strips.palette());
        for (const auto& [strip, tick] : {std::pair{0, 2}, {0, 5}, {1, 9}, {1, 13}}) {
            QCOMPARE(at(strip, tick, true), io);
            QCOMPARE(at(strip, tick, false), idle);
        }
        // The tick that removes Calc under fcfs idles plainly; a tick Disk ran is its colour
        // all through, though a task's colour may be the I/O colour.
        QCOMPARE(at(1, 7, true), idle);
        QCOMPARE(at(0, 1, true), taskColour(1));
        QCOMPARE(at(0, 1, false), taskColour(1));
        QCOMPARE(strips.legendKeys(),
                 QStringList({QStringLiteral("простой"), QStringLiteral("простой: ввод-вывод")}));

        QTest::mouseClick(&strips, Qt::LeftButton, {}, strips.cellRect(1, 9).center());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&strips);
        QCOMPARE(reader->text(QAccessible::Description),
                 QStringLiteral("Такт 9: priority — «Calc»; fcfs — простой: ввод-вывод"));
        const QPoint point = strips.cellRect(1, 9).center();
        QHelpEvent help(QEvent::ToolTip, point, strips.mapToGlobal(point));
        QApplication::sendEvent(&strips, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument tip;
        tip.setHtml(QToolTip::text());
        QCOMPARE(tip.toPlainText(),
                 QStringLiteral("Такт 9, fcfs: без действия: задачи на вводе-выводе"));
        QToolTip::hideText();
    }

    // An interrupt's idle tick has the timeline's blocked colour across it, apart from I/O's;
    // a comparison without I/O has no I/O column and no I/O entry in its legend. A is
    // interrupted before tick 2: it ends its turn without an action at 2, and is unblocked
    // as the only task at 3.
    void showsAnInterruptsIdleTickWithoutIoFigures() {
        Exercise interrupted;
        interrupted.tasks = {{"A", 3, 1, false}};
        interrupted.events = {{2, EventAction::Interrupt, {}, {}}};
        ComparisonView view([&] { return interrupted; });
        view.resize(900, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        FormDriver::retype(view.findChild<QLineEdit*>(QStringLiteral("txtPolicies")),
                           QStringLiteral("fcfs"));
        QSignalSpy done(&view, &ComparisonView::compared);
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("btnCompare")),
                          Qt::LeftButton);
        QVERIFY(done.wait(10000));

        ComparisonStrips& strips = view.strips();
        QCOMPARE(strips.idleAt(0, 2), IdleCause::Interrupt);
        const QImage picture = strips.grab().toImage();
        const QRect cell = strips.cellRect(0, 2);
        QCOMPARE(picture.pixelColor(cell.center()), timeline::stateColour(TaskState::Blocked));
        QCOMPARE(picture.pixelColor(cell.topLeft() + QPoint(1, 1)), idleColour(strips.palette()));
        QCOMPARE(strips.legendKeys(),
                 QStringList({QStringLiteral("простой"), QStringLiteral("простой: прерывание")}));
        auto* table = view.findChild<QTableWidget*>(QStringLiteral("tblComparison"));
        QCOMPARE(table->columnCount(), 6 + 1);
    }

    // A name that looks like markup is shown as it is: in the strips' tool tip, the table and
    // every label.
    void showsNamesAsTyped() {
        const QString name = QStringLiteral("<a href=\"https://example.org\">Ссылка</a> <b>&amp;");
        driver_->paste("txtName", name);
        driver_->click("btnAddTask");
        compare();
        ComparisonStrips& strips = view_->strips();
        const QPoint at = strips.cellRect(0, 1).center();
        QHelpEvent help(QEvent::ToolTip, at, strips.mapToGlobal(at));
        QApplication::sendEvent(&strips, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument tip;
        tip.setHtml(QToolTip::text());
        QCOMPARE(tip.toPlainText(),
                 QStringLiteral("Такт 1, priority: выполняется «") + name + QStringLiteral("»"));
        QToolTip::hideText();
        QCOMPARE(table().horizontalHeaderItem(6)->text(), name);
        for (const QLabel* label : view_->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1String("<a ")))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    // A new comparison fills the area; zoom by keys keeps one scale for every strip.
    // Names that begin alike get labels apart; a name given twice is told by its number.
    void tasksHaveDistinctShortLabels_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("first letters differ")
            << QStringList{"Сеть", "Диск"} << QStringList{"С", "Д"};
        QTest::newRow("same first letter")
            << QStringList{"Редактор", "Резервная копия", "Сеть"} << QStringList{"Ред", "Рез", "С"};
        QTest::newRow("letter case ignored")
            << QStringList{"диск", "Дата"} << QStringList{"ди", "Да"};
        QTest::newRow("the same name twice")
            << QStringList{"Фон", "Фон", "Диск"} << QStringList{"1", "2", "Д"};
        QTest::newRow("a number already taken")
            << QStringList{"2x", "Фон", "Фон"} << QStringList{"2", "2'", "3"};
        QTest::newRow("empty and blank names")
            << QStringList{"", "  ", "A"} << QStringList{"1", "2", "A"};
    }
    void tasksHaveDistinctShortLabels() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, labels);
        const std::vector<QString> given(names.cbegin(), names.cend());
        const std::vector<QString> found = shortTaskLabels(given);
        QCOMPARE(QStringList(found.cbegin(), found.cend()), labels);
    }

    // Every task colour's label reads at the WCAG's 4.5:1 at least.
    void labelsReadOnEveryTaskColour() {
        for (std::size_t task = 0; task < 21; ++task) {
            const QColor colour = taskColour(task);
            QVERIFY2(contrastRatio(colour, readableTextColour(colour)) >= 4.5,
                     qPrintable(colour.name()));
        }
        QCOMPARE(readableTextColour(QColor(0xE6, 0x9F, 0x00)), QColor(Qt::black));
        QCOMPARE(readableTextColour(QColor(0x00, 0x72, 0xB2)), QColor(Qt::white));
    }

    // The idle grey comes from the palette: quiet beside the base, yet seen, in a light
    // palette and in a dark one, with the I/O band seen on it in both.
    void idleCellsFollowThePalette() {
        driver_->addTask(QStringLiteral("A"), 2, 100);
        FormDriver::retype(child<QLineEdit>("txtPolicies"), QStringLiteral("fcfs"));
        compare();
        ComparisonStrips& strips = view_->strips();
        // A's removal tick idles.
        QCOMPARE(strips.ranAt(0, 3), 0u);
        QPalette light = strips.palette();
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
        for (const QPalette& palette : {light, dark}) {
            strips.setPalette(palette);
            const QColor idle = idleColour(palette);
            const QColor base = palette.color(QPalette::Base);
            const QImage picture = strips.grab().toImage();
            QCOMPARE(picture.pixelColor(strips.cellRect(0, 3).center()), idle);
            QVERIFY2(contrastRatio(idle, base) >= 1.3 && contrastRatio(idle, base) < 2,
                     qPrintable(idle.name() + u' ' + base.name()));
            QVERIFY2(contrastRatio(idleBandColour(IdleCause::Io), idle) >= 2,
                     qPrintable(idle.name()));
        }
    }

    void emptyComparisonSaysWhy() {
        compare();
        auto* summary = child<QLabel>("lbComparison");
        QVERIFY2(summary->text().contains(QStringLiteral("нет задач")),
                 qPrintable(summary->text()));
        driver_->addTask(QStringLiteral("A"), 2, 5);
        for (QCheckBox* box : view_->findChildren<QCheckBox*>()) {
            if (box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        }
        // With nothing to run, the answer comes at once.
        QSignalSpy done(view_.get(), &ComparisonView::compared);
        QTest::mouseClick(child<QPushButton>("btnCompare"), Qt::LeftButton);
        QVERIFY(done.count() == 1 || done.wait(10000));
        QVERIFY2(summary->text().contains(QStringLiteral("ни одна политика")),
                 qPrintable(summary->text()));
    }

    void zoomsAllStripsAlike() {
        driver_->addTask(QStringLiteral("A"), 5, 100);
        compare();
        ComparisonStrips& strips = view_->strips();
        const int width = strips.tickWidth();
        strips.setFocus();
        QTest::keyClick(&strips, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(strips.tickWidth(), width / 2);
        QTest::keyClick(&strips, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(strips.tickWidth(), width / 2 * 2);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&strips, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(strips.tickWidth(), ComparisonStrips::maxTickWidth);
        QCOMPARE(strips.cellRect(0, 3).left(), strips.cellRect(4, 3).left());
    }

private:
    template <typename T> T* child(const char* name) const {
        auto* widget = view_->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    const QTableWidget& table() const { return *child<QTableWidget>("tblComparison"); }

    void compare() {
        QSignalSpy done(view_.get(), &ComparisonView::compared);
        QTest::mouseClick(child<QPushButton>("btnCompare"), Qt::LeftButton);
        QVERIFY(done.wait(10000));
    }

    std::unique_ptr<FormDriver> driver_;
    std::unique_ptr<ComparisonView> view_;
};

QTEST_MAIN(ComparisonViewTest)
#include "comparison_view_test.moc"
