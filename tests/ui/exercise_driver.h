// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teacher does with exercise files in the window, for the tests: answers the dialogs
// that come up, types into Qt's own file dialog, drops a file onto a widget.

#include "form_driver.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <string>

// Answers the dialogs that come up, one step each, in the order they come.
class Dialogs : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    Dialogs() {
        connect(&poll_, &QTimer::timeout, this, &Dialogs::answerNext);
        poll_.start(10);
    }
    void expect(Answer answer) { answers_.push_back(std::move(answer)); }
    bool allAnswered() const { return answers_.isEmpty(); }

private:
    void answerNext() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || answered_.contains(dialog))
            return;
        answered_.append(dialog);
        if (answers_.isEmpty()) {
            qWarning("an unexpected dialog: %s", dialog->metaObject()->className());
            dialog->close();
            return;
        }
        // From the event loop, not from this timer's own call: an answer may bring up the
        // next dialog, which this timer must then see.
        QTimer::singleShot(0, dialog, [dialog, answer = answers_.takeFirst()] { answer(dialog); });
    }

    QTimer poll_;
    QList<Answer> answers_;
    QList<QPointer<QWidget>> answered_;
};

// Pastes the path into the name field of Qt's own file dialog and presses Enter. Typed key
// by key, the path would be completed and cut as it grows.
inline Dialogs::Answer typePath(const QString& path) {
    return [path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) {
            widget->close();
            QFAIL("no file dialog");
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        FormDriver::paste(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Clicks a message box's button, after noting its text. The program's own boxes show their
// text as it is, never as markup; a box of Qt's file dialog is not the program's.
inline Dialogs::Answer pressButton(QMessageBox::StandardButton which, QString* text = nullptr,
                                   bool ours = true) {
    return [which, text, ours](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QAbstractButton* button = box ? box->button(which) : nullptr;
        if (!button) {
            widget->close();
            QFAIL("no message box with that button");
        }
        if (text)
            *text = box->text() + QLatin1Char('\n') + box->informativeText();
        // The detail has a label of its own, which may differ from the text's.
        bool allPlain = box->textFormat() == Qt::PlainText;
        for (const QLabel* label : box->findChildren<QLabel*>())
            allPlain =
                allPlain && (label->text().isEmpty() || label->textFormat() == Qt::PlainText);
        QTest::mouseClick(button, Qt::LeftButton);
        if (ours)
            QVERIFY2(allPlain, "a label of the message box may show markup");
    };
}

inline QString write(const QTemporaryDir& folder, const QString& name, const std::string& text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A file dragged onto `widget` and dropped there; tells whether the window took the drop.
inline bool dropFile(QWidget* widget, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    const QPoint middle = widget->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}
