// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in English: a lesson's run walked through the main window, the journal with
// every tab, the comparison, the dialogs and the help, reading every text a user sees or a
// screen reader says. No Cyrillic is left but what the exercise and the user wrote: the
// task names, the exercise's title and its description.

#include "exercise_driver.h"
#include "journal_driver.h"
#include "ui/common/program_language.h"
#include "ui/comparison/comparison_strips.h"
#include "ui/comparison/comparison_view.h"
#include "ui/exercise/random_exercise_dialog.h"
#include "ui/help/program_help.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolTip>
#include <sys/stat.h>

namespace {

// What the exercise and the user wrote, which is shown as written in either language.
const QStringList writtenByUser{
    QStringLiteral("Вытеснение"),
    QStringLiteral("Фон работает, пока не придёт Сеть; Диск с тем же приоритетом, что у "
                   "Фона, ждёт."),
    QStringLiteral("Драйвер"),
    QStringLiteral("Фон"),
    QStringLiteral("Диск"),
    QStringLiteral("Сеть")};

// Every text found, with where it was found.
class Texts {
public:
    void add(const QString& where, const QString& text) {
        if (!text.isEmpty())
            found_.append({where, text});
    }

    // The texts with Cyrillic in them once the user's own words are taken out.
    QStringList russian() const {
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList left;
        for (const auto& [where, text] : found_) {
            QString rest = text;
            for (const QString& written : writtenByUser)
                rest.remove(written);
            if (rest.contains(cyrillic))
                left << where + QStringLiteral(": ") + text;
        }
        left.removeDuplicates();
        return left;
    }

    qsizetype size() const { return found_.size(); }
    bool contains(const QString& text) const {
        return std::any_of(found_.begin(), found_.end(),
                           [&](const auto& entry) { return entry.second.contains(text); });
    }

private:
    QList<std::pair<QString, QString>> found_;
};

QString whereIs(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') +
           object->objectName();
}

void readModel(const QString& where, const QAbstractItemModel* model, Texts& texts) {
    if (!model)
        return;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < std::min(count, 200); ++section) {
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole})
                texts.add(where + QStringLiteral(" header"),
                          model->headerData(section, orientation, role).toString());
        }
    }
    for (int row = 0; row < std::min(model->rowCount(), 200); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                   Qt::AccessibleDescriptionRole})
                texts.add(where, index.data(role).toString());
        }
    }
}

void readAction(const QAction* action, Texts& texts) {
    const QString where = QStringLiteral("QAction#") + action->objectName();
    texts.add(where, action->text());
    texts.add(where, action->toolTip());
    texts.add(where, action->statusTip());
    texts.add(where, action->whatsThis());
    if (const QMenu* menu = action->menu()) {
        texts.add(where, menu->title());
        for (const QAction* entry : menu->actions())
            readAction(entry, texts);
    }
}

// What assistive technology is told, down the tree of accessible objects.
void readAccessible(QAccessibleInterface* node, const QString& where, Texts& texts, int depth) {
    if (!node || depth > 12)
        return;
    texts.add(where + QStringLiteral(" (accessible)"), node->text(QAccessible::Name));
    texts.add(where + QStringLiteral(" (accessible)"), node->text(QAccessible::Description));
    texts.add(where + QStringLiteral(" (accessible)"), node->text(QAccessible::Help));
    for (int child = 0; child < std::min(node->childCount(), 300); ++child)
        readAccessible(node->child(child), where, texts, depth + 1);
}

// Every text of a shown window: titles, labels, buttons, lists and tables, tabs, tool tips,
// accessible names and descriptions, and the commands of its menus and tool bars.
void readWindow(QWidget* window, Texts& texts) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    texts.add(whereIs(window) + QStringLiteral(" title"), window->windowTitle());
    for (const QWidget* widget : std::as_const(widgets)) {
        if (!widget->isVisible())
            continue;
        const QString where = whereIs(widget);
        texts.add(where, widget->toolTip());
        texts.add(where, widget->accessibleName());
        texts.add(where, widget->accessibleDescription());
        texts.add(where, widget->statusTip());
        texts.add(where, widget->whatsThis());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.add(where, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.add(where, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts.add(where, group->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts.add(where, edit->placeholderText());
        if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
            texts.add(where, spin->prefix());
            texts.add(where, spin->suffix());
            texts.add(where, spin->specialValueText());
        }
        if (const auto* progress = qobject_cast<const QProgressBar*>(widget))
            texts.add(where, progress->text());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            readModel(where, combo->model(), texts);
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts.add(where, tabs->tabText(tab));
                texts.add(where, tabs->tabToolTip(tab));
            }
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            readModel(where, view->model(), texts);
        if (const auto* browser = qobject_cast<const QTextBrowser*>(widget))
            texts.add(where, browser->toPlainText());
        for (const QAction* action : widget->actions())
            readAction(action, texts);
    }
    if (auto* bar = window->findChild<QMenuBar*>()) {
        for (const QAction* menu : bar->actions())
            readAction(menu, texts);
    }
    readAccessible(QAccessible::queryAccessibleInterface(window), whereIs(window), texts, 0);
}

