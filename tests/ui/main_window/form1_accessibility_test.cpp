// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns from the window: the names of the fields after their
// labels, of the buttons after their texts, the texts of the list and the grid, the hints,
// and that a tick leaves the keyboard focus and the list's selection where the user put them.

#include "form_driver.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

QString accessibleText(QObject* object, QAccessible::Text text) {
    return accessible(object)->text(text);
}

// The widget that takes the keyboard focus for a field: a number field's inner edit.
QWidget* focusTarget(QWidget* field) {
    return field->focusProxy() ? field->focusProxy() : field;
}

} // namespace

class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init() { driver_ = std::make_unique<FormDriver>(); }
    void cleanup() { driver_.reset(); }

    void fieldsAreNamedAfterTheirLabels_data();
    void fieldsAreNamedAfterTheirLabels();
    void everyControlHasADistinctName();
    void buttonHintsNameTheKeys();
    void buttonsAreNamedByTheirTexts();
    void viewsGiveTheirTextsToAssistiveTechnology();
    void hintsExplainTheFields_data();
    void hintsExplainTheFields();
    void hintShowsOverEveryPartOfANumberField();
    void tickLeavesFocusAndSelection_data();
    void tickLeavesFocusAndSelection();
    void pressActionReadsFieldsAsAClickDoes_data();
    void pressActionReadsFieldsAsAClickDoes();

private:
    std::unique_ptr<FormDriver> driver_;
};

void Form1AccessibilityTest::fieldsAreNamedAfterTheirLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    const struct {
        const char* label;
        const char* field;
        const char* name;
    } pairs[] = {
        {"Label2", "txtName", "Имя новой задачи"},
        {"Label3", "numOpCount", "Число действий новой задачи"},
        {"Label4", "numPriority", "Приоритет новой задачи"},
        {"Label9", "numInterval", "Длительность действия, мс"},
        {"Label7", "listTasks", "Список запущенных задач:"},
        {"Label13", "numPriorityDoing", "Приоритет выполняемой задачи"},
        {"Label14", "numTasksCurrent", "Осталось действий выполняемой задаче"},
        {"Label15", "txtNameEdit", "Имя выбранной задачи"},
        {"Label16", "numPriorityEdit", "Приоритет выбранной задачи"},
        {"Label17", "numWorkEdit", "Число действий выбранной задачи"},
    };
    for (const auto& pair : pairs)
        QTest::newRow(pair.field) << QString::fromLatin1(pair.label)
                                  << QString::fromLatin1(pair.field)
                                  << QString::fromUtf8(pair.name);
}

// The name says what the field holds, since labels such as «Приоритет:» repeat; it is the
// name of the widget that holds the focus once the user has clicked into the field, and a
// number field's arrows are named after it.
void Form1AccessibilityTest::fieldsAreNamedAfterTheirLabels() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, name);
    auto* labelWidget = driver_->form->findChild<QLabel*>(label);
    auto* fieldWidget = driver_->form->findChild<QWidget*>(field);
    QVERIFY(labelWidget && fieldWidget);
    QCOMPARE(labelWidget->buddy(), fieldWidget);
    QCOMPARE(accessibleText(fieldWidget, QAccessible::Name), name);

    QWidget* target = focusTarget(fieldWidget);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused == fieldWidget || fieldWidget->isAncestorOf(focused));
    QCOMPARE(accessibleText(focused, QAccessible::Name), name);

    if (auto* number = qobject_cast<TSpinEdit*>(fieldWidget)) {
        QCOMPARE(accessibleText(number->upButton(), QAccessible::Name),
                 name + QStringLiteral(": больше на 1"));
        QCOMPARE(accessibleText(number->downButton(), QAccessible::Name),
                 name + QStringLiteral(": меньше на 1"));
    }
}

// No two controls of the window share a name.
void Form1AccessibilityTest::everyControlHasADistinctName() {
    QStringList names;
    for (QWidget* widget : driver_->form->findChildren<QWidget*>()) {
        if (!widget->isVisible() ||
            (widget->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(widget)))
            continue;
        if (widget->parentWidget() && widget->parentWidget()->focusProxy() == widget)
            continue; // a number field's edit, named as its field
        const QString name = accessibleText(widget, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName() + QLatin1Char(' ') +
                                             QLatin1String(widget->metaObject()->className())));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
}

// The window has no menu: the hints of the run buttons tell the keys.
void Form1AccessibilityTest::buttonHintsNameTheKeys() {
    const struct {
        const char* button;
        QStringList keys;
    } hints[] = {
        {"btnAddTask", {"Ctrl+O", "Ctrl+S"}},
        {"btnname", {"F10", "F2"}},
        {"btnStop", {"F10"}},
    };
    for (const auto& hint : hints) {
        QPushButton* button = driver_->button(hint.button);
        for (const QString& key : hint.keys) {
            QVERIFY2(button->toolTip().contains(key), hint.button);
            QVERIFY2(accessibleText(button, QAccessible::Description).contains(key), hint.button);
        }
    }
}

