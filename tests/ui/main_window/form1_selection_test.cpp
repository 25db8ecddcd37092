// SPDX-License-Identifier: GPL-3.0-or-later
// Every input that can reach the list's selection, each followed by the same check: the
// editor shows the selected entry's task, "Сохранить изменения" writes into that task and no
// other, and "Снять задачу" removes that entry and no other. With no entry selected both
// buttons change nothing.
//
// Mouse and keys go through the window, as the window system delivers them, so that focus,
// context menus and double clicks arise as they do for a user.

#include "form_driver.h"
#include "table_rows.h"
#include "ui/common/display_text.h"

#include <QAccessible>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <vector>

using Input = std::function<void(FormDriver&)>;
Q_DECLARE_METATYPE(Input)

namespace {

constexpr int none = -1;

QWindow* window(const FormDriver& ui) {
    return ui.form->windowHandle();
}

// A point of the list's viewport in the window.
QPoint inWindow(const FormDriver& ui, QPoint point) {
    return ui.list()->viewport()->mapTo(ui.form.get(), point);
}

// Entry rows are 13 pixels high: `dy` 0 is an entry's top pixel row, 12 its bottom one.
QPoint entryPoint(const FormDriver& ui, int position, int dy = 6) {
    const QRect rect = ui.list()->visualRect(ui.list()->model()->index(position, 0));
    return inWindow(ui, {rect.left() + 20, rect.top() + dy});
}

QPoint blankPoint(const FormDriver& ui) {
    return inWindow(ui, {20, ui.list()->viewport()->height() - 10});
}

Input click(int position, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = {}) {
    return [=](FormDriver& ui) {
        QTest::mouseClick(window(ui), button, modifiers, entryPoint(ui, position));
    };
}

Input clickBlank(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
    return [=](FormDriver& ui) {
        QTest::mouseClick(window(ui), button, modifiers, blankPoint(ui));
    };
}

// Pressed at one point, moved through the others, released at the last.
Input drag(Qt::MouseButton button, std::vector<std::pair<int, int>> path) {
    return [=](FormDriver& ui) {
        QTest::mousePress(window(ui), button, {},
                          entryPoint(ui, path.front().first, path.front().second));
        for (const auto& [position, dy] : path)
            QTest::mouseMove(window(ui), entryPoint(ui, position, dy));
        QTest::mouseRelease(window(ui), button, {},
                            entryPoint(ui, path.back().first, path.back().second));
    };
}

Input doubleClick(int first, int second) {
    return [=](FormDriver& ui) {
        QTest::mouseClick(window(ui), Qt::LeftButton, {}, entryPoint(ui, first, 11));
        // A second press within the interval and a pixel or two away makes a double click.
        QTest::mouseDClick(window(ui), Qt::LeftButton, {}, entryPoint(ui, second, 1));
        QTest::mouseRelease(window(ui), Qt::LeftButton, {}, entryPoint(ui, second, 1));
    };
}

Input keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
    return [=](FormDriver& ui) {
        for (const auto& [key, modifiers] : presses)
            QTest::keyClick(window(ui), key, modifiers);
    };
}

Input key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return keys({{key, modifiers}});
}

Input typed(const QString& text) {
    return [=](FormDriver& ui) {
        for (const QChar c : text)
            QTest::keyClick(window(ui), c.toLatin1());
    };
}

Input wheel(int steps) {
    return [=](FormDriver& ui) {
        QWidget* viewport = ui.list()->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, 120 * steps}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
}

Input ticks(int count) {
    return [=](FormDriver& ui) {
        ui.startWithManualTicks();
        ui.tick(count);
        ui.click("btnStop");
    };
}

Input focusField(const char* name) {
    return [=](FormDriver& ui) {
        QWidget* field = ui.form->findChild<QWidget*>(QString::fromLatin1(name));
        QWidget* target = field->focusProxy() ? field->focusProxy() : field;
        QTest::mouseClick(target, Qt::LeftButton, {}, {4, target->height() / 2});
    };
}

Input accessibleTable(std::function<void(QAccessibleTableInterface*)> action) {
    return [=](FormDriver& ui) {
        action(QAccessible::queryAccessibleInterface(ui.list())->tableInterface());
    };
}

Input steps(std::vector<Input> inputs) {
    return [=](FormDriver& ui) {
        for (const Input& input : inputs)
            input(ui);
    };
}

