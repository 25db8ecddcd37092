// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: every control in its place with its text, range and start
// value, the keyboard order, and the grid's shape.

#include "ui/common/program_identity.h"
#include "ui/main_window/action_timer.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/spin_edit.h"
#include "ui/main_window/string_grid.h"
#include "ui/main_window/task_list_box.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Builds a real TForm1 with a fixed clock, shows it, and compares the opened window with literal
// tables of positions, texts and start values, then drives its list, grid and buttons with
// simulated keys and clicks. Widgets are looked up by object name, so those names are part of what
// the tests depend on. The functions ending in _data fill the tables, and QtTest runs the matching
// function once per row. The window is built before and destroyed after every row or plain test,
// so input sent in one does not reach the next.
class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowSettings();
    void controlGeometry_data();
    void controlGeometry();
    void texts_data();
    void texts();
    void fieldsStartValues_data();
    void fieldsStartValues();
    void startState();
    void keyboardOrderFollowsThePanels();
    void panelThreeLiesInFrontOfPanelTwo();
    void gridShape();
    void gridCursorNeverEntersTheNameColumn();
    void modelsKeepTheirContract();
    void windowCarriesTheProgramsIcon();

private:
    // Looks a widget up by type and name at any depth below the window. A wrong name or a wrong
    // type ends the whole run through qFatal, because QVERIFY returns without a value and so
    // cannot be used in a function that returns a pointer. Callers may therefore use the result
    // without a null check.
    template <typename T> T* child(const char* name) const {
        auto* widget = form_->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    // Holds a window only between init() and cleanup(); widget pointers taken from it must not be
    // kept beyond the test that fetched them.
    std::unique_ptr<TForm1> form_;
};

void Form1LayoutTest::init() {
    // The clock is a constant 12:34:56, so nothing the window reads from it depends on when the
    // test runs.
    form_ = std::make_unique<TForm1>([] { return LocalTime{12, 34, 56}; });
    form_->show();
    // Waiting for activation, not just for the window to be exposed, matters here: the tests on
    // focus and Tab need an active window, since hasFocus() is false without one.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Form1LayoutTest::cleanup() {
    form_.reset();
}

void Form1LayoutTest::windowSettings() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Планировщик заданий"));
    QCOMPARE(form_->size(), QSize(625, 367));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which the fixed
    // pixel positions in controlGeometry_data() rely on.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->font().pixelSize(), 11);
    QCOMPARE(child<QLabel>("Label1")->font().pixelSize(), 13);
}

// Positions are relative to the parent widget, so a control inside a panel counts from that
// panel's corner. Panel3 starts at 416 and is 209 wide, ending at 625, the window's width. Panel2
// starts at 184 and is 273 wide, ending at 457, so the two panels share a strip 41 pixels wide.
void Form1LayoutTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"Panel1", {0, 8, 185, 353}},
        {"Label1", {8, 8, 144, 16}},
        {"Label2", {8, 48, 25, 13}},
        {"txtName", {40, 40, 121, 21}},
        {"Label3", {8, 72, 88, 13}},
        {"numOpCount", {96, 72, 65, 22}},
        {"Label4", {32, 96, 57, 13}},
        {"numPriority", {96, 96, 65, 22}},
        {"btnAddTask", {8, 128, 153, 25}},
        {"btnPauseTask", {8, 160, 153, 25}},
        {"btnStopTask", {8, 192, 153, 25}},
        {"btnname", {8, 224, 153, 25}},
        {"btnStop", {8, 256, 153, 25}},
        {"Label9", {8, 296, 146, 13}},
        {"numInterval", {8, 312, 145, 22}},
        {"Panel2", {184, 9, 273, 352}},
        {"Label7", {8, 8, 176, 16}},
        {"listTasks", {8, 32, 217, 153}},
        {"StringGrid1", {8, 224, 217, 120}},
        {"Panel3", {416, 17, 209, 352}},
        {"Label11", {8, 8, 142, 16}},
        {"Label12", {8, 48, 71, 13}},
        {"Label13", {48, 64, 60, 13}},
        {"numPriorityDoing", {112, 64, 65, 22}},
        {"Label14", {8, 96, 102, 13}},
        {"numTasksCurrent", {112, 96, 65, 22}},
        {"Label10", {8, 152, 52, 16}},
        {"Label15", {8, 176, 25, 13}},
        {"txtNameEdit", {40, 176, 137, 21}},
        {"Label16", {40, 208, 60, 13}},
        {"numPriorityEdit", {112, 208, 65, 22}},
        {"Label17", {16, 240, 85, 13}},
        {"numWorkEdit", {112, 240, 65, 22}},
        {"chkBlock", {16, 264, 97, 17}},
        {"btnSave", {16, 288, 161, 25}},
    };
    for (const auto& control : controls)
        QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.geometry;
}