void Form1AccessibilityTest::buttonsAreNamedByTheirTexts() {
    const QList<QAbstractButton*> buttons =
        driver_->form->findChildren<QAbstractButton*>(Qt::FindChildrenRecursively);
    QStringList named;
    for (QAbstractButton* button : buttons) {
        if (button->text().isEmpty())
            continue; // the step buttons of the number fields take no focus
        QCOMPARE(accessibleText(button, QAccessible::Name), button->text());
        named << button->objectName();
    }
    named.sort();
    QCOMPARE(named, QStringList({"btnAddTask", "btnPauseTask", "btnSave", "btnStop", "btnStopTask",
                                 "btnname", "chkBlock"}));
}

void Form1AccessibilityTest::viewsGiveTheirTextsToAssistiveTechnology() {
    driver_->addTask(QStringLiteral("Сборка"), 2, 5);
    driver_->addTask(QStringLiteral("Печать"), 3, 7);
    driver_->startWithManualTicks();
    driver_->tick();

    TaskListBox* list = driver_->list();
    QAccessibleInterface* listInterface = accessible(list);
    QCOMPARE(listInterface->text(QAccessible::Name), QStringLiteral("Список запущенных задач:"));
    // The list is told as a table of one column, each entry a cell of its own row.
    QAccessibleTableInterface* entries = listInterface->tableInterface();
    QVERIFY(entries);
    QCOMPARE(entries->rowCount(), 2);
    QCOMPARE(entries->columnCount(), 1);
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface* entry = entries->cellAt(row, 0);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), driver_->listTexts()[row]);
    }

    auto* grid = driver_->child<StringGrid>("StringGrid1");
    QAccessibleInterface* gridInterface = accessible(grid);
    QCOMPARE(gridInterface->text(QAccessible::Name), QStringLiteral("Состояние задач"));
    QAccessibleTableInterface* table = gridInterface->tableInterface();
    QVERIFY(table);
    QAbstractItemModel* model = driver_->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 4);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), model->index(row, column).data().toString());
        }
    }
    // The running task's status is read out, not only drawn.
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("Выполняется"));
}

void Form1AccessibilityTest::hintsExplainTheFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("mentions");
    const QStringList priority{"0", "1000", "приоритет"};
    QTest::newRow("txtName") << "txtName" << QStringList{"Имя"};
    QTest::newRow("numOpCount") << "numOpCount" << QStringList{"действи", "такт"};
    QTest::newRow("numPriority") << "numPriority" << priority;
    QTest::newRow("numInterval") << "numInterval" << QStringList{"действия", "миллисекунд"};
    QTest::newRow("listTasks") << "listTasks" << QStringList{"задач"};
    QTest::newRow("StringGrid1") << "StringGrid1"
                                 << QStringList{"Выполняется", "Ожидает", "Готов", "Время"};
    QTest::newRow("numPriorityDoing") << "numPriorityDoing" << QStringList{"Приоритет"};
    QTest::newRow("numTasksCurrent") << "numTasksCurrent" << QStringList{"действий"};
    QTest::newRow("txtNameEdit") << "txtNameEdit" << QStringList{"Имя"};
    QTest::newRow("numPriorityEdit") << "numPriorityEdit" << priority;
    QTest::newRow("numWorkEdit") << "numWorkEdit" << QStringList{"действий"};
    QTest::newRow("chkBlock") << "chkBlock" << QStringList{"Заблокированная"};
}

// Each hint names what the field means, and assistive technology reads it as the
// description of the widget that takes the focus.
void Form1AccessibilityTest::hintsExplainTheFields() {
    QFETCH(QString, field);
    QFETCH(QStringList, mentions);
    auto* widget = driver_->form->findChild<QWidget*>(field);
    QVERIFY(widget);
    const QString hint = widget->toolTip();
    for (const QString& word : mentions)
        QVERIFY2(hint.contains(word, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("«%1» does not mention «%2»").arg(hint, word)));
    QCOMPARE(accessibleText(focusTarget(widget), QAccessible::Description), hint);
}

// The mouse rests on the field's edit or on one of its step buttons; both show the field's
// hint.
void Form1AccessibilityTest::hintShowsOverEveryPartOfANumberField() {
    TSpinEdit* field = driver_->field("numPriority");
    for (QWidget* part :
         {static_cast<QWidget*>(field->lineEdit()), static_cast<QWidget*>(field->upButton())}) {
        QToolTip::hideText();
        const QPoint inside = part->rect().center();
        QHelpEvent event(QEvent::ToolTip, inside, part->mapToGlobal(inside));
        QApplication::sendEvent(part, &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), field->toolTip());
    }
    QToolTip::hideText();
}

