// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help, from either window: «Справка» (F1) opens one help window with the
// README's sections on using the program, its rules, its statistics and exercise files;
// «Сочетания клавиш» lists the keys of every open window, read from their own actions;
// «О программе» tells the version, the licence and where the settings are kept.

#include <QObject>
#include <QPointer>

class QAction;
class QDialog;
class QTextBrowser;
class QWidget;

class ProgramHelp : public QObject {
    Q_OBJECT

public:
    // The help action joins the window's own actions, so F1 works there and its right-click
    // menu lists it.
    explicit ProgramHelp(QWidget& mainWindow);
    ~ProgramHelp() override;

    QAction* helpAction() const noexcept { return help_; }
    QAction* shortcutsAction() const noexcept { return shortcuts_; }
    QAction* aboutAction() const noexcept { return about_; }

    // The window the help text is shown in, once opened.
    QWidget* helpWindow() const noexcept { return helpWindow_; }

    // The help as Markdown, built from the README.
    static QString helpText();

private:
    void showHelp();
    void showShortcuts();
    void showAbout();
    QWidget* activeWindowOr(QWidget* fallback) const;

    QWidget& mainWindow_;
    QAction* help_;
    QAction* shortcuts_;
    QAction* about_;
    QPointer<QWidget> helpWindow_;
};