// The editor, "Сохранить изменения" and "Снять задачу" all address the selected entry.
void verifyButtonsAddressTheSelection(FormDriver& ui) {
    const TaskScheduler& core = ui.form->scheduler();
    const int selected = ui.list()->selectedPosition();
    if (selected != none) {
        const TTask& task = core.taskList().taskAt(selected);
        QCOMPARE(ui.editor(), (QStringList{textFromCore(*task.name), QString::number(task.priority),
                                           QString::number(task.opCount),
                                           task.blocked ? "checked" : "unchecked"}));
    }

    std::vector<ListedTask> expected = listedTasks(core.taskList());
    if (selected != none)
        expected[static_cast<std::size_t>(selected)].priority = 777;
    ui.type("numPriorityEdit", "777");
    ui.click("btnSave");
    QCOMPARE(ui.list()->selectedPosition(), selected);
    QVERIFY(listedTasks(core.taskList()) == expected);

    if (selected != none)
        expected.erase(expected.begin() + selected);
    ui.click("btnStopTask");
    QVERIFY(listedTasks(core.taskList()) == expected);
}

} // namespace

class Form1SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void inputsKeepEditorAndButtonsOnTheSelection_data();
    void inputsKeepEditorAndButtonsOnTheSelection();
};

void Form1SelectionTest::inputsKeepEditorAndButtonsOnTheSelection_data() {
    QTest::addColumn<int>("picked");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("selected");
    // Entries A, B, C, D at positions 0 to 3; most rows start with B picked by a left click.
    // The last column names the entry selected after the input, empty for none.
    constexpr int A = 0, B = 1, C = 2, D = 3;

    // Mouse buttons and modifiers.
    QTest::newRow("left click on another entry") << B << click(C) << "C";
    QTest::newRow("left click on the picked entry") << B << click(B) << "B";
    QTest::newRow("right click on another entry") << B << click(C, Qt::RightButton) << "B";
    QTest::newRow("middle click on another entry") << B << click(C, Qt::MiddleButton) << "B";
    QTest::newRow("back button on another entry") << B << click(C, Qt::BackButton) << "B";
    QTest::newRow("right click with nothing picked") << none << click(C, Qt::RightButton) << "";
    QTest::newRow("Ctrl+click on the picked entry")
        << B << click(B, Qt::LeftButton, Qt::ControlModifier) << "B";
    QTest::newRow("Ctrl+click on another entry")
        << B << click(C, Qt::LeftButton, Qt::ControlModifier) << "C";
    QTest::newRow("Shift+click on another entry")
        << B << click(D, Qt::LeftButton, Qt::ShiftModifier) << "D";
    QTest::newRow("double click on another entry") << B << doubleClick(C, C) << "C";
    QTest::newRow("double click sliding onto the next entry") << B << doubleClick(C, D) << "D";

    // Drags and sloppy clicks: the press decides.
    QTest::newRow("left drag from the picked entry to others")
        << B << drag(Qt::LeftButton, {{B, 6}, {C, 6}, {D, 6}}) << "B";
    QTest::newRow("left drag from another entry onto the picked one")
        << B << drag(Qt::LeftButton, {{D, 6}, {C, 6}, {B, 6}}) << "D";
    QTest::newRow("right drag across entries")
        << B << drag(Qt::RightButton, {{C, 6}, {D, 6}}) << "B";
    QTest::newRow("sloppy click pressed on one row, released on the next")
        << B << drag(Qt::LeftButton, {{C, 12}, {D, 0}}) << "C";
    QTest::newRow("sloppy click with nothing picked")
        << none << drag(Qt::LeftButton, {{A, 12}, {B, 0}}) << "A";

    // The blank area under the entries.
    QTest::newRow("click in the blank area") << B << clickBlank() << "B";
    QTest::newRow("Ctrl+click in the blank area")
        << B << clickBlank(Qt::LeftButton, Qt::ControlModifier) << "B";
    QTest::newRow("right click in the blank area") << B << clickBlank(Qt::RightButton) << "B";
    QTest::newRow("click in the blank area with nothing picked")
        << none << steps({focusField("numInterval"), clickBlank()}) << "";

    // Keys.
    QTest::newRow("Down") << B << key(Qt::Key_Down) << "C";
    QTest::newRow("Up") << B << key(Qt::Key_Up) << "A";
    QTest::newRow("End") << B << key(Qt::Key_End) << "D";
    QTest::newRow("Ctrl+Down") << B << key(Qt::Key_Down, Qt::ControlModifier) << "C";
    QTest::newRow("Shift+Up") << B << key(Qt::Key_Up, Qt::ShiftModifier) << "A";
    QTest::newRow("Ctrl+Home") << B << key(Qt::Key_Home, Qt::ControlModifier) << "A";
    QTest::newRow("Space") << B << key(Qt::Key_Space) << "B";
    QTest::newRow("Ctrl+Space") << B << key(Qt::Key_Space, Qt::ControlModifier) << "B";
    QTest::newRow("Ctrl+Space twice")
        << B << keys({{Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Space, Qt::ControlModifier}})
        << "B";
    QTest::newRow("Ctrl+Shift+Space")
        << B << key(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier) << "B";
    QTest::newRow("Select key") << B << key(Qt::Key_Select) << "B";
    QTest::newRow("Ctrl+Down then Ctrl+Space")
        << B << keys({{Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_Space, Qt::ControlModifier}})
        << "C";
    QTest::newRow("context menu key") << B << key(Qt::Key_Menu) << "B";
    QTest::newRow("Ctrl+A") << B << key(Qt::Key_A, Qt::ControlModifier) << "B";
    QTest::newRow("Escape") << B << key(Qt::Key_Escape) << "B";
    QTest::newRow("Select key after Tab into a list with nothing picked")
        << none << steps({focusField("numInterval"), key(Qt::Key_Tab), key(Qt::Key_Select)}) << "";
    QTest::newRow("Ctrl+Space after Tab into a list with nothing picked")
        << none
        << steps({focusField("numInterval"), key(Qt::Key_Tab),
                  key(Qt::Key_Space, Qt::ControlModifier)})
        << "";

    // Type-ahead.
    QTest::newRow("type-ahead") << B << typed("c") << "C";
    QTest::newRow("type-ahead without a match") << B << typed("x") << "B";
    QTest::newRow("Backspace picks the first entry") << B << key(Qt::Key_Backspace) << "A";

    // Scrolling and focus.
    QTest::newRow("wheel") << B << steps({wheel(-3), wheel(3)}) << "B";
    QTest::newRow("focus leaves by Tab and comes back by Shift+Tab")
        << B << keys({{Qt::Key_Tab, {}}, {Qt::Key_Tab, Qt::ShiftModifier}}) << "B";
    QTest::newRow("focus leaves by a click and comes back by Tab")
        << B << steps({focusField("numInterval"), key(Qt::Key_Tab)}) << "B";
    QTest::newRow("Tab into a list with nothing picked")
        << none << steps({focusField("numInterval"), key(Qt::Key_Tab)}) << "";

    // Assistive technology.
    QTest::newRow("assistive technology selects another row")
        << B << accessibleTable([](QAccessibleTableInterface* table) { table->selectRow(2); })
        << "C";
    QTest::newRow("assistive technology unselects the picked row")
        << B << accessibleTable([](QAccessibleTableInterface* table) { table->unselectRow(1); })
        << "B";

    // Removals by the program: the selection follows its entry or goes with it.
    QTest::newRow("a tick removes the entry above the picked one") << B << ticks(2) << "B";
    QTest::newRow("a tick removes the picked entry") << A << ticks(2) << "";
    QTest::newRow("a tick removes the picked entry, then a right click")
        << A << steps({ticks(2), click(1, Qt::RightButton)}) << "";
    QTest::newRow("Down after the picked entry was removed")
        << A << steps({ticks(2), focusField("numInterval"), key(Qt::Key_Tab), key(Qt::Key_Down)})
        << "C";
}

void Form1SelectionTest::inputsKeepEditorAndButtonsOnTheSelection() {
    QFETCH(int, picked);
    QFETCH(Input, input);
    QFETCH(QString, selected);
    FormDriver ui;
    // A runs its only action at the first tick and leaves the list at the second.
    ui.addTask("A", 1, 9);
    ui.addTask("B", 20, 5);
    ui.addTask("C", 30, 4);
    ui.addTask("D", 40, 3);
    if (picked != none) {
        ui.selectEntry(picked);
        QCOMPARE(ui.list()->selectedPosition(), picked);
    }
    // A right click or the menu key opens the window's menu, which waits for the user: they
    // leave it with Escape, which must not touch the selection either.
    QTimer menuCloser;
    QObject::connect(&menuCloser, &QTimer::timeout, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    menuCloser.start(10);
    input(ui);
    menuCloser.stop();
    QVERIFY(!QApplication::activePopupWidget());
    const int position = ui.list()->selectedPosition();
    QCOMPARE(position == none ? QString() : ui.listTexts().at(position), selected);
    verifyButtonsAddressTheSelection(ui);
}

QTEST_MAIN(Form1SelectionTest)
#include "form1_selection_test.moc"