void Form1AccessibilityTest::tickLeavesFocusAndSelection_data() {
    QTest::addColumn<QString>("focused");
    for (const char* name :
         {"txtName", "numOpCount", "numInterval", "listTasks", "StringGrid1", "numPriorityDoing",
          "numTasksCurrent", "txtNameEdit", "numWorkEdit", "btnSave", "chkBlock"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Ticks change the progress fields, the grid and, when a task ends, the list; none of them
// takes the focus from where the user put it or moves the list's selection to another entry.
void Form1AccessibilityTest::tickLeavesFocusAndSelection() {
    QFETCH(QString, focused);
    driver_->addTask(QStringLiteral("Короткая"), 1, 9);
    driver_->addTask(QStringLiteral("Длинная"), 5, 3);
    driver_->startWithManualTicks();
    driver_->selectEntry(1);
    QCOMPARE(driver_->editor().first(), QStringLiteral("Длинная"));

    auto* widget = driver_->form->findChild<QWidget*>(focused);
    QVERIFY(widget);
    QWidget* target = focusTarget(widget);
    if (qobject_cast<QAbstractItemView*>(target))
        target->setFocus(Qt::TabFocusReason);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    // A click on the check box ticks it; the editor's state is not under test here.
    QWidget* expectedFocus = QApplication::focusWidget();
    QVERIFY(expectedFocus == widget || widget->isAncestorOf(expectedFocus));

    // The first tick runs the short task down, the second removes it from the list, the
    // third runs the long one.
    for (int tick = 1; tick <= 3; ++tick) {
        driver_->tick();
        QCOMPARE(QApplication::focusWidget(), expectedFocus);
        TaskListBox* list = driver_->list();
        const int selected = list->selectedPosition();
        QVERIFY2(selected >= 0, "the tick dropped the selection");
        QCOMPARE(list->model()->index(selected, 0).data().toString(), QStringLiteral("Длинная"));
    }
    QCOMPARE(driver_->listTexts(), QStringList{QStringLiteral("Длинная")});
}

void Form1AccessibilityTest::pressActionReadsFieldsAsAClickDoes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("negative priority of a new task") << "btnAddTask"
                                                     << "numPriority"
                                                     << "-5" << 0;
    QTest::newRow("priority above the range") << "btnAddTask"
                                              << "numPriority"
                                              << "5000" << 1000;
    QTest::newRow("action count above the range") << "btnAddTask"
                                                  << "numOpCount"
                                                  << "99999999" << 1000000;
    QTest::newRow("negative action count") << "btnAddTask"
                                           << "numOpCount"
                                           << "-3" << 0;
    QTest::newRow("action count in the range") << "btnAddTask"
                                               << "numOpCount"
                                               << "42" << 42;
    QTest::newRow("edited priority below the range") << "btnSave"
                                                     << "numPriorityEdit"
                                                     << "-5" << 0;
    QTest::newRow("edited priority above the range") << "btnSave"
                                                     << "numPriorityEdit"
                                                     << "1001" << 1000;
    QTest::newRow("edited action count above the range") << "btnSave"
                                                         << "numWorkEdit"
                                                         << "99999999" << 1000000;
    QTest::newRow("edited action count below the range") << "btnSave"
                                                         << "numWorkEdit"
                                                         << "-3" << 0;
}

// The "Press" action clicks a button without moving the focus, so the field typed into is
// never left; the handler still reads the value clamped into the field's range, and the
// field shows it, as after a mouse click.
void Form1AccessibilityTest::pressActionReadsFieldsAsAClickDoes() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const TaskScheduler& core = driver_->form->scheduler();
    const bool adding = button == QStringLiteral("btnAddTask");
    if (adding) {
        driver_->type("txtName", "A");
    } else {
        driver_->addTask("A", 10, 5);
        driver_->selectEntry(0);
    }
    driver_->type(qPrintable(field), typed);
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused, driver_->field(qPrintable(field))->lineEdit());

    auto* target = driver_->button(qPrintable(button));
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    QAccessibleActionInterface* actions = accessible(target)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks.count(), 1);
    QCOMPARE(QApplication::focusWidget(), focused);

    QCOMPARE(core.taskList().count(), 1);
    const TTask& task = core.taskList().taskAt(0);
    const bool priority = field.contains(QStringLiteral("Priority"));
    QCOMPARE(priority ? int{task.priority} : int{task.opCount}, stored);
    QCOMPARE(driver_->field(qPrintable(field))->text(), QString::number(stored));
}

QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
