// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving exercises in the window through its keys, its file dialog, its
// questions and a dropped file, as a teacher does.

#include "address_space_limit.h"
#include "core/exercise/exercise_generator.h"
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_runner.h"
#include "core/exercise/exercise_writer.h"
#include "exercise_driver.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/exercise/exercise_file.h"
#include "ui/journal/journal_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by the tests that need a plain valid file. The later expectations lean on its values: 250
// is what the duration field and the timer show once it is open, and Сеть, though blocked, has the
// higher priority of the two. The failed save test also compares the file on disk with it byte for
// byte.
const std::string twoTasks = "title = \"Два\"\nduration_ms = 250\n"
                             "[[task]]\nname = \"Фон\"\nactions = 3\npriority = 100\n"
                             "[[task]]\nname = \"Сеть\"\nactions = 2\npriority = 500\n"
                             "blocked = true\n";

// Ctrl+O pressed where the focus is, as on the keyboard.
void pressOpen() {
    // The shortcut has to be delivered to a widget inside the window, so a FormDriver must be up
    // and holding the focus; focusWidget() is null when nothing in the application has it. Queue
    // the answers to the dialogs before calling this, since the key opens them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
}

void pressSave() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
}

// Types a number into a spin box of the random exercise dialog, as the keys would.
void typeInto(QWidget* dialog, const char* name, int value) {
    // A QVERIFY leaves just the function it stands in. When the spin box is missing, the failure
    // is recorded and this helper returns, but the caller runs on to its next statement.
    auto* spin = dialog->findChild<QSpinBox*>(QString::fromLatin1(name));
    QVERIFY(spin);
    // Retyping goes through the line edit inside the spin box, so the dialog reacts as it does to
    // a user's typing, which setValue() would bypass.
    FormDriver::retype(spin->findChild<QLineEdit*>(), QString::number(value));
}

QPushButton* openButton(QWidget* dialog) {
    // The button is looked up by its standard role and not by its caption, so a change of wording
    // or language leaves the tests working. The dialog must hold the named button box, as the
    // result of findChild is used unchecked.
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("randomExerciseButtons"))
        ->button(QDialogButtonBox::Ok);
}

// This label has two uses in the dialog: with good fields it shows the generator's command line,
// with bad ones the reason for the refusal. Tests read it for both.
QString commandShown(QWidget* dialog) {
    return dialog->findChild<QLabel*>(QStringLiteral("commandLabel"))->text();
}