void Form1LayoutTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Looked up directly instead of through child(), so a missing control fails its own row and
    // the other rows still run.
    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

// Texts are compared exactly, including the trailing space in some labels. They go through
// fromUtf8 because they are Cyrillic, while the object names are plain ASCII and can use
// fromLatin1.
void Form1LayoutTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"Label1", "Запуск новой задачи:"},
        {"Label2", "Имя:"},
        {"Label3", "Число действий: "},
        {"Label4", "Приоритет:"},
        {"btnAddTask", "Добавить задачу"},
        {"btnPauseTask", "Прервать задачу"},
        {"btnStopTask", "Снять задачу"},
        {"btnname", "Запуск моделирования"},
        {"btnStop", "Остановка моделирования"},
        {"Label9", "Длительность действия, мс:"},
        {"Label7", "Список запущенных задач:"},
        {"Label11", "Процесс выполнения:"},
        {"Label12", "Выполняется:"},
        {"lbName", ""},
        {"Label13", "Приоритет: "},
        {"Label14", "Осталось действий:"},
        {"Label10", "Правка:"},
        {"Label15", "Имя:"},
        {"Label16", "Приоритет: "},
        {"Label17", "Число действий:"},
        {"chkBlock", "Заблокировано"},
        {"btnSave", "Сохранить изменения"},
        {"txtName", ""},
        {"txtNameEdit", ""},
    };
    for (const auto& entry : texts)
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name)
                                  << QString::fromUtf8(entry.text);
}

void Form1LayoutTest::texts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QObject* widget = form_->findChild<QObject*>(name);
    QVERIFY(widget);
    // Reading the "text" property lets one test serve labels, buttons, the check box and line
    // edits, which share no base class with a text() method.
    QCOMPARE(widget->property("text").toString(), text);
}

// The two read-only fields show the running task, so they start at 0, as do the editor's fields.
// Only the fields for a new task and the interval start with a usable value.
void Form1LayoutTest::fieldsStartValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("numOpCount") << "numOpCount" << 1000000 << 100 << false;
    QTest::newRow("numPriority") << "numPriority" << 1000 << 100 << false;
    QTest::newRow("numInterval") << "numInterval" << 1000000 << 1000 << false;
    QTest::newRow("numPriorityDoing") << "numPriorityDoing" << 1000 << 0 << true;
    QTest::newRow("numTasksCurrent") << "numTasksCurrent" << 1000000 << 0 << true;
    QTest::newRow("numPriorityEdit") << "numPriorityEdit" << 1000 << 0 << false;
    QTest::newRow("numWorkEdit") << "numWorkEdit" << 1000000 << 0 << false;
}

void Form1LayoutTest::fieldsStartValues() {
    QFETCH(QString, name);
    QFETCH(int, maxValue);
    QFETCH(int, value);
    QFETCH(bool, readOnly);
    auto* field = form_->findChild<TSpinEdit*>(name);
    QVERIFY(field);
    QCOMPARE(field->minValue(), 0);
    QCOMPARE(field->maxValue(), maxValue);
    QCOMPARE(field->value(), value);
    // The shown text must be the bare digits, for example "1000" with no group separator, prefix
    // or suffix.
    QCOMPARE(field->text(), QString::number(value));
    QCOMPARE(field->isReadOnly(), readOnly);
}

