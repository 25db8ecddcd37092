// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the journal window beside the main one as a user does: F2 and F10 on the main
// window, clicks on the journal's tool bar, and reads back what its views show.

#include "form_driver.h"
#include "ui/journal/journal_model.h"
#include "ui/journal/journal_view.h"
#include "ui/journal/journal_window.h"
#include "ui/journal/timeline_widget.h"

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

class JournalDriver : public FormDriver {
public:
    // The window's remembered geometry goes to a folder of the test's own, set once before
    // any settings are read.
    static void useTemporarySettings() {
        static QTemporaryDir folder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }

    // F2 on the main window; the journal comes up active.
    JournalWindow* openJournal() const {
        QTest::keyClick(form.get(), Qt::Key_F2);
        JournalWindow* journal = form->journalWindow();
        if (!journal || !QTest::qWaitForWindowExposed(journal))
            qFatal("F2 did not open the journal");
        return journal;
    }
    JournalWindow* journal() const {
        if (!form->journalWindow())
            qFatal("the journal is not open");
        return form->journalWindow();
    }
    TimelineWidget* timeline() const { return journal()->timeline(); }

    // Makes the main window the active one again, as a click on its caption does.
    void activateMain() const {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
    }

    // F10 on the main window.
    void step(int times = 1) const {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(form.get(), Qt::Key_F10);
    }

    QToolButton* toolButton(const char* actionName) const {
        auto* action = journal()->findChild<QAction*>(QString::fromLatin1(actionName));
        if (!action && QString::fromLatin1(actionName) == QLatin1String("actionStep"))
            action = form->stepAction();
        if (!action)
            qFatal("no action %s", actionName);
        for (QToolBar* bar : journal()->findChildren<QToolBar*>()) {
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                return button;
        }
        qFatal("no tool button for %s", actionName);
    }
    void clickTool(const char* actionName) const {
        QTest::mouseClick(toolButton(actionName), Qt::LeftButton);
    }

    // The reasons as the list shows them, each after its time text.
    QStringList reasonLines() const {
        QStringList lines;
        QAbstractItemModel* model = journal()->reasons()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            lines << model->index(row, 0).data().toString();
        return lines;
    }

    // One letter per tick from 1: '.' absent, 'r' ready, 'b' blocked, 'X' running, 'e' the
    // removal tick, '-' gone, 'o' away on I/O.
    QString states(int row) const {
        static const char letters[] = {'.', 'r', 'b', 'X', 'e', '-', 'o'};
        QString text;
        TimelineWidget* view = timeline();
        for (std::uint64_t tick = 1; tick <= form->scheduler().tickCount(); ++tick)
            text += QLatin1Char(letters[static_cast<int>(view->stateAt(row, tick))]);
        return text;
    }

    // Edits the task at `position` in the editor: the fields given replace what it loaded.
    void editTask(int position, const char* field, const QString& text) const {
        selectEntry(position);
        type(field, text);
        click("btnSave");
    }
};