FormDriver* usingQtDialogs(FormDriver& ui) {
    // Qt's own file dialog is made of widgets the test can find and type into, such as
    // fileNameEdit; a native one has none. Call this before the key that opens the dialog. Tests
    // that go through openFile(), saveFile() or a drop do without it.
    ui.form->exerciseActions().setFileDialogOptions(QFileDialog::DontUseNativeDialog);
    return &ui;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test it is named after. Every test builds its own FormDriver, so none depends on what
// another left behind. Where dialogs are involved the order is fixed: queue the answers in Dialogs
// in the order the boxes will appear, trigger the action, wait for allAnswered(), and then read
// the captured texts and the state of the window.
class ExerciseActionsTest : public QObject {
    Q_OBJECT

private slots:
    void actionsAreTheWindowsOwn();
    void ctrlOLoadsAsIfAddedByHand();
    void askesBeforeReplacingTasks_data();
    void askesBeforeReplacingTasks();
    void badFileChangesNothing();
    void refusalShowsMarkupAsWritten();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void droppedTextIsNotAFile();
    void fifoIsRefusedAtOnce();
    void fileTooLargeForMemoryChangesNothing();
    void scriptHappensWhileTheWindowTicks();
    void stopEventStopsTheTimer();
    void ctrlSSavesWhatReadsBackTheSame();
    void ctrlSKeepsTheScriptStillToCome();
    void ctrlSLeavesOutEventsWithoutTheirTask();
    void dialogsStartAtTheExercise();
    void failedSaveSaysWhyAndKeepsTheOldFile();
    void randomExerciseFromTheJournalShowsItsSeed();
    void randomExerciseRefusesBadFieldsAndAsksBeforeReplacing();
};

void ExerciseActionsTest::actionsAreTheWindowsOwn() {
    FormDriver ui;
    QStringList texts;
    QList<QKeySequence> keys;
    // Texts and shortcuts are gathered first and then searched, so the order of the actions and
    // the presence of others do not matter to this test.
    for (QAction* action : ui.form->actions()) {
        texts << action->text();
        keys << action->shortcut();
    }
    QVERIFY(texts.contains(QStringLiteral("Открыть упражнение…")));
    QVERIFY(texts.contains(QStringLiteral("Сохранить упражнение…")));
    QVERIFY(keys.contains(QKeySequence(QStringLiteral("Ctrl+O"))));
    QVERIFY(keys.contains(QKeySequence(QStringLiteral("Ctrl+S"))));
}

void ExerciseActionsTest::ctrlOLoadsAsIfAddedByHand() {
    QTemporaryDir folder;
    const QString path = write(folder, QStringLiteral("two.toml"), twoTasks);
    FormDriver ui;
    usingQtDialogs(ui);
    Dialogs dialogs;
    dialogs.expect(typePath(path));
    pressOpen();
    QTRY_VERIFY(dialogs.allAnswered());

    QCOMPARE(ui.listTexts(), (QStringList{"Фон", "Сеть"}));
    // Blocked by an edit after adding, as by hand: the table shows it from the next tick.
    QCOMPARE(ui.tableRows(),
             (QList<QStringList>{{"Фон", "100", "Готов", ""}, {"Сеть", "500", "Готов", ""}}));
    QCOMPARE(ui.field("numInterval")->text(), QStringLiteral("250"));
    // Opening sets the timer's interval from the file but does not start it: the run waits for the
    // start button, with no task shown and both numbers at 0.
    QCOMPARE(ui.ticker()->interval(), 250);
    QVERIFY(!ui.ticker()->isActive());
    QCOMPARE(ui.shown(), (QStringList{"", "0", "0"}));
    QCOMPARE(ui.form->runner().title(), "Два");

    // The first tick after the start runs the exercise from its beginning.
    ui.startWithManualTicks();
    // Сеть has priority 500 but is blocked, so the tick goes to Фон, whose 3 actions become 2.
    ui.tick();
    QCOMPARE(ui.form->scheduler().tickCount(), 1u);
    QCOMPARE(ui.shown(), (QStringList{"Фон", "100", "2"}));
}

void ExerciseActionsTest::askesBeforeReplacingTasks_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void ExerciseActionsTest::askesBeforeReplacingTasks() {
    QFETCH(bool, replace);
    QTemporaryDir folder;
    const QString path = write(folder, QStringLiteral("two.toml"), twoTasks);
    FormDriver ui;
    usingQtDialogs(ui);
    // Seven actions at priority 3. Two ticks leave 7 - 2 = 5, which is the last value the "no" row
    // looks for below.
    ui.addTask(QStringLiteral("Своя"), 7, 3);
    ui.startWithManualTicks();
    ui.tick(2);

    Dialogs dialogs;
    QString question;
    dialogs.expect(typePath(path));
    // The question comes second because it is asked after a file has been chosen. The two rows of
    // the test differ in this answer alone.
    dialogs.expect(pressButton(replace ? QMessageBox::Yes : QMessageBox::No, &question));
    pressOpen();
    QTRY_VERIFY(dialogs.allAnswered());
    QVERIFY2(question.contains(QStringLiteral("Заменить задачи списка задачами упражнения")),
             qPrintable(question));

    // Yes drops the running exercise as a whole: the timer stops and the tick count returns to 0.
    // No must leave the run untouched, so the timer is still active and the count is still 2.
    if (replace) {
        QCOMPARE(ui.listTexts(), (QStringList{"Фон", "Сеть"}));
        QVERIFY(!ui.ticker()->isActive());
        QCOMPARE(ui.form->scheduler().tickCount(), 0u);
    } else {
        QCOMPARE(ui.listTexts(), QStringList{"Своя"});
        QVERIFY(ui.ticker()->isActive());
        QCOMPARE(ui.form->scheduler().tickCount(), 2u);
        QCOMPARE(ui.shown(), (QStringList{"Своя", "3", "5"}));
    }
}

void ExerciseActionsTest::badFileChangesNothing() {
    QTemporaryDir folder;
    const QString path =
        write(folder, QStringLiteral("bad.toml"),
              "[[task]]\nname = \"A\"\npriority = 1001\n[[event]]\ntick = -1\naction = \"stop\"\n");
    FormDriver ui;
    usingQtDialogs(ui);
    ui.addTask(QStringLiteral("Своя"), 7, 3);
    ui.startWithManualTicks();
    ui.tick();
    // Taken after a tick, so that the comparison below covers the state of a run in progress and
    // not just a fresh list.
    const QList<QStringList> rows = ui.tableRows();

    Dialogs dialogs;
    QString message;
    dialogs.expect(typePath(path));
    // The list holds a task, yet no question about replacing it is expected: the file is refused
    // before the user is asked to give anything up.
    dialogs.expect(pressButton(QMessageBox::Ok, &message));
    pressOpen();
    QTRY_VERIFY(dialogs.allAnswered());

    // Every fault of the file, each on a line of its own.
    QCOMPARE(message, QStringLiteral("Не удалось открыть упражнение «bad.toml».\n"
                                     "строка 3, столбец 12: ключ «priority»: значение 1001 вне "
                                     "диапазона 0–1000\n"
                                     "строка 5, столбец 8: ключ «tick»: отрицательный номер такта "
                                     "-1"));
    QCOMPARE(ui.listTexts(), QStringList{"Своя"});
    QCOMPARE(ui.tableRows(), rows);
    // This is the duration the window runs with after startWithManualTicks(). At 1000000 ms the
    // timer would take over a quarter of an hour to fire by itself, so the ticks counted in these
    // tests are those the test makes.
    QCOMPARE(ui.field("numInterval")->text(), QStringLiteral("1000000"));
    QVERIFY(ui.ticker()->isActive());
    // One more tick proves that the run was not disturbed: 7 actions less the tick before the
    // refusal and this one leave 5.
    ui.tick();
    QCOMPARE(ui.shown(), (QStringList{"Своя", "3", "5"}));
}

// A key and a name that hold markup are quoted in the refusal as written: no link, no bold
// (every label of the box is plain text, as pressButton checks).
void ExerciseActionsTest::refusalShowsMarkupAsWritten() {
    QTemporaryDir folder;
    // The markup stands in the two places where a refusal quotes the file: an unknown key, and the
    // name of a task that an event cannot find.
    const QString path = write(folder, QStringLiteral("разметка.toml"),
                               "\"<a href='https://example.org'>ключ</a>\" = 1\n"
                               "[[event]]\ntick = 1\naction = \"remove\"\nname = \"<b>Нет</b>\"\n");
    FormDriver ui;
    Dialogs dialogs;
    QString message;
    dialogs.expect(pressButton(QMessageBox::Ok, &message));
    QVERIFY(dropFile(ui.edit("txtName"), path));
    QTRY_VERIFY(dialogs.allAnswered());
    QVERIFY2(message.contains(QStringLiteral("«<a href='https://example.org'>ключ</a>»")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("«<b>Нет</b>»")), qPrintable(message));
}

void ExerciseActionsTest::droppedFileOpens_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("name field") << "txtName";
    QTest::newRow("task list") << "listTasks";
    QTest::newRow("progress panel") << "Panel3";
    QTest::newRow("duration field") << "numInterval";
}

