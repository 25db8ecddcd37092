// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise in the window with its journal: stepped with F10 it gives exactly the journal
// that `task-scheduler --run` prints, and the journal window names the exercise.

#include "core/exercise/exercise_runner.h"
#include "core/record/run_record.h"
#include "exercise_driver.h"
#include "journal_driver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The journal lines `--run` printed, each without its time column.
QStringList printedJournal(const QString& expectedOutput) {
    QFile file(expectedOutput);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(expectedOutput));
    QStringList lines;
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const qsizetype first = all.indexOf(QStringLiteral("Время     Запись")) + 1;
    const qsizetype time = QStringLiteral("00:00:00  ").size();
    for (qsizetype i = first; i < all.size() && !all[i].isEmpty(); ++i)
        lines << all[i].mid(time);
    return lines;
}

QStringList recordedJournal(const TForm1& form) {
    const RunJournal& journal = form.runRecord().journal();
    QStringList lines;
    for (std::size_t i = 0; i < journal.size(); ++i)
        lines << QString::fromStdString(journal.lineText(i));
    return lines;
}

// F10 until the exercise is over, as the command line runs it.
void stepToTheEnd(const JournalDriver& driver) {
    for (int i = 0; i < 100000 && !driver.form->runner().finished(); ++i)
        driver.step();
}

// An exercise of `tasks` tasks of two actions each, at falling priorities.
std::string manyTasks(int tasks) {
    std::string text = "title = \"Много задач\"\n";
    for (int i = 0; i < tasks; ++i)
        text += "[[task]]\nname = \"Задача " + std::to_string(i + 1) +
                "\"\nactions = 2\npriority = " + std::to_string(500 - i) + "\n";
    return text;
}

bool lastLineShown(JournalView* reasons) {
    const int last = reasons->model()->rowCount() - 1;
    return last >= 0 && reasons->viewport()->rect().contains(reasons->rowRect(last));
}

} // namespace

class ExerciseJournalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { JournalDriver::useTemporarySettings(); }

    void steppedWindowGivesTheCommandLinesJournal_data() {
        QTest::addColumn<QString>("exercise");
        // The journal opened after some other run: loading starts a new one all the same.
        QTest::addColumn<bool>("afterAnotherRun");
        const QDir examples(QStringLiteral(EXAMPLES));
        for (const QString& name : examples.entryList({QStringLiteral("*.toml")})) {
            const QString path = examples.filePath(name);
            QTest::newRow(qPrintable(name)) << path << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" after another run"))) << path << true;
        }
    }

    void steppedWindowGivesTheCommandLinesJournal() {
        QFETCH(QString, exercise);
        QFETCH(bool, afterAnotherRun);
        JournalDriver driver;
        Dialogs dialogs;
        if (afterAnotherRun) {
            driver.addTask(QStringLiteral("Прежняя"), 50, 900);
            driver.openJournal();
            driver.activateMain();
            driver.step(5);
            dialogs.expect(pressButton(QMessageBox::Yes));
        }
        QVERIFY(dropFile(driver.child<QFrame>("Panel2"), exercise));
        QTRY_VERIFY(dialogs.allAnswered());
        if (afterAnotherRun) {
            // Only the new run's first lines: the tasks the exercise added.
            QTRY_COMPARE(driver.reasonLines().size(), recordedJournal(*driver.form).size());
            QVERIFY(driver.reasonLines().constFirst().contains(QStringLiteral("(по сценарию)")));
        } else {
            driver.openJournal();
        }
        driver.activateMain();
        stepToTheEnd(driver);

        QString expected = exercise;
        expected.replace(QStringLiteral(".toml"), QStringLiteral(".expected.txt"));
        const QStringList printed = printedJournal(expected);
        QCOMPARE(recordedJournal(*driver.form), printed);
        // The journal window shows that run and nothing of the one before.
        QTRY_COMPARE(driver.reasonLines().size(), printed.size());
        QVERIFY(driver.reasonLines().constLast().endsWith(printed.constLast()));
    }

    // More lines than the list shows, from the first step on, whenever the journal opened.
    void reasonsFollowTheNewestLineOfALongExercise_data() {
        QTest::addColumn<int>("stepsBeforeOpening");
        QTest::newRow("opened before loading") << -1;
        QTest::newRow("opened after loading") << 0;
        QTest::newRow("opened after some steps") << 7;
    }

    void reasonsFollowTheNewestLineOfALongExercise() {
        QFETCH(int, stepsBeforeOpening);
        const QTemporaryDir folder;
        const QString path = write(folder, QStringLiteral("many.toml"), manyTasks(16));
        JournalDriver driver;
        if (stepsBeforeOpening < 0) {
            driver.openJournal();
            driver.activateMain();
        }
        QVERIFY(dropFile(driver.child<QFrame>("Panel2"), path));
        if (stepsBeforeOpening >= 0) {
            driver.step(stepsBeforeOpening);
            driver.openJournal();
            driver.activateMain();
        }
        JournalView* reasons = driver.journal()->reasons();
        QTRY_VERIFY(reasons->model()->rowCount() >= 16);
        QVERIFY(lastLineShown(reasons));
        for (int i = 0; i < 40; ++i) {
            driver.step();
            QVERIFY2(lastLineShown(reasons), qPrintable(QString::number(i)));
        }
        QVERIFY(reasons->following());
    }

    void journalTitleNamesTheExercise() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        QVERIFY(dropFile(driver.child<QFrame>("Panel1"),
                         QStringLiteral(EXAMPLES "/removal_tick.toml")));
        // The new run has a journal window of its own, open where the old one was.
        QVERIFY(driver.journal()->isVisible());
        driver.step(2);
        QTRY_COMPARE(driver.journal()->windowTitle(),
                     QStringLiteral("Журнал выполнения — «Такт снятия», моделирование "
                                    "остановлено, такт 2"));
    }
};

QTEST_MAIN(ExerciseJournalTest)
#include "exercise_journal_test.moc"
