// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/program_help.h"

#include "ui/common/program_language.h"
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
constexpr const char* helpCommand = QT_TRANSLATE_NOOP("ProgramHelp", "Справка");
// The macro only marks the text for the translators. The lookup happens in tr() where the text is
// used, and finds it only if the context named here matches the class.
constexpr const char* helpTitle = QT_TRANSLATE_NOOP("ProgramHelp", "Справка — Планировщик заданий");
constexpr const char* shortcutsTitle = QT_TRANSLATE_NOOP("ProgramHelp", "Сочетания клавиш");
constexpr const char* aboutTitle = QT_TRANSLATE_NOOP("ProgramHelp", "О программе");
constexpr const char* commandHeader = QT_TRANSLATE_NOOP("ProgramHelp", "Команда");
constexpr const char* keysHeader = QT_TRANSLATE_NOOP("ProgramHelp", "Клавиши");
// showAbout() puts the program's version in place of %1 and the settings' path in place of %2.
constexpr const char* aboutText = QT_TRANSLATE_NOOP(
    "ProgramHelp", "Планировщик заданий %1\n\n"
                   "Учебная модель вытесняющего планирования задач по приоритетам.\n\n"
                   "Лицензия: GNU General Public License версии 3 или любой более поздней "
                   "(GPL-3.0-or-later). Программа поставляется без каких-либо гарантий.\n\n"
                   "Настройки (место и размер журнала) хранятся в файле:\n%2");

// What a command is called in a list: its text without the mnemonic's ampersand.
QString commandName(const QAction& action) {
    // A doubled ampersand stands for a real one, so it is set aside as \x01 while the single ones
    // are removed. "&Save && exit" becomes "&Save \x01 exit", then "Save \x01 exit", and ends as
    // "Save & exit".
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
        // Besides the main window only journal windows on the screen count; dialogs and hidden
        // windows add nothing.
        if (window != &mainWindow && window->isVisible() && qobject_cast<JournalWindow*>(window))
            windows << window;
    }
    QList<QAction*> commands;
    QSet<QString> seen;
    for (QWidget* window : windows) {
        QList<QAction*> actions = window->actions();
        // The search goes through all descendants and may find actions that the window's own list
        // already gave; `seen` drops the repeats.
        actions += window->findChildren<QAction*>();
        for (QAction* action : actions) {
            if (action->shortcuts().isEmpty() || action->isSeparator() || action->menu())
                continue;
            // Name and first shortcut together tell commands apart. The same command in two
            // windows is listed once, while two commands of one name with different keys both
            // stay.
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

// The main window owns this object, which owns the three actions.
ProgramHelp::ProgramHelp(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("programHelp"));
    help_ = new QAction(tr(helpCommand), this);
    help_->setObjectName(QStringLiteral("actionHelp"));
    help_->setShortcut(QKeySequence::HelpContents);
    connect(help_, &QAction::triggered, this, &ProgramHelp::showHelp);
    // Added to the window so that its key works there. The two actions below have no keys and are
    // not added here.
    mainWindow.addAction(help_);

    shortcuts_ = new QAction(tr(shortcutsTitle), this);
    shortcuts_->setObjectName(QStringLiteral("actionShortcuts"));
    connect(shortcuts_, &QAction::triggered, this, &ProgramHelp::showShortcuts);

    about_ = new QAction(tr(aboutTitle), this);
    about_->setObjectName(QStringLiteral("actionAbout"));
    // On macOS this places the command in the application menu. Without a set role Qt guesses from
    // the text, which a translated title may not match.
    about_->setMenuRole(QAction::AboutRole);
    connect(about_, &QAction::triggered, this, &ProgramHelp::showAbout);
}

// The help window has no parent to delete it. If help was never shown the pointer is null, and
// deleting null does nothing.
ProgramHelp::~ProgramHelp() {
    delete helpWindow_;
}

// Any language but English gets the Russian text. If the resource cannot be opened the result is
// empty, and the help window opens blank.
QString ProgramHelp::helpText() {
    QFile file(currentLanguage() == Language::English ? QStringLiteral(":/help/help_en.md")
                                                      : QStringLiteral(":/help/help_ru.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// No window of the program is active while another program has the focus; the fallback then serves
// as the dialog's parent.
QWidget* ProgramHelp::activeWindowOr(QWidget* fallback) const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : fallback;
}

void ProgramHelp::showHelp() {
    // Built on first use and kept: closing the window only hides it, so the next call shows the
    // same one with the text it was built with.
    if (!helpWindow_) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("HelpWindow"));
        // Without this, a help window left open would keep the program running after the main
        // window is closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setWindowTitle(tr(helpTitle));
        auto* text = new QTextBrowser;
        text->setObjectName(QStringLiteral("helpText"));
        text->setAccessibleName(tr(helpTitle));
        // By default a click on a link makes the browser load its target in place of the help
        // text.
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
    // show() does nothing for a window that is already open behind others, so it is also brought
    // to the front and given the keyboard.
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void ProgramHelp::showShortcuts() {
    // Collected before the dialog is made. The pointers belong to their windows; the table below
    // takes only texts from them.
    const QList<QAction*> commands = commandsWithKeys(mainWindow_);
    QDialog dialog(activeWindowOr(&mainWindow_));
    dialog.setObjectName(QStringLiteral("shortcutsDialog"));
    dialog.setWindowTitle(tr(shortcutsTitle));
    auto* table = new QTableWidget(static_cast<int>(commands.size()), 2);
    table->setObjectName(QStringLiteral("shortcutsTable"));
    table->setAccessibleName(tr(shortcutsTitle));
    table->setHorizontalHeaderLabels({tr(commandHeader), tr(keysHeader)});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < commands.size(); ++row) {
        const QAction& action = *commands[row];
        // An action may have several shortcuts; they share one cell, separated by commas.
        QStringList keys;
        for (const QKeySequence& sequence : action.shortcuts())
            keys << sequence.toString(QKeySequence::NativeText);
        // The table takes ownership of the items.
        table->setItem(row, 0, new QTableWidgetItem(commandName(action)));
        table->setItem(row, 1, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
    }
    table->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it emits rejected(), not accepted().
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(480, 420);
    dialog.exec();
}

void ProgramHelp::showAbout() {
    // Made only to learn where the settings are kept; no value is read. The names must be those
    // the journal window stores under, hence its constants.
    const QSettings settings(QString::fromLatin1(JournalWindow::settingsOrganization),
                             QString::fromLatin1(JournalWindow::settingsApplication));
    // Both values go into one arg() call, which fills the places in a single pass, so a "%1"
    // inside the path stays as it is.
    QMessageBox box(QMessageBox::Information, tr(aboutTitle),
                    tr(aboutText).arg(QCoreApplication::applicationVersion(),
                                      QDir::toNativeSeparators(settings.fileName())),
                    QMessageBox::Ok, activeWindowOr(&mainWindow_));
    box.setObjectName(QStringLiteral("aboutDialog"));
    // The settings' path is the system's, shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