// The tool tip a widget shows where the mouse rests, as Qt asks it for one.
QString toolTipAt(QWidget* widget, const QPoint& point) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tool tips found over a widget, on a grid of points across it.
QStringList toolTipsOver(QWidget* widget) {
    QStringList tips;
    for (int y = 2; y < std::min(widget->height(), 120); y += 6) {
        for (int x = 2; x < widget->width(); x += std::max(4, widget->width() / 24)) {
            const QString tip = toolTipAt(widget, QPoint(x, y));
            if (!tip.isEmpty() && !tips.contains(tip))
                tips << tip;
        }
    }
    QToolTip::hideText();
    return tips;
}

// Clicks the entry `text` of the menu bar's menu `title`, as the mouse does.
void clickMenuEntry(QMenuBar* bar, const QString& title, const QString& text) {
    QAction* menuAction = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == title)
            menuAction = action;
    }
    QVERIFY2(menuAction, qPrintable(title));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    QTRY_VERIFY(menu->isVisible());
    for (QAction* entry : menu->actions()) {
        if (entry->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + text));
}

void expectNoRussian(const Texts& texts) {
    const QStringList russian = texts.russian();
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
}

} // namespace

class EnglishWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        JournalDriver::useTemporarySettings();
        useWindowLanguage(*QCoreApplication::instance(), Language::English);
    }

    void windowsCarryNoRussian();
    void dialogsCarryNoRussian();
    void messagesCarryNoRussian();
    void savedExerciseIsTheSameFile();
    void helpIsTheEnglishReadme();
};

void EnglishWindowsTest::windowsCarryNoRussian() {
    JournalDriver driver;
    QVERIFY(dropFile(driver.form.get(), QStringLiteral(EXAMPLES "/preemption.toml")));
    driver.addTask(QStringLiteral("Драйвер"), 4, 50);
    driver.step(3);
    driver.click("btnPauseTask");
    driver.step(2);
    driver.selectEntry(0);

    Texts texts;
    readWindow(driver.form.get(), texts);
    // The user's words are read too, and taken out only as such.
    QVERIFY(texts.contains(QStringLiteral("Фон")));
    QVERIFY(texts.contains(QStringLiteral("Start simulation")));

    JournalWindow* journal = driver.openJournal();
    auto* tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
    QVERIFY(tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        if (auto* comparison = qobject_cast<ComparisonView*>(tabs->currentWidget())) {
            QSignalSpy compared(comparison, &ComparisonView::compared);
            QTest::mouseClick(comparison->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                              Qt::LeftButton);
            QTRY_VERIFY(!compared.isEmpty());
            QWidget& strips = comparison->strips();
            QVERIFY(strips.isVisible());
            const QStringList stripTips = toolTipsOver(&strips);
            QVERIFY2(stripTips.join(u'|').contains(QStringLiteral("Tick")),
                     qPrintable(stripTips.join(u'|')));
            for (const QString& tip : stripTips)
                texts.add(QStringLiteral("comparison strip's tool tip"), tip);
        }
        readWindow(journal, texts);
    }

    // The timeline tells a chosen tick, and a cell's tool tip its task and state.
    QWidget* timeline = journal->timeline();
    timeline->setFocus();
    QTest::keyClick(timeline, Qt::Key_Home);
    QTest::keyClick(timeline, Qt::Key_Right);
    texts.add(QStringLiteral("timeline's description"), timeline->accessibleDescription());
    QVERIFY(timeline->accessibleDescription().contains(QStringLiteral("Tick")));
    QWidget* cells = journal->timeline()->viewport();
    const QStringList cellTips = toolTipsOver(cells);
    QVERIFY2(cellTips.join(QString()).contains(QStringLiteral("Tick")),
             qPrintable(cellTips.join(u'|')));
    for (const QString& tip : std::as_const(cellTips))
        texts.add(QStringLiteral("timeline's tool tip"), tip);

    // A comparison with I/O: its strips' cells, legend and description, and its table.
    ExerciseTask disk{"Диск", 3, 5, false};
    disk.io = {1, 2};
    Exercise withIo;
    withIo.tasks = {{"Фон", 6, 1, false}, disk};
    driver.form->loadExercise(withIo);
    // A new exercise brings a new journal window.
    journal = driver.openJournal();
    tabs = journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    auto* comparison = qobject_cast<ComparisonView*>(tabs->currentWidget());
    QVERIFY(comparison);
    QSignalSpy compared(comparison, &ComparisonView::compared);
    QTest::mouseClick(comparison->findChild<QPushButton*>(QStringLiteral("btnCompare")),
                      Qt::LeftButton);
    QTRY_VERIFY(!compared.isEmpty());
    ComparisonStrips& strips = comparison->strips();
    strips.setFocus();
    // Under priority the tick after Диск's first action idles for its I/O.
    QTest::keyClick(&strips, Qt::Key_Home);
    QTest::keyClick(&strips, Qt::Key_Right);
    QVERIFY2(strips.accessibleDescription().contains(QStringLiteral("I/O")),
             qPrintable(strips.accessibleDescription()));
    for (const QString& key : strips.legendKeys())
        texts.add(QStringLiteral("comparison strips' legend"), key);
    for (const QString& tip : toolTipsOver(&strips))
        texts.add(QStringLiteral("comparison strip's tool tip"), tip);
    readWindow(journal, texts);
    expectNoRussian(texts);
}

