// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the main window the way a user does: keys into fields, clicks on buttons and
// entries. Ticks are actions fired by the window's own timer, one at a time.

#include "ui/main_window/action_timer.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/spin_edit.h"
#include "ui/main_window/string_grid.h"
#include "ui/main_window/task_list_box.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

class FormDriver {
public:
    static LocalTime fixedTime() { return {9, 5, 7}; }

    // Tests have Qt check every signal of the list's and the grid's models against the rules
    // of item models, so a wrong row count or a missing notification fails the test that
    // caused it; benchmarks leave the checks out of what they time.
    enum class ModelChecks { On, Off };

    explicit FormDriver(LocalClock clock = &FormDriver::fixedTime,
                        ModelChecks checks = ModelChecks::On)
        : form(std::make_unique<TForm1>(std::move(clock))) {
        if (checks == ModelChecks::On) {
            constexpr auto failure = QAbstractItemModelTester::FailureReportingMode::QtTest;
            listChecks = std::make_unique<QAbstractItemModelTester>(list()->model(), failure);
            tableChecks = std::make_unique<QAbstractItemModelTester>(table(), failure);
        }
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the window did not become active");
    }

    template <typename T> T* child(const char* name) const {
        auto* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    TSpinEdit* field(const char* name) const { return child<TSpinEdit>(name); }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    TaskListBox* list() const { return child<TaskListBox>("listTasks"); }
    QAbstractItemModel* table() const { return child<StringGrid>("StringGrid1")->model(); }
    ActionTimer* ticker() const { return child<ActionTimer>("ticker"); }

    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Types any text key by key; QTest::keyClicks knows only Latin-1 characters. A character
    // outside the basic plane comes as one key, as a keyboard sends it.
    static void typeText(QWidget* widget, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar character = text.at(i);
            if (character.unicode() < 0x80) {
                QTest::keyClick(widget, character.toLatin1());
                continue;
            }
            const bool pair = character.isHighSurrogate() && i + 1 < text.size() &&
                              text.at(i + 1).isLowSurrogate();
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, pair ? 2 : 1),
                                {});
            i += pair ? 1 : 0;
        }
    }

    // A mixed Cyrillic, Latin and emoji text of at least `bytes` bytes of UTF-8, as a user
    // may paste: names have no length limit.
    static QString hugeName(qsizetype bytes) {
        const QString piece = QStringLiteral("Задача №42 report 😀 ");
        QString name;
        while (name.toUtf8().size() < bytes)
            name += piece.repeated(1024);
        return name;
    }

    // Replaces a field's whole text by pasting, as a user brings in what no key types.
    static void paste(QLineEdit* edit, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    void paste(const char* name, const QString& text) const {
        QObject* target = form->findChild<QObject*>(QString::fromLatin1(name));
        if (auto* spin = qobject_cast<TSpinEdit*>(target))
            paste(spin->lineEdit(), text);
        else if (auto* line = qobject_cast<QLineEdit*>(target))
            paste(line, text);
        else
            qFatal("cannot paste into %s", name);
    }

    // Replaces a line edit's whole text as typed keys; an empty text empties it.
    static void retype(QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
    }
    void type(const char* name, const QString& text) const {
        QObject* target = form->findChild<QObject*>(QString::fromLatin1(name));
        if (auto* spin = qobject_cast<TSpinEdit*>(target))
            retype(spin->lineEdit(), text);
        else if (auto* line = qobject_cast<QLineEdit*>(target))
            retype(line, text);
        else
            qFatal("cannot type into %s", name);
    }

    void addTask(const QString& name, int actions, int priority) const {
        type("numOpCount", QString::number(actions));
        type("numPriority", QString::number(priority));
        type("txtName", name);
        click("btnAddTask");
    }

    void selectEntry(int position) const {
        TaskListBox* box = list();
        const QRect rect = box->visualRect(box->model()->index(position, 0));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Ticks at once, as the running timer does when an action is due.
    void tick(int times = 1) const {
        ActionTimer* timer = ticker();
        if (!timer->isActive())
            qFatal("the timer is not running");
        for (int i = 0; i < times; ++i)
            timer->fireNow();
    }

    // Starts the simulation with a duration long enough that only the driver's ticks arrive.
    void startWithManualTicks() const {
        type("numInterval", QStringLiteral("1000000"));
        click("btnname");
    }

    // The views draw only the start of a long text; these read the whole texts, as assistive
    // technology does.
    QStringList listTexts() const {
        QStringList texts;
        QAbstractItemModel* model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data(Qt::AccessibleTextRole).toString();
        return texts;
    }

    QList<QStringList> tableRows() const {
        QList<QStringList> rows;
        QAbstractItemModel* model = table();
        for (int row = 1; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data(Qt::AccessibleTextRole).toString();
            rows << cells;
        }
        return rows;
    }

    QString shownName() const {
        return QAccessible::queryAccessibleInterface(child<QLabel>("lbName"))
            ->text(QAccessible::Name);
    }

    QStringList shown() const {
        return {shownName(), field("numPriorityDoing")->text(), field("numTasksCurrent")->text()};
    }

    QStringList editor() const {
        return {edit("txtNameEdit")->text(), field("numPriorityEdit")->text(),
                field("numWorkEdit")->text(),
                child<QCheckBox>("chkBlock")->isChecked() ? QStringLiteral("checked")
                                                          : QStringLiteral("unchecked")};
    }

    std::unique_ptr<TForm1> form;

private:
    // Declared after the window, so they stop watching before its models go.
    std::unique_ptr<QAbstractItemModelTester> listChecks;
    std::unique_ptr<QAbstractItemModelTester> tableChecks;
};