void Form1LayoutTest::startState() {
    QCOMPARE(child<TaskListBox>("listTasks")->model()->rowCount(), 0);
    QCOMPARE(child<QCheckBox>("chkBlock")->isChecked(), false);
    auto* ticker = form_->findChild<ActionTimer*>(QStringLiteral("ticker"));
    QVERIFY(ticker);
    QVERIFY(!ticker->isActive());
    // Matches the start value of numInterval, 1000, so the timer and the field agree before
    // anything is typed.
    QCOMPARE(ticker->interval(), 1000);

    QAbstractItemModel* table = child<StringGrid>("StringGrid1")->model();
    // The headings are an ordinary row 0 of the model, so an empty task list still gives one row
    // and tasks begin at row 1.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->columnCount(), 4);
    const QStringList headers{"Имя", "Приоритет", "Статус", "Время"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(table->index(0, column).data().toString(), headers[column]);

    // keyboardOrderFollowsThePanels() starts from this same focus and sets none of its own.
    QVERIFY(child<QLineEdit>("txtName")->hasFocus());
}

void Form1LayoutTest::keyboardOrderFollowsThePanels() {
    // The first name is repeated at the end to prove that Tab wraps round. The order is not simply
    // top to bottom: numTasksCurrent comes before numPriorityDoing, and btnSave before chkBlock,
    // although each lies lower in its panel.
    const char* order[] = {"txtName",          "numOpCount",  "numPriority",     "btnAddTask",
                           "btnPauseTask",     "btnStopTask", "btnname",         "btnStop",
                           "numInterval",      "listTasks",   "StringGrid1",     "numTasksCurrent",
                           "numPriorityDoing", "txtNameEdit", "numPriorityEdit", "numWorkEdit",
                           "btnSave",          "chkBlock",    "txtName"};
    for (const char* name : order) {
        auto* expected = form_->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(expected);
        QWidget* focused = QApplication::focusWidget();
        // The focus may sit in a widget inside the named control, so an ancestor counts as a match
        // too.
        QVERIFY2(focused == expected || expected->isAncestorOf(focused),
                 qPrintable(QStringLiteral("expected the focus in %1, found it in %2")
                                .arg(QLatin1String(name),
                                     focused ? focused->objectName() : QStringLiteral("none"))));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void Form1LayoutTest::panelThreeLiesInFrontOfPanelTwo() {
    auto* panel2 = child<QFrame>("Panel2");
    auto* panel3 = child<QFrame>("Panel3");
    QVERIFY(panel2->geometry().intersects(panel3->geometry()));
    // Lies in both panels: Panel2 covers x 184 to 456 and Panel3 x 416 to 624. Inside Panel3 the
    // point is (14, 83), between Label13, which ends at y 76, and Label14, which starts at y 96.
    // It has to be bare panel, because childAt() returns the innermost widget and would otherwise
    // give a label.
    const QPoint overlap(430, 100);
    QCOMPARE(form_->childAt(overlap), panel3);
}

void Form1LayoutTest::gridShape() {
    auto* grid = child<StringGrid>("StringGrid1");
    // The widths add up to 210, within the grid's own width of 217.
    const int widths[] = {64, 24, 88, 34};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(grid->columnWidth(column), widths[column]);
    QCOMPARE(grid->rowHeight(0), 24);
    QVERIFY(grid->horizontalHeader()->isHidden());
    QVERIFY(grid->verticalHeader()->isHidden());
    QVERIFY(grid->showGrid());
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // The cursor starts in the heading row but already beside the name column, which
    // gridCursorNeverEntersTheNameColumn() takes as its starting point.
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
}

void Form1LayoutTest::gridCursorNeverEntersTheNameColumn() {
    auto* grid = child<StringGrid>("StringGrid1");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(grid->currentIndex().column(), 1);
    // Moving to column 2 first makes the click below tell more: a cursor pushed to the nearest
    // allowed column would land on 1, while an ignored click leaves it on 2.
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex().column(), 2);

    const QRect nameCell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, nameCell.center());
    QCOMPARE(grid->currentIndex().column(), 2);
    const QRect timeCell = grid->visualRect(grid->model()->index(0, 3));
    // This click must move the cursor, which shows that clicks do reach the grid and that the one
    // on the name cell was really refused. Clicks go to the viewport because visualRect() gives
    // viewport coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, timeCell.center());
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 3));
}

void Form1LayoutTest::modelsKeepTheirContract() {
    // The testers listen to the models' signals and check their consistency at each change, so
    // they must be attached before the first task is added. In QtTest mode a violation is reported
    // as a test failure.
    QAbstractItemModelTester listTester(child<TaskListBox>("listTasks")->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester tableTester(child<StringGrid>("StringGrid1")->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* name = child<QLineEdit>("txtName");
    auto* add = child<QPushButton>("btnAddTask");
    for (const char* task : {"A", "B", "C"}) {
        QTest::keyClicks(name, QString::fromLatin1(task));
        QTest::mouseClick(add, Qt::LeftButton);
    }
    auto* list = child<TaskListBox>("listTasks");
    // Picks the middle one of three entries, so the removal has neighbours on both sides. The
    // entry must be selected before btnStopTask is clicked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QTest::mouseClick(child<QPushButton>("btnStopTask"), Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 2);
    // Two remaining tasks plus the heading row.
    QCOMPARE(child<StringGrid>("StringGrid1")->model()->rowCount(), 3);
}

// As the program sets itself up at start: the icon is built in, so the window shows it
// without any installed file, and the desktop name matches the menu entry.
void Form1LayoutTest::windowCarriesTheProgramsIcon() {
    // Shows that the icon found later comes from identifyProgram(). That call is not given the
    // window, so what it sets belongs to the application and outlives cleanup(); calling it
    // earlier in this executable would break this check.
    QVERIFY(form_->windowIcon().isNull());
    identifyProgram();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ru.task_scheduler.TaskScheduler"));
    const QIcon icon = form_->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage picture = icon.pixmap(QSize(64, 64)).toImage();
    // QIcon::pixmap() may return a smaller picture than asked for, so the exact size shows that
    // the icon really provides 64 by 64.
    QCOMPARE(picture.size(), QSize(64, 64));
    // The blue face of the icon, at its centre's left.
    QCOMPARE(picture.pixelColor(6, 32), QColor(0x2d, 0x5b, 0x88));
}

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