void EnglishWindowsTest::dialogsCarryNoRussian() {
    JournalDriver driver;
    JournalWindow* journal = driver.openJournal();
    Texts texts;
    QStringList seen;
    const auto readAndClose = [&texts, &seen](QWidget* dialog) {
        seen << whereIs(dialog);
        readWindow(dialog, texts);
        dialog->close();
    };

    // The random exercise's dialog, as «File» → «Random exercise…» shows it.
    RandomExerciseDialog random(42, journal);
    random.show();
    QVERIFY(QTest::qWaitForWindowExposed(&random));
    readWindow(&random, texts);
    random.close();
    journal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(journal));

    // Qt's own file dialog, the keyboard shortcuts and the about box, each as its menu opens it.
    Dialogs dialogs;
    for (int dialog = 0; dialog < 3; ++dialog)
        dialogs.expect(readAndClose);
    QTest::keyClick(journal, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(seen.size(), 1);
    auto* bar = journal->findChild<QMenuBar*>(QStringLiteral("journalMenuBar"));
    QVERIFY(bar);
    clickMenuEntry(bar, QStringLiteral("&Help"), QStringLiteral("Keyboard shortcuts"));
    QTRY_COMPARE(seen.size(), 2);
    clickMenuEntry(bar, QStringLiteral("&Help"), QStringLiteral("About"));
    QTRY_COMPARE(seen.size(), 3);
    // Qt's own buttons and labels are English too.
    QVERIFY(texts.contains(QStringLiteral("Cancel")) || texts.contains(QStringLiteral("Close")));
    expectNoRussian(texts);

    // A field's own context menu, from Qt.
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    Texts menuTexts;
    for (const QAction* action : menu->actions())
        readAction(action, menuTexts);
    QVERIFY(menuTexts.contains(QStringLiteral("Paste")));
    expectNoRussian(menuTexts);
}

