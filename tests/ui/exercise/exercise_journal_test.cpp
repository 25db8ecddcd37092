// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise in the window with its journal: stepped with F10 it gives exactly the journal
// and the figures that `task-scheduler --run` prints, and the journal window names the
// exercise.

#include "core/exercise/exercise_runner.h"
#include "core/record/run_record.h"
#include "exercise_driver.h"
#include "journal_driver.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <sys/stat.h>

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

// The rows of a table `--run` printed under its heading, split at the runs of spaces that
// line up its columns.
QList<QStringList> printedTable(const QString& expectedOutput, const QString& heading) {
    QFile file(expectedOutput);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(expectedOutput));
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<QStringList> rows;
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    for (qsizetype i = all.indexOf(heading) + 1; i > 0 && i < all.size() && !all[i].isEmpty(); ++i)
        rows << all[i].split(gap);
    return rows;
}

// What a table view of the journal window shows: its header if asked, then each row's cells.
QList<QStringList> shownTable(const QTableView& view, bool withHeader) {
    const QAbstractItemModel& model = *view.model();
    QList<QStringList> rows;
    if (withHeader) {
        QStringList header;
        for (int column = 0; column < model.columnCount(); ++column)
            header << model.headerData(column, Qt::Horizontal).toString();
        rows << header;
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

// The lines of a run's CSV file with the time of each journal entry left out, since the
// window's journal keeps the wall clock's; and without the journal's line of the run's end,
// which the file's last figure tells.
QStringList csvLinesBesideTime(const QByteArray& csv) {
    static const QRegularExpression time(QStringLiteral("^(журнал,\\d+,)[^,]*"));
    QStringList lines;
    for (QString line : QString::fromUtf8(csv).split(QStringLiteral("\r\n"))) {
        if (line.contains(QStringLiteral(",запись,Конец: ")))
            continue;
        lines << line.replace(time, QStringLiteral("\\1"));
    }
    return lines;
}

QStringList recordedJournal(const TForm1& form) {
    const RunJournal& journal = form.runRecord().journal();
    QStringList lines;
    for (std::size_t i = 0; i < journal.size(); ++i)
        lines << QString::fromStdString(journal.lineText(i));
    return lines;
}

// The figures of the statistics that `--run` printed after «Итог», by name.
QMap<QString, QString> printedSummary(const QString& expectedOutput) {
    QFile file(expectedOutput);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(expectedOutput));
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QMap<QString, QString> figures;
    for (qsizetype i = all.indexOf(QStringLiteral("Итог")) + 1; i > 0 && i < all.size(); ++i) {
        const QString line = all[i];
        // The name and the value are apart by two spaces at least.
        const qsizetype gap = line.indexOf(QStringLiteral("  "));
        if (gap > 0)
            figures.insert(line.left(gap), line.mid(gap).trimmed());
    }
    return figures;
}

QString expectedOutputOf(QString exercise) {
    return exercise.replace(QStringLiteral(".toml"), QStringLiteral(".expected.txt"));
}

const QString runOverLine = QStringLiteral("Конец: задач и событий сценария не осталось");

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

        // And the run's end, which the command line prints with the statistics.
        const QStringList printed = printedJournal(expectedOutputOf(exercise)) << runOverLine;
        QCOMPARE(recordedJournal(*driver.form), printed);
        // The journal window shows that run and nothing of the one before.
        QTRY_COMPARE(driver.reasonLines().size(), printed.size());
        QVERIFY(driver.reasonLines().constLast().endsWith(printed.constLast()));

        // Its statistics tab shows the figures the command line printed, cell for cell; only
        // how the run ended is the command line's own.
        const QString expected = expectedOutputOf(exercise);
        QCOMPARE(shownTable(*driver.journal()->taskStatistics(), true),
                 printedTable(expected, QStringLiteral("Статистика по задачам")));
        QList<QStringList> summary = printedTable(expected, QStringLiteral("Итог"));
        QCOMPARE(summary.takeLast().constFirst(), QStringLiteral("Конец"));
        QCOMPARE(shownTable(*driver.journal()->runSummary(), false), summary);

        // And it saves the command line's CSV file of that run.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("статистика.csv"));
        dialogs.expect(typePath(path));
        driver.clickTool("actionSaveStatistics");
        QTRY_VERIFY(dialogs.allAnswered());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QFile printedCsv(QString(expected).replace(QStringLiteral(".txt"), QStringLiteral(".csv")));
        QVERIFY(printedCsv.open(QIODevice::ReadOnly));
        QCOMPARE(csvLinesBesideTime(saved.readAll()), csvLinesBesideTime(printedCsv.readAll()));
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

    // Started and left to its timer, an exercise runs to its end and no further: the window's
    // figures are the command line's answer key, and a step or a start past the end changes
    // nothing until a task is added by hand.
    void exerciseRunEndsAtTheAnswerKey_data() {
        QTest::addColumn<QString>("exercise");
        const QDir examples(QStringLiteral(EXAMPLES));
        for (const QString& name : examples.entryList({QStringLiteral("*.toml")}))
            QTest::newRow(qPrintable(name)) << examples.filePath(name);
    }
    void exerciseRunEndsAtTheAnswerKey() {
        QFETCH(QString, exercise);
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        QVERIFY(dropFile(driver.child<QFrame>("Panel2"), exercise));
        driver.startWithManualTicks();
        ActionTimer* timer = driver.ticker();
        for (int i = 0; i < 100000 && timer->isActive(); ++i)
            timer->fireNow();
        QVERIFY(!driver.form->simulationRunning());
        QVERIFY(driver.form->exerciseOver());

        const QMap<QString, QString> printed = printedSummary(expectedOutputOf(exercise));
        QCOMPARE(QString::number(driver.form->scheduler().tickCount()),
                 printed.value(QStringLiteral("Тактов")));
        QAbstractItemModel* summary = driver.journal()->runSummary()->model();
        int compared = 0;
        for (int row = 0; row < summary->rowCount(); ++row) {
            const QString name = summary->index(row, 0).data().toString();
            if (!printed.contains(name))
                continue;
            QCOMPARE(summary->index(row, 1).data().toString(), printed.value(name));
            ++compared;
        }
        QVERIFY2(compared >= 8, "the window's figures are not named as the printed ones");
        QTRY_COMPARE(driver.reasonLines().constLast().mid(QStringLiteral("00:00:00  ").size()),
                     runOverLine);

        const QStringList lines = driver.reasonLines();
        const std::uint64_t ticks = driver.form->scheduler().tickCount();
        driver.step(3);
        driver.click("btnname");
        QVERIFY(!driver.form->simulationRunning());
        QCOMPARE(driver.form->scheduler().tickCount(), ticks);
        QCOMPARE(driver.reasonLines(), lines);
        QVERIFY(!driver.form->stepAction()->isEnabled());

        driver.addTask(QStringLiteral("Вручную"), 1, 100);
        QVERIFY(!driver.form->exerciseOver());
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), ticks + 1);
        QCOMPARE(driver.form->scheduler().shownName(), std::string("Вручную"));
        // Its end is the exercise's again, a line of its own.
        driver.step(3);
        QCOMPARE(driver.form->scheduler().tickCount(), ticks + 2);
        QTRY_COMPARE(driver.reasonLines().constLast().mid(QStringLiteral("00:00:00  ").size()),
                     runOverLine);
    }

    // An exercise with nothing in it is over before its first tick, as on the command line.
    void emptyExerciseIsOverAtOnce() {
        JournalDriver driver;
        QTemporaryDir folder;
        QVERIFY(dropFile(driver.child<QFrame>("Panel1"),
                         write(folder, QStringLiteral("пусто.toml"), "title = \"Пусто\"\n")));
        driver.step();
        QCOMPARE(driver.form->scheduler().tickCount(), 0u);
        QVERIFY(driver.form->exerciseOver());
        QCOMPARE(recordedJournal(*driver.form), QStringList{runOverLine});
    }

    // Without an exercise the run never ends by itself: an empty list ticks on.
    void runWithoutExerciseTicksOn() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("Одна"), 1, 100);
        driver.step(5);
        QCOMPARE(driver.form->scheduler().tickCount(), 5u);
        QVERIFY(!driver.form->exerciseOver());
        QVERIFY(driver.form->stepAction()->isEnabled());
    }

    // The teacher's description stands above the journal's views, as written.
    void journalShowsTheDescription() {
        QTemporaryDir folder;
        const QString text = QStringLiteral("<b>Не жирный</b> & «кавычки»\nвторая строка");
        JournalDriver driver;
        QVERIFY(dropFile(driver.child<QFrame>("Panel1"),
                         write(folder, QStringLiteral("с описанием.toml"),
                               "description = \"<b>Не жирный</b> & «кавычки»\\nвторая строка\"\n"
                               "[[task]]\nname = \"A\"\n")));
        driver.openJournal();
        auto* label = driver.journal()->findChild<QLabel*>(QStringLiteral("exerciseDescription"));
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        // An exercise without one leaves no empty space for it.
        Dialogs dialogs;
        dialogs.expect(pressButton(QMessageBox::Yes));
        QVERIFY(dropFile(driver.child<QFrame>("Panel1"),
                         QStringLiteral(EXAMPLES "/removal_tick.toml")));
        QTRY_VERIFY(dialogs.allAnswered());
        QTRY_VERIFY(driver.form->journalWindow() && driver.journal()->isVisible());
        label = driver.journal()->findChild<QLabel*>(QStringLiteral("exerciseDescription"));
        QCOMPARE(label->isVisible(), !label->text().isEmpty());
    }

    // The journal's pictures and tables are offered beside the exercise's file, named after
    // it and the tick they show.
    void exportsAreNamedAfterTheExerciseAndTheTick() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("урок.toml"));
        QVERIFY(QFile::copy(QStringLiteral(EXAMPLES "/preemption.toml"), path));
        JournalDriver driver;
        QVERIFY(dropFile(driver.child<QFrame>("Panel1"), path));
        driver.openJournal();
        driver.activateMain();
        driver.step(3);
        QStringList offered;
        const auto note = [&offered](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            offered << QDir(dialog->directory()).filePath(name->text());
            dialog->reject();
        };
        Dialogs dialogs;
        dialogs.expect(note);
        dialogs.expect(note);
        dialogs.expect(note);
        driver.clickTool("actionExportPng");
        driver.clickTool("actionExportSvg");
        driver.clickTool("actionSaveStatistics");
        QTRY_VERIFY(dialogs.allAnswered());
        const QString start = QFileInfo(path).absolutePath() + QStringLiteral("/урок-такт-3.");
        QCOMPARE(offered, (QStringList{start + QStringLiteral("png"), start + QStringLiteral("svg"),
                                       start + QStringLiteral("csv")}));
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

    // «Проверить ответ…» grades a student's file against the loaded exercise: the verdict
    // names the wrong tick and its reason, the timeline marks every tick right or wrong, the
    // ticks left out too, and shows the first wrong one.
    void checkedAnswerMarksEveryWrongTick() {
        QTemporaryDir folder;
        const QString answer =
            write(folder, QStringLiteral("ответ.txt"), "1 Фон\n2 Фон\n3 Фон\n4 Сеть\n");
        const QString slip = write(folder, QStringLiteral("опечатка.txt"), "1 Фон\n2Фон\n");
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        QVERIFY(
            dropFile(driver.child<QFrame>("Panel1"), QStringLiteral(EXAMPLES "/preemption.toml")));
        driver.step(13);
        QTRY_VERIFY(driver.journal()->isVisible());

        QString verdict;
        QString refusal;
        Dialogs dialogs;
        dialogs.expect(typePath(answer));
        dialogs.expect(pressButton(QMessageBox::Ok, &verdict));
        driver.clickTool("actionCheckAnswer");
        QTRY_VERIFY(dialogs.allAnswered());
        QVERIFY2(verdict.contains(QStringLiteral("Такт 3: в ответе «Фон», верно «Сеть»: "
                                                 "выполняется «Сеть» — вытеснила «Фон»")),
                 qPrintable(verdict));
        QVERIFY2(verdict.startsWith(QStringLiteral("Есть ошибки.")), qPrintable(verdict));
        QVERIFY(verdict.contains(QStringLiteral("Такты 5–13: нет ответа")));
        QCOMPARE(driver.journal()->timeline()->selectedTick(), std::uint64_t{3});
        TickVerdicts marks{{1, true}, {2, true}, {3, false}, {4, true}};
        for (std::uint64_t tick = 5; tick <= 13; ++tick)
            marks[tick] = false;
        QCOMPARE(driver.journal()->timeline()->tickVerdicts(), marks);

        dialogs.expect(typePath(slip));
        dialogs.expect(pressButton(QMessageBox::Ok, &refusal));
        driver.clickTool("actionCheckAnswer");
        QTRY_VERIFY(dialogs.allAnswered());
        QVERIFY2(refusal.contains(QStringLiteral("«опечатка.txt»")) &&
                     refusal.contains(QStringLiteral("строка 2: не понять строку")),
                 qPrintable(refusal));

        // A file that cannot be read is refused with the reason in the program's words; a
        // FIFO at once, not once something writes into it.
        const QString fifo = folder.filePath(QStringLiteral("канал.txt"));
        QVERIFY(mkfifo(qPrintable(fifo), 0644) == 0);
        const QString locked = write(folder, QStringLiteral("закрытый.txt"), "1 Фон\n");
        QVERIFY(QFile::setPermissions(locked, {}));
        QVERIFY(Unprivileged::giveAway(folder.path()));
        const std::pair<QString, const char*> unreadable[] = {
            {fifo, "это не обычный файл (канал или устройство)"}, {locked, "нет прав доступа"}};
        for (const auto& [path, reason] : unreadable) {
            dialogs.expect(typePath(path));
            dialogs.expect(pressButton(QMessageBox::Ok, &refusal));
            {
                const Unprivileged nobody;
                driver.clickTool("actionCheckAnswer");
            }
            QTRY_VERIFY(dialogs.allAnswered());
            QCOMPARE(refusal, QStringLiteral("Не удалось прочитать ответ «") +
                                  QFileInfo(path).fileName() + QStringLiteral("».\n") +
                                  QString::fromUtf8(reason));
        }
    }

    // «Отчёт…» writes the run the journal shows as one document, in the form its name says.
    void reportHoldsTheRunTheJournalShows() {
        QTemporaryDir folder;
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        QVERIFY(
            dropFile(driver.child<QFrame>("Panel1"), QStringLiteral(EXAMPLES "/preemption.toml")));
        driver.step(13);
        QTRY_VERIFY(driver.journal()->isVisible());
        const QString html = folder.filePath(QStringLiteral("отчёт.html"));
        const QString pdf = folder.filePath(QStringLiteral("отчёт.pdf"));
        Dialogs dialogs;
        dialogs.expect(typePath(html));
        dialogs.expect(typePath(pdf));
        QAction* report = driver.journal()->findChild<QAction*>(QStringLiteral("actionSaveReport"));
        QVERIFY(report);
        report->trigger();
        report->trigger();
        QTRY_VERIFY(dialogs.allAnswered());
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        for (const QString& part : {QStringLiteral("<h1>Вытеснение</h1>"),
                                    QStringLiteral("Такт 8: выполняется «Диск» — вытеснила «Фон»"),
                                    QStringLiteral("Средний отклик")})
            QVERIFY2(text.contains(part), qPrintable(part));
        QFile document(pdf);
        QVERIFY(document.open(QIODevice::ReadOnly));
        QVERIFY(document.readAll().startsWith("%PDF-"));
    }
};

QTEST_MAIN(ExerciseJournalTest)
#include "exercise_journal_test.moc"
