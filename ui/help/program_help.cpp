// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/program_help.h"

#include "ui/journal/journal_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The words of the help's windows.
const QString helpCommand = QStringLiteral("Справка");
const QString helpTitle = QStringLiteral("Справка — Планировщик заданий");
const QString shortcutsTitle = QStringLiteral("Сочетания клавиш");
const QString aboutTitle = QStringLiteral("О программе");
const QString commandHeader = QStringLiteral("Команда");
const QString keysHeader = QStringLiteral("Клавиши");
const QString aboutText =
    QStringLiteral("Планировщик заданий %1\n\n"
                   "Учебная модель вытесняющего планирования задач по приоритетам.\n\n"
                   "Лицензия: GNU General Public License версии 3 или любой более поздней "
                   "(GPL-3.0-or-later). Программа поставляется без каких-либо гарантий.\n\n"
                   "Настройки (место и размер журнала) хранятся в файле:\n%2");

// What a command is called in a list: its text without the mnemonic's ampersand.
QString commandName(const QAction& action) {
    QString text = action.text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Every command with keys in the program's open windows, the main window's first, each once.
QList<QAction*> commandsWithKeys(QWidget& mainWindow) {
    QList<QWidget*> windows{&mainWindow};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &mainWindow && window->isVisible() && qobject_cast<JournalWindow*>(window))
            windows << window;
    }
    QList<QAction*> commands;
    QSet<QString> seen;
    for (QWidget* window : windows) {
        QList<QAction*> actions = window->actions();
        actions += window->findChildren<QAction*>();
        for (QAction* action : actions) {
            if (action->shortcuts().isEmpty() || action->isSeparator() || action->menu())
                continue;
            const QString key = commandName(*action) + QLatin1Char('\t') +
                                action->shortcut().toString(QKeySequence::NativeText);
            if (!seen.contains(key)) {
                seen.insert(key);
                commands << action;
            }
        }
    }
    return commands;
}

} // namespace

ProgramHelp::ProgramHelp(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("programHelp"));
    help_ = new QAction(helpCommand, this);
    help_->setObjectName(QStringLiteral("actionHelp"));
    help_->setShortcut(QKeySequence::HelpContents);
    connect(help_, &QAction::triggered, this, &ProgramHelp::showHelp);
    mainWindow.addAction(help_);

    shortcuts_ = new QAction(shortcutsTitle, this);
    shortcuts_->setObjectName(QStringLiteral("actionShortcuts"));
    connect(shortcuts_, &QAction::triggered, this, &ProgramHelp::showShortcuts);

    about_ = new QAction(aboutTitle, this);
    about_->setObjectName(QStringLiteral("actionAbout"));
    about_->setMenuRole(QAction::AboutRole);
    connect(about_, &QAction::triggered, this, &ProgramHelp::showAbout);
}

ProgramHelp::~ProgramHelp() {
    delete helpWindow_;
}

QString ProgramHelp::helpText() {
    QFile file(QStringLiteral(":/help/help.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QWidget* ProgramHelp::activeWindowOr(QWidget* fallback) const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : fallback;
}

void ProgramHelp::showHelp() {
    if (!helpWindow_) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setWindowTitle(helpTitle);
        auto* text = new QTextBrowser;
        text->setObjectName(QStringLiteral("helpText"));
        text->setAccessibleName(helpTitle);
        text->setOpenLinks(false);
        // The program's own text, written in Markdown in the README.
        text->setMarkdown(helpText());
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        window->resize(720, 640);
        helpWindow_ = window;
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void ProgramHelp::showShortcuts() {
    const QList<QAction*> commands = commandsWithKeys(mainWindow_);
    QDialog dialog(activeWindowOr(&mainWindow_));
    dialog.setObjectName(QStringLiteral("shortcutsDialog"));
    dialog.setWindowTitle(shortcutsTitle);
    auto* table = new QTableWidget(static_cast<int>(commands.size()), 2);
    table->setObjectName(QStringLiteral("shortcutsTable"));
    table->setAccessibleName(shortcutsTitle);
    table->setHorizontalHeaderLabels({commandHeader, keysHeader});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < commands.size(); ++row) {
        const QAction& action = *commands[row];
        QStringList keys;
        for (const QKeySequence& sequence : action.shortcuts())
            keys << sequence.toString(QKeySequence::NativeText);
        table->setItem(row, 0, new QTableWidgetItem(commandName(action)));
        table->setItem(row, 1, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
    }
    table->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(480, 420);
    dialog.exec();
}

void ProgramHelp::showAbout() {
    const QSettings settings(QString::fromLatin1(JournalWindow::settingsOrganization),
                             QString::fromLatin1(JournalWindow::settingsApplication));
    QMessageBox box(QMessageBox::Information, aboutTitle,
                    aboutText.arg(QCoreApplication::applicationVersion(),
                                  QDir::toNativeSeparators(settings.fileName())),
                    QMessageBox::Ok, activeWindowOr(&mainWindow_));
    box.setObjectName(QStringLiteral("aboutDialog"));
    // The settings' path is the system's, shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
