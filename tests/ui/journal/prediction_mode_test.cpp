// SPDX-License-Identifier: GPL-3.0-or-later
// «Предсказание» in the journal as a student uses it: a guess by a click on a row, by the
// arrows, by the first letters of a name or by «Никто», the step by F10 or Enter, the verdict
// with its why, the marks and the score; and a required guess that holds the run.

#include "exercise_driver.h"
#include "journal_driver.h"
#include "ui/journal/prediction_mode.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Фон runs; Сеть, far above it, comes before tick 3 and runs at 3 and 4; tick 5 removes it.
const QString preemption = QStringLiteral(EXAMPLES "/preemption.toml");

QString status(const JournalDriver& driver) {
    return driver.journal()->findChild<QLabel*>(QStringLiteral("predictionStatus"))->text();
}

QString told(const JournalDriver& driver) {
    return QAccessible::queryAccessibleInterface(driver.timeline())->text(QAccessible::Description);
}

// A click on the task's name at the left of the timeline.
void clickName(const JournalDriver& driver, int row) {
    TimelineWidget* timeline = driver.timeline();
    auto* names = timeline->findChild<QWidget*>(QStringLiteral("timelineNames"));
    QVERIFY(names);
    QTest::mouseClick(names, Qt::LeftButton, {},
                      QPoint(names->width() / 2, timeline->cellRect(row, 1).center().y()));
}

void key(const JournalDriver& driver, Qt::Key which) {
    QTest::keyClick(driver.timeline(), which);
}

// The journal with the preemption exercise loaded and the prediction on, by its tool button.
void startPredicting(JournalDriver& driver) {
    driver.openJournal();
    driver.activateMain();
    QVERIFY(dropFile(driver.child<QFrame>("Panel1"), preemption));
    QTRY_VERIFY(driver.journal()->isVisible());
    // The click comes to the journal as to the window under the pointer.
    driver.journal()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(driver.journal()));
    driver.clickTool("actionPredict");
    QVERIFY(driver.journal()->findChild<QWidget*>(QStringLiteral("predictionPanel"))->isVisible());
    QVERIFY(status(driver).startsWith(QStringLiteral("Кто выполнит действие на такте 1?")));
}

} // namespace

class PredictionModeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { JournalDriver::useTemporarySettings(); }

    void eachWayOfGuessingIsJudgedWithItsWhy() {
        QAccessible::setActive(true);
        JournalDriver driver;
        startPredicting(driver);
        TimelineWidget* timeline = driver.timeline();
        QVERIFY(timeline->hasFocus());

        // A click on Фон's name, then F10.
        clickName(driver, 0);
        QCOMPARE(timeline->guessedRow(), 0);
        QVERIFY2(status(driver).contains(QStringLiteral("Такт 1: предсказано «Фон»")),
                 qPrintable(status(driver)));
        driver.step();
        QVERIFY2(status(driver).startsWith(QStringLiteral("Такт 1: верно — «Фон»\n"
                                                          "Такт 1: выполняется «Фон»")),
                 qPrintable(status(driver)));
        QCOMPARE(timeline->guessedRow(), -1);

        // Down twice reaches Диск, and Enter steps: equal priority does not preempt.
        key(driver, Qt::Key_Down);
        key(driver, Qt::Key_Down);
        QCOMPARE(timeline->guessedRow(), 1);
        key(driver, Qt::Key_Return);
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{2});
        QVERIFY2(status(driver).startsWith(
                     QStringLiteral("Такт 2: неверно — предсказано «Диск», а действие выполнила "
                                    "«Фон»\nприоритет «Диск» (100) не выше, чем у выполняемой "
                                    "задачи (100): вытесняет только более высокий\nТакт 2: "
                                    "выполняется «Фон»")),
                 qPrintable(status(driver)));
        QVERIFY2(told(driver).contains(QStringLiteral("Такт 2: неверно")),
                 qPrintable(told(driver)));

        // Сеть has no row yet: the first letters of its name find it among the arrivals.
        FormDriver::typeText(timeline, QStringLiteral("се"));
        QCOMPARE(timeline->guessedRow(), -1);
        QVERIFY2(status(driver).contains(QStringLiteral("Такт 3: предсказано «Сеть»")),
                 qPrintable(status(driver)));
        key(driver, Qt::Key_Enter);
        QVERIFY2(status(driver).startsWith(QStringLiteral("Такт 3: верно — «Сеть»")),
                 qPrintable(status(driver)));

        // A guess withdrawn by Escape; the step without one is not judged.
        clickName(driver, 0);
        key(driver, Qt::Key_Escape);
        QCOMPARE(timeline->guessedRow(), -1);
        driver.step();
        QVERIFY2(status(driver).startsWith(QStringLiteral("Кто выполнит действие на такте 5?")),
                 qPrintable(status(driver)));

        // Tick 5 removes Сеть without an action: «Никто» is right, and Фон would be wrong.
        QTest::mouseClick(
            driver.journal()->findChild<QPushButton*>(QStringLiteral("predictNobody")),
            Qt::LeftButton);
        QVERIFY(timeline->hasFocus());
        key(driver, Qt::Key_Return);
        QVERIFY2(status(driver).startsWith(QStringLiteral("Такт 5: верно — никто\n")),
                 qPrintable(status(driver)));
        // Up from no guess is the last choice, none; once more, the last listed task.
        key(driver, Qt::Key_Up);
        QVERIFY(status(driver).contains(QStringLiteral("предсказано никто")));
        key(driver, Qt::Key_Up);
        QCOMPARE(timeline->rowTitle(timeline->guessedRow()).section(QLatin1Char(' '), 0, 0),
                 QStringLiteral("Диск"));
        driver.step();
        QVERIFY2(status(driver).contains(QStringLiteral("«Диск» равна выбранной задаче, но стоит "
                                                        "ниже в списке")),
                 qPrintable(status(driver)));

        const TickVerdicts marks{{1, true}, {2, false}, {3, true}, {5, true}, {6, false}};
        QCOMPARE(timeline->tickVerdicts(), marks);
        auto* score = driver.journal()->findChild<QLabel*>(QStringLiteral("predictionScore"));
        QCOMPARE(score->text(),
                 QStringLiteral("Предсказания: верно 3 из 5; первая ошибка — такт 2"));
        // The mark is told with the tick it marks.
        timeline->selectTick(2);
        QVERIFY2(told(driver).contains(QStringLiteral("предсказание неверно")),
                 qPrintable(told(driver)));
        QAccessible::setActive(false);
    }

    void aRequiredGuessHoldsTheStepAndTheStart() {
        JournalDriver driver;
        startPredicting(driver);
        QAction* require =
            driver.journal()->findChild<QAction*>(QStringLiteral("actionRequirePrediction"));
        QVERIFY(require);
        QVERIFY(driver.journal()
                    ->findChild<QMenu*>(QStringLiteral("runMenu"))
                    ->actions()
                    .contains(require));
        require->trigger();

        driver.step();
        key(driver, Qt::Key_Return);
        driver.clickTool("actionStart");
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{0});
        QVERIFY(!driver.form->simulationRunning());
        QVERIFY2(status(driver).contains(
                     QStringLiteral("Сначала предсказание: кто выполнит действие на такте 1?")),
                 qPrintable(status(driver)));

        key(driver, Qt::Key_Down);
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{1});
        // F10 on the main window with the journal closed brings the journal back to ask.
        driver.journal()->close();
        driver.activateMain();
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{1});
        QTRY_VERIFY(driver.journal()->isVisible());

        // With the prediction off, the run steps as before.
        driver.clickTool("actionPredict");
        QVERIFY(!require->isChecked());
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{2});
    }

    // The teacher's file asks for a guess before every tick: the journal opens asking.
    void anExerciseFileMayRequireAGuess() {
        QTemporaryDir folder;
        const QString exercise = write(folder, QStringLiteral("угадай.toml"),
                                       "predict = \"required\"\n[[task]]\nname = \"A\"\n"
                                       "actions = 2\n");
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        QVERIFY(dropFile(driver.child<QFrame>("Panel1"), exercise));
        QTRY_VERIFY(driver.journal()->isVisible());
        const auto* predict =
            driver.journal()->findChild<QAction*>(QStringLiteral("actionPredict"));
        QVERIFY(predict->isChecked());
        QVERIFY(driver.journal()
                    ->findChild<QAction*>(QStringLiteral("actionRequirePrediction"))
                    ->isChecked());
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{0});
        FormDriver::typeText(driver.timeline(), QStringLiteral("a"));
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{1});
        QVERIFY2(status(driver).startsWith(QStringLiteral("Такт 1: верно — «A»")),
                 qPrintable(status(driver)));
    }
};

QTEST_MAIN(PredictionModeTest)
#include "prediction_mode_test.moc"