void ExerciseActionsTest::droppedFileOpens() {
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QString path = write(folder, QStringLiteral("two.toml"), twoTasks);
    FormDriver ui;
    // The rows name widgets of different kinds, because a text field, a list and a spin box each
    // have drag handling of their own that could take the file before the window does.
    QWidget* widget = ui.form->findChild<QWidget*>(target);
    QVERIFY(widget);
    // A real drop lands on the innermost widget under the pointer. For a scroll area that is its
    // viewport, and for a spin box the line edit inside it, so the event is sent there and not to
    // the outer widget.
    if (auto* list = qobject_cast<QAbstractScrollArea*>(widget))
        widget = list->viewport();
    if (auto* spin = qobject_cast<TSpinEdit*>(widget))
        widget = spin->lineEdit();

    QVERIFY(dropFile(widget, path));

    // No Dialogs object is set up here: the list is empty before the drop, so there is nothing to
    // ask about.
    QCOMPARE(ui.listTexts(), (QStringList{"Фон", "Сеть"}));
    // The name field must stay empty in every row; in the "name field" row this shows that the
    // path was not also inserted as text.
    QCOMPARE(ui.edit("txtName")->text(), QString());
    QCOMPARE(ui.field("numInterval")->text(), QStringLiteral("250"));
}

