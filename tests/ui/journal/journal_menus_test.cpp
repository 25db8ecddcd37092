// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's menu bar and the program's help, reached from the keyboard: the menus' Alt
// keys, arrows and Return, F1 in either window, and the dialogs the help menu opens.

#include "journal_driver.h"
#include "ui/common/program_language.h"
#include "ui/comparison/comparison_strips.h"
#include "ui/comparison/comparison_view.h"
#include "ui/help/program_help.h"
#include "ui/journal/timeline_painter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>

namespace {

// The Alt key of a menu's title, as its mnemonic makes it.
void openMenuByKey(QWidget* window, const QString& title) {
    // A title without an ampersand has no mnemonic, so the sequence is empty and the check fails.
    // A failed check leaves this helper but not the test that called it: the test goes on to
    // openPopup, which stops the run when no menu is up.
    const QKeySequence mnemonic = QKeySequence::mnemonic(title);
    QVERIFY2(!mnemonic.isEmpty(), qPrintable(title));
    // A mnemonic is a single combination, Alt with the marked letter. For "&Файл" its key code is
    // the code of the capital Ф, which the next step turns into the text "ф".
    const QKeyCombination key = mnemonic[0];
    // A Cyrillic letter, typed as a Russian keyboard types it.
    const QString letter = QString(QChar(key.key())).toLower();
    // QTest::keyClick takes a Latin-1 character or a key without its text, so the key and the
    // Cyrillic letter it types are sent together here.
    QTest::sendKeyEvent(QTest::Click, window, key.key(), letter, key.keyboardModifiers());
}

// The menu that the last key opened; the test fails at its next step when none did.
QMenu* openPopup() {
    // Any menu that is up satisfies the wait, even one opened by an earlier step. For a submenu,
    // whose parent is still open, the tests therefore wait for a popup other than the parent.
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
        qFatal("no menu came up");
    // The wait tells just whether a menu was there, so the popup is asked for once more.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Moves down the open menu to the entry `text` with the arrow keys and presses Return on it.
void chooseByKeys(QMenu* menu, const QString& text) {
    // One check more than there are entries, since each check comes before its key press. With 3
    // entries and none highlighted, the last one is reached after 3 presses and found by the
    // fourth check. Separators count towards the limit but take no highlight, so the limit is at
    // times generous.
    for (int presses = 0; presses < menu->actions().size() + 1; ++presses) {
        // The text is compared with its ampersand, so a submenu is asked for as "&Вкладка" and a
        // plain entry as "Шаг".
        if (menu->activeAction() && menu->activeAction()->text() == text) {
            // When the entry opens a modal dialog, this call may not come back until the dialog is
            // closed. Whatever answers the dialog has to be queued before this function is called.
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        QTest::keyClick(menu, Qt::Key_Down);
    }
    // Marks the running test as failed and returns to the caller, whose next statement still runs.
    QFAIL(qPrintable(QStringLiteral("no entry ") + text));
}

// Runs `use` on the modal dialog that the next step brings up, then closes it with Escape.
// «Файл» → «Отчёт…», the file's name typed into the dialog that comes up.
void answerFileDialog(const QString& path);

// The answer is queued before the keys are sent, because the Return in chooseByKeys may stay
// inside the dialog's own event loop until the dialog is answered.
void saveReportAs(QWidget* journal, const QString& path) {
    answerFileDialog(path);
    openMenuByKey(journal, QStringLiteral("&Файл"));
    chooseByKeys(openPopup(), QStringLiteral("Отчёт…"));
}

// Answers the next file dialog with `path`.
void answerFileDialog(const QString& path) {
    // A zero timer fires as soon as an event loop turns, and that should be the dialog's own. A
    // step that handles events between this call and the dialog would let it fire too early and
    // end the run. The path is copied, as this function has long returned by then.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The name field of the dialog Qt draws itself. A dialog of the platform would have no
        // such child, and the run would stop below instead of waiting in a dialog that nobody
        // closes.
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            qFatal("no file dialog came up");
        // Set in one go, so that no completion changes the path while it grows.
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// Disk (5) away on I/O for 2 ticks after each of its first two actions against Calc (1),
// run for `steps` ticks and compared in the journal's tab under the usual policies.
JournalWindow* compareDiskAgainstCalc(JournalDriver& driver, int steps = 0) {
    // Three actions with I/O after the first two make 2 spells of 2 ticks, so Disk is away for 4
    // ticks in all.
    ExerciseTask disk{"Disk", 3, 5, false};
    disk.io = {1, 2};
    Exercise exercise;
    exercise.tasks = {{"Calc", 6, 1, false}, disk};
    driver.form->loadExercise(exercise);
    // The report's test asks for 6 ticks, so that the run's own timeline has I/O to draw. The
    // export's test looks at the comparison alone and leaves the steps at 0.
    driver.step(steps);
    JournalWindow* journal = driver.openJournal();
    auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
    // Tabs are counted from 0 in the order reasons, statistics, comparison, so 2 is the
    // comparison.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    ComparisonView* view = journal->comparison();
    // The spy has to exist before the click. Its wait counts just the signals that come after the
    // wait begins, so it relies on the comparison finishing from the event loop and not within the
    // click.
    QSignalSpy compared(view, &ComparisonView::compared);
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnCompare")), Qt::LeftButton);
    // QVERIFY returns without a value, which a function that returns a pointer cannot do, so a
    // failure here ends the run.
    if (!compared.wait(10000))
        qFatal("the comparison did not finish");
    return journal;
}

// Queue this before the step that opens the dialog. `use` is copied, but `seen` is kept by
// reference, as are the locals that the tests' lambdas fill, so all of them must live until the
// dialog has closed. `seen` tells a dialog that never came from one that came with the wrong
// contents.
void whenModal(const std::function<void(QWidget*)>& use, bool& seen) {
    QTimer::singleShot(0, [use, &seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        seen = dialog != nullptr;
        if (!dialog)
            return;
        use(dialog);
        // Ends the dialog's event loop, so that the step which opened the dialog can return to the
        // test.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// The texts keep their ampersands, so a comparison also checks which letter opens each menu.
QStringList titles(const QMenuBar* bar) {
    QStringList found;
    for (const QAction* action : bar->actions())
        found << action->text();
    return found;
}

// Separators are left out, so regrouping a menu fails no test. A submenu counts as one entry,
// under its title.
QStringList entries(const QMenu* menu) {
    QStringList found;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            found << action->text();
    }
    return found;
}

} // namespace

// Each test makes its own JournalDriver and so its own windows, but the temporary settings last
// for the whole run. A test that changes a setting others depend on puts it back, as the language
// test does.
class JournalMenusTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the tests, so no window of theirs is made before the settings
    // are moved to a temporary place. The version is fixed here for the test of the about dialog
    // to find.
    void initTestCase() {
        JournalDriver::useTemporarySettings();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0+20261225.120000.g1234567"));
    }

    // Whole lists are compared, so a command that is added, removed, renamed or moved has to be
    // changed here as well.
    void menusHoldTheCommands() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        auto* bar = journal->findChild<QMenuBar*>(QStringLiteral("journalMenuBar"));
        QVERIFY(bar);
        QCOMPARE(titles(bar),
                 (QStringList{QStringLiteral("&Файл"), QStringLiteral("&Моделирование"),
                              QStringLiteral("&Вид"), QStringLiteral("&Справка")}));
        // Finds a menu by its object name, so submenus are reached without opening their parents.
        auto menu = [&](const char* name) {
            return entries(journal->findChild<QMenu*>(QString::fromLatin1(name)));
        };
        QCOMPARE(menu("fileMenu"),
                 (QStringList{
                     QStringLiteral("Открыть упражнение…"), QStringLiteral("Сохранить упражнение…"),
                     QStringLiteral("Случайное упражнение…"), QStringLiteral("Проверить ответ…"),
                     QStringLiteral("&Экспорт"), QStringLiteral("Отчёт…"),
                     QStringLiteral("Копировать"), QStringLiteral("&Выход")}));
        QCOMPARE(menu("exportMenu"), (QStringList{QStringLiteral("PNG…"), QStringLiteral("SVG…"),
                                                  QStringLiteral("Сохранить CSV…")}));
        QCOMPARE(menu("runMenu"),
                 (QStringList{QStringLiteral("Запуск"), QStringLiteral("Остановка"),
                              QStringLiteral("Шаг"), QStringLiteral("Предсказание"),
                              QStringLiteral("Требовать предсказание"), QStringLiteral("Медленнее"),
                              QStringLiteral("Быстрее")}));
        // The entries stand in the order of the tabs: choosing the second, the statistics, is
        // expected elsewhere to give tab index 1.
        QCOMPARE(menu("tabsMenu"),
                 (QStringList{QStringLiteral("Причины"), QStringLiteral("Статистика"),
                              QStringLiteral("Сравнение")}));
        QCOMPARE(menu("helpMenu"),
                 (QStringList{QStringLiteral("Справка"), QStringLiteral("Сочетания клавиш"),
                              QStringLiteral("О программе")}));
    }

    void runMenuStartsStopsAndStepsFromTheKeys() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 10);
        JournalWindow* journal = driver.openJournal();
        const QString runMenu = QStringLiteral("&Моделирование");

        // The step comes first, while the simulation stands still and the count must be exactly 1.
        // Once it is started, its own timer may add ticks, so no count is checked after that.
        openMenuByKey(journal, runMenu);
        chooseByKeys(openPopup(), QStringLiteral("Шаг"));
        QCOMPARE(driver.form->scheduler().tickCount(), std::uint64_t{1});

        openMenuByKey(journal, runMenu);
        chooseByKeys(openPopup(), QStringLiteral("Запуск"));
        QVERIFY(driver.form->simulationRunning());
        // While it runs, the menu passes over the commands that cannot be used.
        openMenuByKey(journal, runMenu);
        // Kept in a variable so that the start command's state can be checked while the menu is
        // open, before an entry is chosen from it.
        QMenu* menu = openPopup();
        QVERIFY(!journal->findChild<QAction*>(QStringLiteral("actionStart"))->isEnabled());
        chooseByKeys(menu, QStringLiteral("Остановка"));
        QVERIFY(!driver.form->simulationRunning());
    }

    void viewMenuSwitchesTabsAndFollows() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 5, 10);
        driver.step(4);
        JournalWindow* journal = driver.openJournal();
        auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        QCOMPARE(tabs->currentIndex(), 0);
        openMenuByKey(journal, QStringLiteral("&Вид"));
        QMenu* view = openPopup();
        chooseByKeys(view, QStringLiteral("&Вкладка"));
        QMenu* tabsMenu = nullptr;
        // openPopup would not do here: the view menu is still open and would be returned at once.
        // The wait ends when the active popup is a different menu.
        QTRY_VERIFY((tabsMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) &&
                    tabsMenu != view);
        chooseByKeys(tabsMenu, QStringLiteral("Статистика"));
        QCOMPARE(tabs->currentIndex(), 1);