// A refused file tells why, and a checked answer its verdict, in English: the exercise
// reader's and the grading's words come from the catalogue.
void EnglishWindowsTest::messagesCarryNoRussian() {
    JournalDriver driver;
    QTemporaryDir folder;
    const QString broken = write(folder, QStringLiteral("broken.toml"),
                                 "title = \"Вытеснение\"\n[[task]]\nname = 5\nactions = -1\n"
                                 "[[event]]\ntick = \"soon\"\n[[task]\n");
    const QString answer =
        write(folder, QStringLiteral("answer.txt"), "1 Диск\n2 Фон\n3 Фон\n4 —\n");
    Texts texts;
    QStringList seen;
    const auto readAndClose = [&texts, &seen](QWidget* dialog) {
        seen << whereIs(dialog);
        readWindow(dialog, texts);
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            texts.add(QStringLiteral("message"), box->text() + u'\n' + box->informativeText());
        dialog->close();
    };
    Dialogs dialogs;
    dialogs.expect(readAndClose);
    dropFile(driver.form.get(), broken);
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY2(texts.contains(QStringLiteral("Could not open the exercise")),
             qPrintable(texts.russian().join(u'\n')));

    // «File» → «Check an answer…»: Qt's file dialog, then the verdict.
    QVERIFY(dropFile(driver.form.get(), QStringLiteral(EXAMPLES "/preemption.toml")));
    driver.activateMain();
    JournalWindow* journal = driver.openJournal();
    dialogs.expect(typePath(answer));
    dialogs.expect(readAndClose);
    auto* bar = journal->findChild<QMenuBar*>(QStringLiteral("journalMenuBar"));
    QVERIFY(bar);
    clickMenuEntry(bar, QStringLiteral("&File"), QStringLiteral("Check an answer…"));
    QTRY_COMPARE(seen.size(), 2);
    QTRY_VERIFY(dialogs.allAnswered());
    QVERIFY2(texts.contains(QStringLiteral("Tick 1")), qPrintable(texts.russian().join(u'\n')));

    // A save that the system refuses gives the reason in the program's words too.
    const QString fifo = folder.filePath(QStringLiteral("pipe.toml"));
    QVERIFY(mkfifo(qPrintable(fifo), 0600) == 0);
    dialogs.expect(typePath(fifo));
    dialogs.expect(pressButton(QMessageBox::Yes, nullptr, false)); // replace it
    dialogs.expect(readAndClose);
    driver.activateMain();
    QTest::keyClick(driver.form.get(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(seen.size(), 3);
    QTRY_VERIFY(dialogs.allAnswered());
    QVERIFY2(texts.contains(QStringLiteral("this is not a regular file (a pipe or a device)")),
             qPrintable(texts.russian().join(u'\n')));
    expectNoRussian(texts);
}

// Ctrl+S in English writes the very bytes that Ctrl+S in Russian writes at the same moment of
// the run: an exercise file does not depend on the language it was saved in.
void EnglishWindowsTest::savedExerciseIsTheSameFile() {
    JournalDriver driver;
    QVERIFY(dropFile(driver.form.get(), QStringLiteral(EXAMPLES "/preemption.toml")));
    driver.addTask(QStringLiteral("Драйвер"), 4, 50);
    driver.step(2);
    QTemporaryDir folder;
    const auto save = [&](const QString& name) -> QByteArray {
        const QString path = folder.filePath(name);
        Dialogs dialogs;
        dialogs.expect(typePath(path));
        driver.activateMain();
        QTest::keyClick(driver.form.get(), Qt::Key_S, Qt::ControlModifier);
        QFile saved(path);
        if (!QTest::qWaitFor([&] { return dialogs.allAnswered() && saved.exists(); }) ||
            !saved.open(QIODevice::ReadOnly))
            return {};
        return saved.readAll();
    };
    const QByteArray english = save(QStringLiteral("english.toml"));
    // The same moment of the run saved with the program's own, Russian, words.
    useLanguage(Language::Russian);
    const QByteArray russian = save(QStringLiteral("russian.toml"));
    useLanguage(Language::English);
    QVERIFY(!english.isEmpty());
    QVERIFY2(english == russian, english.constData());
}

// F1 shows the README's English sections for help, and none of the Russian ones.
void EnglishWindowsTest::helpIsTheEnglishReadme() {
    JournalDriver driver;
    QTest::keyClick(driver.form.get(), Qt::Key_F1);
    QWidget* help = driver.form->help().helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    Texts texts;
    readWindow(help, texts);
    for (const char* part :
         {"Using it", "How scheduling works", "Run statistics", "Exercise files", "Homework",
          "The current task is the unblocked task with the highest priority"})
        QVERIFY2(texts.contains(QString::fromUtf8(part)), part);
    QVERIFY(!texts.contains(QStringLiteral("<!--")));
    expectNoRussian(texts);
}

QTEST_MAIN(EnglishWindowsTest)
#include "english_windows_test.moc"