void ExerciseActionsTest::droppedTextIsNotAFile() {
    FormDriver ui;
    QLineEdit* name = ui.edit("txtName");
    // The drag events keep a pointer to this object and do not own it, so it has to outlive both
    // of them.
    QMimeData data;
    data.setText(QStringLiteral("Задача"));
    // The enter event goes first, as in a real drag, where a widget accepts the drag before it is
    // given the drop.
    QDragEnterEvent enter(name->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
    QDropEvent drop(QPointF(name->rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(name, &drop);
    // The field takes the text as it always did.
    QCOMPARE(name->text(), QStringLiteral("Задача"));
    QCOMPARE(ui.listTexts(), QStringList());
}

// A FIFO with no writer would block the window in open() for ever, whichever way it came.
void ExerciseActionsTest::fifoIsRefusedAtOnce() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("канал.toml"));
    // encodeName() turns the Cyrillic path into the bytes the file system uses, so that the FIFO
    // made by the C call is the same file Qt is later asked to open.
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    FormDriver ui;
    usingQtDialogs(ui);
    // With a task in the list, opening a good file would bring up the question about replacing.
    // Just the refusal is queued below, so the check of the file's kind has to come before that
    // question.
    ui.addTask(QStringLiteral("Своя"), 7, 3);
    const QString refusal = QStringLiteral("Не удалось открыть упражнение «канал.toml».\n"
                                           "это не обычный файл (канал или устройство)");
    // Chosen by Ctrl+O.
    Dialogs dialogs;
    QString message;
    dialogs.expect(typePath(path));
    dialogs.expect(pressButton(QMessageBox::Ok, &message));
    pressOpen();
    QTRY_VERIFY(dialogs.allAnswered());
    QCOMPARE(message, refusal);
    // Dropped on the window.
    message.clear();
    dialogs.expect(pressButton(QMessageBox::Ok, &message));
    QVERIFY(dropFile(ui.edit("txtName"), path));
    QTRY_VERIFY(dialogs.allAnswered());
    QCOMPARE(message, refusal);
    QCOMPARE(ui.listTexts(), QStringList{"Своя"});
}

// Opening a file that needs more memory than there is is refused, and the tasks stay.
void ExerciseActionsTest::fileTooLargeForMemoryChangesNothing() {
    if (sanitizerReservesAddressSpace)
        QSKIP("a sanitizer reserves more address space than the limit leaves");
    QTemporaryDir folder;
    // A million tasks, as many as a file may hold: about 15 MB of text, and many times that
    // once read.
    std::string many = "task = [\n";
    // Ten tasks go on a line: the entry whose index ends in 9 closes it. The comma after the last
    // entry is valid in a TOML array.
    for (int i = 0; i < 1000000; ++i)
        many += "{name=\"" + std::to_string(i) + (i % 10 == 9 ? "\"},\n" : "\"},");
    many += "]\n";
    // Written before the limit below is set, so that the shortage is met by the window's reading
    // and not by the making of the file.
    const QString path = write(folder, QStringLiteral("большое.toml"), many);
    many = {};
    FormDriver ui;
    ui.addTask(QStringLiteral("Своя"), 7, 3);
    Dialogs dialogs;
    QString message;
    dialogs.expect(pressButton(QMessageBox::Ok, &message));
    {
        // The block keeps the limit alive for the drop alone. The waiting and comparing after it
        // must not run short of memory themselves.
        const AddressSpaceLimit limit(64 * 1024 * 1024);
        QVERIFY(dropFile(ui.edit("txtName"), path));
    }
    QTRY_VERIFY(dialogs.allAnswered());
    QCOMPARE(message, QStringLiteral("Не удалось открыть упражнение «большое.toml».\n"
                                     "не хватило памяти"));
    QCOMPARE(ui.listTexts(), QStringList{"Своя"});
}

// The window ticks through the same runner as a run without a window: stepped tick by
// tick, it is where the headless run is after as many steps.
void ExerciseActionsTest::scriptHappensWhileTheWindowTicks() {
    // EXAMPLES has to be a macro that expands to a narrow string literal, because it is joined
    // with the file name at compile time.
    const QString path = QStringLiteral(EXAMPLES "/preemption.toml");
    const auto reading = readExerciseFile(path);
    // The reading holds either the Exercise or a QString with the reason it failed. Check which
    // before std::get, which throws when the other one is held.
    QVERIFY(std::holds_alternative<Exercise>(reading));
    // Declared before the runner that works on it, so that it is also destroyed after it.
    TaskScheduler headless;
    ExerciseRunner runner(headless);
    runner.load(std::get<Exercise>(reading));

    FormDriver ui;
    QVERIFY(ui.form->exerciseActions().openFile(path));
    ui.startWithManualTicks();
    // The headless run decides when to stop. Both sides take one step per round and are compared
    // at once, so a difference shows up at the tick where it begins and not at the end, where the
    // two might agree again.
    while (!runner.finished()) {
        runner.step();
        ui.tick();
        const TaskList& list = headless.taskList();
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << QString::fromStdString(std::string(list.textAt(i)));
        QCOMPARE(ui.listTexts(), texts);
        QCOMPARE(ui.shown(), (QStringList{QString::fromStdString(std::string(headless.shownName())),
                                          QString::number(headless.shownPriority()),
                                          QString::number(headless.shownRemaining())}));
    }
    // Without a fixed total the test would also pass if the exercise were finished at once and the
    // loop never ran.
    QCOMPARE(ui.form->scheduler().tickCount(), 13u);
}

void ExerciseActionsTest::stopEventStopsTheTimer() {
    QTemporaryDir folder;
    // The priority is left out of the file, and the task is expected to show 100.
    const QString path = write(folder, QStringLiteral("stop.toml"),
                               "[[task]]\nname = \"A\"\nactions = 5\n"
                               "[[event]]\ntick = 3\naction = \"stop\"\n");
    FormDriver ui;
    QVERIFY(ui.form->exerciseActions().openFile(path));
    ui.startWithManualTicks();
    ui.tick(2);
    QVERIFY(ui.ticker()->isActive());
    // The third step meets the stop event before any action is done. The tick count therefore
    // stays at 2, and the task keeps 5 - 2 = 3 actions.
    ui.tick();
    QVERIFY(!ui.ticker()->isActive());
    QCOMPARE(ui.form->scheduler().tickCount(), 2u);
    QCOMPARE(ui.shown(), (QStringList{"A", "100", "3"}));

    // Started again, it goes on with the tick the stop came before.
    ui.click("btnname");
    ui.tick();
    QCOMPARE(ui.form->scheduler().tickCount(), 3u);
    QCOMPARE(ui.shown(), (QStringList{"A", "100", "2"}));
}

void ExerciseActionsTest::ctrlSSavesWhatReadsBackTheSame() {
    QTemporaryDir folder;
    // Names that are hard to write as TOML: quotes and a backslash, a line break, an emoji joined
    // from several code points, and 100000 characters in one string. The first task has the
    // highest priority, so the ticks below change that one alone.
    Exercise hard;
    hard.title = "Трудные имена";
    hard.durationMs = 40;
    hard.tasks = {{"\"кавычки\" и \\", 5, 300, false},
                  {"две\nстроки", 4, 200, true},
                  {"эмодзи 😀🧑‍🏫", 3, 100, false},
                  {std::string(100000, 'x'), 2, 50, false}};
    // The file is produced by writeExercise(), so the names make the trip twice: once out of this
    // writer and once out of the window's own save.
    const QString path = write(folder, QStringLiteral("hard.toml"), writeExercise(hard));
    FormDriver ui;
    usingQtDialogs(ui);
    QVERIFY(ui.form->exerciseActions().openFile(path));
    ui.startWithManualTicks();
    ui.tick(2);

    const QString saved = folder.filePath(QStringLiteral("saved.toml"));
    Dialogs dialogs;
    dialogs.expect(typePath(saved));
    pressSave();
    QTRY_VERIFY(dialogs.allAnswered());

    // The tasks as they are now: two actions done, the duration the window runs with.
    Exercise now = hard;
    now.durationMs = 1000000;
    // Two ticks took 5 actions down to 3. The other tasks never ran, and the second is still
    // blocked, so the rest of the copy stands as it was.
    now.tasks[0].actions = 3;
    const auto reading = readExerciseFile(saved);
    // On failure the variant holds the reader's message, which is printed in place of a bare
    // "false".
    QVERIFY2(std::holds_alternative<Exercise>(reading),
             qPrintable(std::get_if<QString>(&reading) ? std::get<QString>(reading) : ""));
    QVERIFY(std::get<Exercise>(reading) == now);

    FormDriver other;
    QVERIFY(other.form->exerciseActions().openFile(saved));
    QCOMPARE(other.listTexts(), ui.listTexts());
    const TaskList& list = ui.form->scheduler().taskList();
    const TaskList& loaded = other.form->scheduler().taskList();
    // The equal list texts checked above guarantee the same number of tasks on both sides, so one
    // index is valid for both lists.
    for (int i = 0; i < list.count(); ++i) {
        QCOMPARE(*loaded.taskAt(i).name, *list.taskAt(i).name);
        QCOMPARE(loaded.taskAt(i).opCount, list.taskAt(i).opCount);
        QCOMPARE(loaded.taskAt(i).priority, list.taskAt(i).priority);
        QCOMPARE(loaded.taskAt(i).blocked, list.taskAt(i).blocked);
    }
}

// Saved after two ticks, the exercise's events still to come are kept, counted from the
// next tick: the saved file plays the rest of the run as the window goes on with it.
void ExerciseActionsTest::ctrlSKeepsTheScriptStillToCome() {
    QTemporaryDir folder;
    FormDriver ui;
    usingQtDialogs(ui);
    QVERIFY(ui.form->exerciseActions().openFile(QStringLiteral(EXAMPLES "/preemption.toml")));
    ui.startWithManualTicks();
    ui.tick(2);
    const QString saved = folder.filePath(QStringLiteral("rest.toml"));
    Dialogs dialogs;
    dialogs.expect(typePath(saved));
    pressSave();
    QTRY_VERIFY(dialogs.allAnswered());

    const auto reading = readExerciseFile(saved);
    QVERIFY(std::holds_alternative<Exercise>(reading));
    const Exercise& rest = std::get<Exercise>(reading);
    QCOMPARE(rest.title, std::string("Вытеснение"));
    // Ticks in the saved file are the original ones less the ticks already done. With two done,
    // the events found here at 1 and 6 belong to ticks 3 and 8 of the full run.
    QCOMPARE(rest.events.size(), 2u);
    QCOMPARE(rest.events[0].tick, 1u);
    QCOMPARE(rest.events[0].task.name, std::string("Сеть"));
    QCOMPARE(rest.events[1].tick, 6u);

    FormDriver replay;
    QVERIFY(replay.form->exerciseActions().openFile(saved));
    replay.startWithManualTicks();
    // Ticks until the run ends and its timer stops, noting what the window shows after each one.
    // It must be given a driver that has been started, or it returns an empty list.
    const auto runToTheEnd = [](const FormDriver& driver) {
        QList<QStringList> shown;
        while (driver.ticker()->isActive()) {
            driver.tick();
            shown << driver.shown();
        }
        return shown;
    };
    const QList<QStringList> goingOn = runToTheEnd(ui);
    // The whole exercise takes 13 ticks, as scriptHappensWhileTheWindowTicks() checks, and 2 are
    // done, so 11 remain. The fixed size also keeps two empty lists from passing as equal.
    QCOMPARE(goingOn.size(), 11);
    QCOMPARE(runToTheEnd(replay), goingOn);
}

// An event whose task has left by the time of saving could only find nothing: the file keeps
// what it can read back, and the window says what it left out.
void ExerciseActionsTest::ctrlSLeavesOutEventsWithoutTheirTask() {
    QTemporaryDir folder;
    // After three ticks A has done its one action and left the list, while B is still there. The
    // edit of A is therefore the event that cannot be kept, and the removal of B the one that can.
    const QString path = write(folder, QStringLiteral("gone.toml"),
                               "[[task]]\nname = \"A\"\nactions = 1\n"
                               "[[task]]\nname = \"B\"\nactions = 5\n"
                               "[[event]]\ntick = 6\naction = \"edit\"\nname = \"A\"\n"
                               "priority = 5\n"
                               "[[event]]\ntick = 7\naction = \"remove\"\nname = \"B\"\n");
    FormDriver ui;
    QVERIFY(ui.form->exerciseActions().openFile(path));
    ui.startWithManualTicks();
    ui.tick(3);
    QString told;
    Dialogs dialogs;
    dialogs.expect(pressButton(QMessageBox::Ok, &told));
    const QString saved = folder.filePath(QStringLiteral("rest.toml"));
    // Leaving an event out is not a failure: the save still returns true, and the box merely
    // informs.
    QVERIFY(ui.form->exerciseActions().saveFile(saved));
    QTRY_VERIFY(dialogs.allAnswered());
    // The number is the count of events left out; the rest of the wording is free to change.
    QVERIFY2(told.contains(QStringLiteral(": 1.")), qPrintable(told));
    const auto reading = readExerciseFile(saved);
    QVERIFY(std::holds_alternative<Exercise>(reading));
    const Exercise& rest = std::get<Exercise>(reading);
    QCOMPARE(rest.tasks.size(), 1u);
    QCOMPARE(rest.events.size(), 1u);
    QCOMPARE(rest.events[0].action, EventAction::Remove);
    // Counted from the next tick after the save: 7 - 3 = 4.
    QCOMPARE(rest.events[0].tick, 4u);
}

// Both dialogs start where the exercise is; saving offers its own name.
void ExerciseActionsTest::dialogsStartAtTheExercise() {
    QTemporaryDir folder;
    const QString path = write(folder, QStringLiteral("урок.toml"), twoTasks);
    FormDriver ui;
    usingQtDialogs(ui);
    QVERIFY(ui.form->exerciseActions().openFile(path));
    QStringList offered;
    // Notes the folder and the offered name, then rejects the dialog, so nothing is opened or
    // written. Each call adds two entries, and so the test waits for a size of 2 before it goes on
    // to the save dialog.
    const auto note = [&offered](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        offered << QDir(dialog->directory()).absolutePath() << name->text();
        dialog->reject();
    };
    Dialogs dialogs;
    dialogs.expect(note);
    dialogs.expect(note);
    pressOpen();
    QTRY_COMPARE(offered.size(), 2);
    // Closing the first dialog may leave the window inactive for a moment, and a window shortcut
    // needs an active window. The key is then sent to the form itself, without relying on which
    // widget has the focus.
    ui.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ui.form.get()));
    QTest::keyClick(ui.form.get(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(dialogs.allAnswered());
    const QString where = QFileInfo(path).absolutePath();
    // The open dialog offers the folder with an empty name, the save dialog the same folder with
    // the name of the exercise's file.
    QCOMPARE(offered, (QStringList{where, QString(), where, QStringLiteral("урок.toml")}));
}

void ExerciseActionsTest::failedSaveSaysWhyAndKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString path = write(folder, QStringLiteral("old.toml"), twoTasks);
    FormDriver ui;
    usingQtDialogs(ui);
    QVERIFY(ui.form->exerciseActions().openFile(path));

    Dialogs dialogs;
    QString message;
    dialogs.expect(typePath(path));
    dialogs.expect(pressButton(QMessageBox::Yes, nullptr, false)); // replace the old file
    dialogs.expect(pressButton(QMessageBox::Ok, &message));
    {
        // As on a full disk: the new file cannot grow past a few bytes.
        rlimit old{};
        // The old limit is kept to be put back. Just the soft limit is lowered below, because a
        // process without privileges could not raise a lowered hard limit again.
        getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, which is the error the message is expected to report.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The write has to happen before this call returns, as the limit is lifted on the next
        // line.
        pressSave();
        // The limit is restored before the signal's handling. In the other order, a write in
        // between could still hit the limit and end the test program.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
    }
    QTRY_VERIFY(dialogs.allAnswered());

    // A failed save names the full path, unlike the refusals on opening, which give the file name
    // alone.
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось сохранить упражнение в «") + path +
                                QStringLiteral("».\n")),
             qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("файл слишком велик")), qPrintable(message));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(twoTasks));
    // The old file must be the only one in the folder, so a partly written new file may not be
    // left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.toml"});
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here, after the class. Test bodies may still follow, being ordinary member definitions.
QTEST_MAIN(ExerciseActionsTest)
#include "exercise_actions_test.moc"