        // Moves the selection away from the end first, so that the jump to tick 4, the last of the
        // 4 steps, can be told from a selection that was there already.
        driver.timeline()->selectTick(1);
        openMenuByKey(journal, QStringLiteral("&Вид"));
        chooseByKeys(openPopup(), QStringLiteral("К последнему такту"));
        QCOMPARE(driver.timeline()->selectedTick(), std::uint64_t{4});
        QVERIFY(driver.timeline()->following());
    }

    // «Вид» → «Цвета уровней очереди» paints the feedback queue's strip in the colours of the
    // levels its task ran on, and back; the other strips keep the tasks' colours. A alone
    // under mlfq:1,2,4 runs tick 1 on level 1, ticks 2-3 on level 2, tick 4 on level 3.
    void viewMenuColoursTheStripsByLevel() {
        JournalDriver driver;
        // Four actions are the fewest that reach level 3: levels 1 and 2 take 1 + 2 = 3 ticks, and
        // the fourth is the first on level 3.
        driver.addTask(QStringLiteral("A"), 4, 10);
        JournalWindow* journal = driver.openJournal();
        auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        tabs->setCurrentIndex(2);
        auto* view = journal->findChild<ComparisonView*>(QStringLiteral("ComparisonView"));
        QSignalSpy compared(view, &ComparisonView::compared);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                          Qt::LeftButton);
        QVERIFY(compared.wait(10000));
        ComparisonStrips& strips = view->strips();
        // The strip is found by its policy's name, not by a fixed position; -1 stands for not
        // found.
        int queue = -1;
        for (int strip = 0; strip < strips.stripCount(); ++strip) {
            if (strips.policyOf(strip) == QStringLiteral("mlfq:1,2,4"))
                queue = strip;
        }
        // Refuses 0 as well as -1, because strip 0 serves below as the strip that must keep its
        // task's colour.
        QVERIFY(queue > 0);
        // Grabs the strips anew on each call, so it reads the colours as they are now. The pixel
        // lies one step inside the cell's corner, away from the edge and from a mark in the middle
        // such as the one for I/O.
        const auto shown = [&](int strip, std::uint64_t tick) {
            return strips.grab().toImage().pixelColor(strips.cellRect(strip, tick).topLeft() +
                                                      QPoint(1, 1));
        };
        // A is the first task added, so its colour has index 0.
        QCOMPARE(shown(queue, 1), taskColour(0));

        // The same entry switches the colours on and off, so the second call brings back the state
        // before the first.
        const auto toggle = [&] {
            openMenuByKey(journal, QStringLiteral("&Вид"));
            chooseByKeys(openPopup(), QStringLiteral("Цвета уровней очереди"));
        };
        toggle();
        QVERIFY(strips.colourByLevel());
        QCOMPARE(shown(queue, 1), levelColour(1));
        QCOMPARE(shown(queue, 2), levelColour(2));
        QCOMPARE(shown(queue, 3), levelColour(2));
        QCOMPARE(shown(queue, 4), levelColour(3));
        QCOMPARE(shown(0, 1), taskColour(0));
        // The legend names the levels the strips show, each on its colour, after the idle
        // tick's entry; without the levels' colours it has none of them.
        QCOMPARE(strips.legendKeys(),
                 QStringList({QStringLiteral("простой"), QStringLiteral("уровень 1"),
                              QStringLiteral("уровень 2"), QStringLiteral("уровень 3")}));
        // Tick 4 is checked because it was last seen in a level's colour, so the task's colour
        // there shows that the strip was painted again.
        toggle();
        QCOMPARE(shown(queue, 4), taskColour(0));
        QCOMPARE(strips.legendKeys(), QStringList({QStringLiteral("простой")}));
    }

    // The report is the text the command line prints for the run so far: the journal's
    // lines, then the figures.
    void fileMenuSavesTheReport() {
        JournalDriver driver;
        // Two actions but three steps, so the report also covers a tick after the task has used up
        // its actions.
        driver.addTask(QStringLiteral("A"), 2, 10);
        driver.step(3);
        JournalWindow* journal = driver.openJournal();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("отчёт.txt"));
        // The same command and dialog are expected to give plain text for this name and a page
        // with headings for a name ending in .html.
        saveReportAs(journal, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(file.readAll());
        // Takes the part after the last double space: "a  b  c" gives "c". The columns before it
        // may be laid out differently in the window and in the file, so they are not compared.
        for (const QString& line : driver.reasonLines())
            QVERIFY2(report.contains(line.trimmed().section(QStringLiteral("  "), -1)),
                     qPrintable(line + u'\n' + report));
        QVERIFY2(report.contains(QStringLiteral("Средний оборот")), qPrintable(report));
        QVERIFY(report.indexOf(driver.reasonLines().constLast().section(QStringLiteral("  "), -1)) <
                report.indexOf(QStringLiteral("Средний оборот")));
    }

    // A report drawn as a page carries the comparison made in its tab, after the statistics.
    void reportCarriesTheComparisonMade() {
        JournalDriver driver;
        driver.addTask(QStringLiteral("A"), 2, 10);
        driver.addTask(QStringLiteral("B"), 1, 20);
        JournalWindow* journal = driver.openJournal();
        auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
        // The comparison must be made before the report is saved, as the report carries the one
        // found in the tab.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        ComparisonView* view = journal->comparison();
        QSignalSpy compared(view, &ComparisonView::compared);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                          Qt::LeftButton);
        QVERIFY(compared.wait(10000));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("отчёт.html"));
        saveReportAs(journal, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(file.readAll());
        const qsizetype statistics = report.indexOf(QStringLiteral("<h2>Статистика</h2>"));
        const qsizetype comparison = report.indexOf(QStringLiteral("<h2>Сравнение политик</h2>"));
        // Both headings must be there and in this order: a missing one gives -1 and fails its
        // check.
        QVERIFY(statistics > 0);
        QVERIFY2(comparison > statistics, qPrintable(report));
        // Searched from the comparison's heading onwards, so a mention earlier in the page does
        // not count.
        QVERIFY(report.indexOf(QStringLiteral("srtf"), comparison) > comparison);
    }

    // The report of a run with I/O draws its ticks away in the timeline's I/O colour, and
    // both its figures and its comparison count them.
    void reportShowsIo() {
        JournalDriver driver;
        // Six ticks of the run itself, since the picture read below must show Disk away.
        JournalWindow* journal = compareDiskAgainstCalc(driver, 6);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("отчёт.html"));
        saveReportAs(journal, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(file.readAll());
        const qsizetype statistics = report.indexOf(QStringLiteral("<h2>Статистика</h2>"));
        const qsizetype comparison = report.indexOf(QStringLiteral("<h2>Сравнение политик</h2>"));
        QVERIFY(statistics > 0 && comparison > statistics);
        QVERIFY(report.indexOf(QStringLiteral("I/O, тактов"), statistics) < comparison);
        QVERIFY(report.indexOf(QStringLiteral("Простоев из-за I/O"), comparison) > comparison);

        const QString start = QStringLiteral("src=\"data:image/png;base64,");
        // Skips the 27 characters of the marker: found at 100, it puts the picture's first base64
        // character at 127. The data then runs up to the next quotation mark.
        const qsizetype from = report.indexOf(start) + start.size();
        const QImage timeline = QImage::fromData(
            QByteArray::fromBase64(report.mid(from, report.indexOf(u'"', from) - from).toLatin1()));
        QVERIFY(!timeline.isNull());
        // An exact match is asked for, so one pixel painted in the plain colour is enough, and
        // both loops stop at the first.
        const QRgb io = timeline::stateColour(TaskState::InIo).rgb();
        bool found = false;
        for (int y = 0; y < timeline.height() && !found; ++y) {
            for (int x = 0; x < timeline.width() && !found; ++x)
                found = timeline.pixel(x, y) == io;
        }
        QVERIFY(found);
    }

    // On the comparison's tab, PNG… and SVG… save its strips as drawn, ticks idle for I/O
    // and the legend included; on the other tabs they go on saving the timeline.
    void exportsTheComparisonOnItsTab() {
        JournalDriver driver;
        JournalWindow* journal = compareDiskAgainstCalc(driver);
        ComparisonStrips& strips = journal->comparison()->strips();
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("сравнение.png"));
        // Queued before the click for the same reason as in saveReportAs: the click may not return
        // while the dialog is open.
        answerFileDialog(png);
        driver.clickTool("actionExportPng");
        const QImage image(png);
        QVERIFY(!image.isNull());
        // The PNG is drawn at twice the size of the strips, so each position taken from them is
        // doubled before it is looked up in the image.
        QCOMPARE(image.size(), strips.size() * 2);
        // Under priority, tick 2 idles for Disk's I/O.
        const QRect cell = strips.cellRect(0, 2);
        // An idle tick that waits for I/O is an idle cell with a mark in its middle, so the centre
        // and the corner are checked for different colours. The corner's offset is added before
        // doubling: a cell at (10, 20) is read at (22, 42).
        QCOMPARE(image.pixelColor(cell.center() * 2), timeline::stateColour(TaskState::InIo));
        QCOMPARE(image.pixelColor((cell.topLeft() + QPoint(1, 1)) * 2),
                 idleColour(strips.palette()));

        const QString svg = folder.filePath(QStringLiteral("сравнение.svg"));
        answerFileDialog(svg);
        driver.clickTool("actionExportSvg");
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader drawing(file.readAll());
        bool io = false;
        // Reads to the end even after the colour is found, so that the whole drawing is checked to
        // be well-formed.
        while (!drawing.atEnd()) {
            drawing.readNext();
            // Tokens other than an opening tag have no attributes and add nothing; |= keeps an
            // earlier find. The colour is compared as text, so its lower-case spelling matters.
            io |= drawing.attributes().value(QStringLiteral("fill")) == QStringLiteral("#cc79a7");
        }
        // The loop also ends at the first error, so this check tells a drawing read to its end
        // from a broken one.
        QVERIFY2(!drawing.hasError(), qPrintable(drawing.errorString()));
        QVERIFY(io);
    }

    // The language chosen is remembered for the next start, which speaks it.
    void viewMenuRemembersTheLanguage() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        // The starting point the test relies on: without it, the change to English below would
        // prove nothing.
        QCOMPARE(rememberedLanguage(), Language::Russian);
        openMenuByKey(journal, QStringLiteral("&Вид"));
        QMenu* view = openPopup();
        chooseByKeys(view, QStringLiteral("&Язык"));
        QMenu* languages = nullptr;
        // Waits for the submenu in the same way as for the tabs, since the view menu is still the
        // active popup at first.
        QTRY_VERIFY((languages = qobject_cast<QMenu*>(QApplication::activePopupWidget())) &&
                    languages != view);
        chooseByKeys(languages, QStringLiteral("English"));
        QCOMPARE(rememberedLanguage(), Language::English);
        driver.activateMain();
        // F2 in the main window is the shortcut of the journal, whose language menu must then have
        // English ticked.
        QTest::keyClick(driver.form.get(), Qt::Key_F2);
        QVERIFY(journal->findChild<QAction*>(QStringLiteral("actionEnglish"))->isChecked());
        // The settings are shared by the whole run, so Russian is put back for the tests that
        // follow.
        rememberLanguage(Language::Russian);
    }

    // F1 in either window brings up one help window, written from the README's sections.
    void f1OpensTheSameHelpFromBothWindows() {
        JournalDriver driver;
        QTest::keyClick(driver.form.get(), Qt::Key_F1);
        QWidget* help = driver.form->help().helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* text = help->findChild<QTextBrowser*>(QStringLiteral("helpText"));
        QVERIFY(text);
        // The text as a reader sees it. A comment's opening or an English heading in it, looked
        // for below, would mean that parts of the README not meant for this help had come through.
        const QString shown = text->toPlainText();
        for (const char* part : {"Как пользоваться", "Как устроено планирование",
                                 "Статистика выполнения", "Файлы упражнений"})
            QVERIFY2(shown.contains(QString::fromUtf8(part)), part);
        // A sentence of the README's rules, as written there.
        QVERIFY(shown.contains(QStringLiteral("Текущая задача — незаблокированная задача")));
        QVERIFY(!shown.contains(QStringLiteral("<!--")));
        QVERIFY(!shown.contains(QStringLiteral("How scheduling works")));

        // Closed first, so that F1 in the journal has to show the help again. The same pointer
        // afterwards means that the window was kept, not made a second time.
        help->close();
        driver.activateMain();
        JournalWindow* journal = driver.openJournal();
        QTest::keyClick(journal, Qt::Key_F1);
        QCOMPARE(driver.form->help().helpWindow(), help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
    }

    void shortcutsListTheKeysOfBothWindows() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        QStringList rows;
        bool seen = false;
        // The table is read while chooseByKeys is still inside its Return, so the rows are ready
        // when that call comes back. Without a table they stay empty, and the checks below fail
        // with the list in their message.
        whenModal(
            [&](QWidget* dialog) {
                auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
                for (int row = 0; table && row < table->rowCount(); ++row)
                    rows << table->item(row, 0)->text() + u'\t' + table->item(row, 1)->text();
            },
            seen);
        openMenuByKey(journal, QStringLiteral("&Справка"));
        chooseByKeys(openPopup(), QStringLiteral("Сочетания клавиш"));
        QVERIFY(seen);
        // The keys for opening and quitting are spelled by Qt at run time, because the standard
        // key and the way it is written depend on the platform.
        for (const QString& expected :
             {QStringLiteral("Журнал выполнения\tF2"), QStringLiteral("Шаг\tF10"),
              QStringLiteral("Справка\tF1"),
              QStringLiteral("Открыть упражнение…\t") +
                  QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText),
              QStringLiteral("Выход\t") +
                  QKeySequence(Qt::ControlModifier | Qt::Key_Q).toString(QKeySequence::NativeText)})
            QVERIFY2(rows.contains(expected), qPrintable(expected + u'\n' + rows.join(u'\n')));
        // The filter matches the text anywhere in a row, so exactly one row in the whole table may
        // hold the step command.
        QCOMPARE(rows.filter(QStringLiteral("Шаг\t")).size(), 1);
    }

    void aboutTellsVersionLicenceAndSettings() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        QString text;
        bool seen = false;
        whenModal(
            [&](QWidget* dialog) {
                // A dialog of another kind leaves the text empty, which the checks below then
                // report.
                if (auto* box = qobject_cast<QMessageBox*>(dialog))
                    text = box->text();
            },
            seen);
        openMenuByKey(journal, QStringLiteral("&Справка"));
        chooseByKeys(openPopup(), QStringLiteral("О программе"));
        QVERIFY(seen);
        QVERIFY(text.contains(QStringLiteral("1.1.0+20261225.120000.g1234567")));
        QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
        // Settings made with the journal's own organization and application name the file in use,
        // the temporary one in this run. It is compared with the platform's separators, as the
        // dialog is expected to show it.
        const QSettings settings(QString::fromLatin1(JournalWindow::settingsOrganization),
                                 QString::fromLatin1(JournalWindow::settingsApplication));
        QVERIFY(text.contains(QDir::toNativeSeparators(settings.fileName())));
    }
};

// Supplies main with a QApplication, which widgets need, and runs the private slots as tests. The
// class is declared in a source file, so the moc output included after this provides its
// meta-object code.
QTEST_MAIN(JournalMenusTest)
#include "journal_menus_test.moc"