void ExerciseActionsTest::randomExerciseFromTheJournalShowsItsSeed() {
    FormDriver ui;
    QTest::keyClick(ui.form.get(), Qt::Key_F2);
    JournalWindow* journal = ui.form->journalWindow();
    QVERIFY(journal);
    auto* bar = journal->findChild<QToolBar*>(QStringLiteral("exerciseToolBar"));
    QVERIFY(bar);
    // The button is found through the action it stands for, which proves that the journal's tool
    // bar offers the very action the main window owns.
    auto* button =
        qobject_cast<QToolButton*>(bar->widgetForAction(ui.form->exerciseActions().randomAction()));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Случайное упражнение…"));

    // Fields not set here keep the defaults of GeneratorOptions. The dialog must start from the
    // same defaults for its command to equal the expected one.
    GeneratorOptions chosen;
    chosen.seed = 2026;
    chosen.tasks = 6;
    chosen.maxActions = 5;
    chosen.maxPriority = 9;
    chosen.arrivals = 6;
    chosen.interrupts = 2;
    QString freshSeedShown;
    Dialogs dialogs;
    dialogs.expect([&](QWidget* dialog) {
        auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("seedEdit"));
        QVERIFY(seed);
        // A fresh seed is there from the start, and the command that makes the same exercise.
        freshSeedShown = commandShown(dialog);
        // The space after the seed makes the match exact: a seed of 12 must not be found in
        // "--seed 123 ".
        QVERIFY2(freshSeedShown.contains(QStringLiteral("--seed ") + seed->text() + u' '),
                 qPrintable(freshSeedShown));
        FormDriver::retype(seed, QStringLiteral("2026"));
        typeInto(dialog, "tasksSpin", 6);
        typeInto(dialog, "maxActionsSpin", 5);
        typeInto(dialog, "maxPrioritySpin", 9);
        typeInto(dialog, "arrivalsSpin", 6);
        typeInto(dialog, "interruptsSpin", 2);
        // Compared before the dialog is accepted, as the command must follow the fields while they
        // are being typed.
        QCOMPARE(commandShown(dialog), QString::fromStdString(generatorCommand(chosen)));
        QTest::mouseClick(openButton(dialog), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(dialogs.allAnswered());

    // The same options and seed have to give an equal exercise, so the test generates its own copy
    // and compares the whole of it with what the window loaded.
    QCOMPARE(ui.form->runner().loaded(), generateExercise(chosen));
    QCOMPARE(ui.form->runner().title(), "Случайное упражнение, зерно 2026");
    QCOMPARE(ui.listTexts(), QStringList{"A"});
    // The journal that asked follows the new run in a window of its own.
    QTRY_VERIFY(ui.form->journalWindow() && ui.form->journalWindow()->isVisible());
}

void ExerciseActionsTest::randomExerciseRefusesBadFieldsAndAsksBeforeReplacing() {
    FormDriver ui;
    ui.addTask(QStringLiteral("Своя"), 7, 3);
    QAction* action = ui.form->exerciseActions().randomAction();
    QVERIFY(ui.form->actions().contains(action));

    QString question;
    Dialogs dialogs;
    dialogs.expect([](QWidget* dialog) {
        // More actions at least than at most: refused, and said why.
        typeInto(dialog, "minActionsSpin", 9);
        QVERIFY(!openButton(dialog)->isEnabled());
        QVERIFY2(commandShown(dialog).startsWith(QStringLiteral("--actions")),
                 qPrintable(commandShown(dialog)));
        // Made valid again, so that the next refusal can come from the interrupts alone.
        typeInto(dialog, "minActionsSpin", 2);
        // More interrupts than ticks with an action.
        typeInto(dialog, "tasksSpin", 2);
        // Two tasks of at least 2 actions may give as few as 4 ticks with an action. Four
        // interrupts are refused, and 3, typed next, must pass, so both sides of the boundary are
        // tried.
        typeInto(dialog, "interruptsSpin", 4);
        QVERIFY(!openButton(dialog)->isEnabled());
        typeInto(dialog, "interruptsSpin", 3);
        auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("seedEdit"));
        // With the other fields valid, the empty seed is the one thing left that can disable the
        // button. Typing 7 enables it, which also confirms that 3 interrupts were accepted.
        FormDriver::retype(seed, QString());
        QVERIFY(!openButton(dialog)->isEnabled());
        FormDriver::retype(seed, QStringLiteral("7"));
        QVERIFY(openButton(dialog)->isEnabled());
        // Return in the seed field accepts the dialog, the way in that needs no mouse.
        QTest::keyClick(seed, Qt::Key_Return);
    });
    dialogs.expect(pressButton(QMessageBox::No, &question));
    action->trigger();
    QTRY_VERIFY(dialogs.allAnswered());
    // The question names the new exercise by its title and seed, so the user knows what the
    // present tasks would be given up for. The answer is No, and the list stays as it was.
    QVERIFY2(question.contains(QStringLiteral("«Случайное упражнение, зерно 7»")),
             qPrintable(question));
    QCOMPARE(ui.listTexts(), QStringList{"Своя"});
}
