// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window's menu bar: every command of its tool bars and of the main window that
// concerns the run, in four menus, so that each is found by name and reached from the keys.

#include "core/comparison/comparison_report.h"
#include "core/figures/figure_engines.h"
#include "core/record/run_record.h"
#include "core/report/run_report.h"
#include "ui/common/file_saving.h"
#include "ui/common/plain_warning.h"
#include "ui/common/program_language.h"
#include "ui/comparison/comparison_strips.h"
#include "ui/comparison/comparison_view.h"
#include "ui/exercise/exercise_actions.h"
#include "ui/help/program_help.h"
#include "ui/journal/answer_check_command.h"
#include "ui/journal/journal_window.h"
#include "ui/journal/prediction_mode.h"
#include "ui/journal/statistics_model.h"
#include "ui/journal/timeline_widget.h"
#include "ui/report/report_name.h"
#include "ui/report/run_document.h"
#include "ui/simulation/simulation.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <tuple>

namespace {

// The menus' words; the commands keep the texts of their tool buttons.
constexpr const char* fileMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Файл");
// The context given here has to match the class whose tr() reads these texts, JournalWindow; under
// another context the lookup finds no translation and the Russian source text is shown.
constexpr const char* runMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Моделирование");
constexpr const char* viewMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Вид");
constexpr const char* helpMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Справка");
constexpr const char* exportMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Экспорт");
constexpr const char* quitCommand = QT_TRANSLATE_NOOP("JournalWindow", "&Выход");
constexpr const char* followCommand = QT_TRANSLATE_NOOP("JournalWindow", "К последнему такту");
constexpr const char* followHint =
    QT_TRANSLATE_NOOP("JournalWindow", "Выбрать последний такт; диаграмма снова следует за "
                                       "новыми тактами (End на диаграмме)");
constexpr const char* levelColoursCommand =
    QT_TRANSLATE_NOOP("JournalWindow", "Цвета уровней очереди");
constexpr const char* levelColoursHint =
    QT_TRANSLATE_NOOP("JournalWindow", "Полосы сравнения — в цветах уровней очереди, на которых "
                                       "шли задачи (mlfq): верхний уровень тёмный, ниже светлее");
constexpr const char* tabsMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Вкладка");
constexpr const char* languageMenuTitle = QT_TRANSLATE_NOOP("JournalWindow", "&Язык");
constexpr const char* languageHint =
    QT_TRANSLATE_NOOP("JournalWindow", "Язык окон и вывода; действует со следующего запуска");
constexpr const char* russianCommand = QT_TRANSLATE_NOOP("JournalWindow", "Русский");

constexpr const char* reportCommand = QT_TRANSLATE_NOOP("JournalWindow", "Отчёт…");
constexpr const char* reportHint = QT_TRANSLATE_NOOP(
    "JournalWindow", "Сохранить выполнение: текстом, как его выводит task-scheduler --run, или "
                     "документом для печати (PDF, SVG, HTML, PNG) с задачами и диаграммой");
constexpr const char* reportDialogTitle = QT_TRANSLATE_NOOP("JournalWindow", "Сохранить отчёт");
constexpr const char* reportFileName = QT_TRANSLATE_NOOP("JournalWindow", "отчёт.txt");
// The filter offers formats, but saveReport() looks at the chosen path, not at the selected
// filter, to tell a rendered document from plain text.
constexpr const char* reportFilter = QT_TRANSLATE_NOOP(
    "JournalWindow", "Текст (*.txt);;Документ PDF (*.pdf);;Рисунок SVG (*.svg);;Страница HTML "
                     "(*.html);;Изображение PNG (*.png)");
constexpr const char* reportFailure =
    QT_TRANSLATE_NOOP("JournalWindow", "Не удалось сохранить файл «%1».");

// The object name lets the menu be found with findChild() whatever the language of its title.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    // The tool tips name the keys and say more than the command's text.
    menu->setToolTipsVisible(true);
    return menu;
}

// Finds an action made elsewhere in the window by its object name, searching all levels of
// children. The action has to exist already and keep its name: the assertion stops a debug build,
// while a release build would pass a null pointer on to the menu.
QAction* actionNamed(const QObject& owner, const char* name) {
    auto* action = owner.findChild<QAction*>(QString::fromLatin1(name));
    Q_ASSERT(action);
    return action;
}

} // namespace

// Called once the tool bar actions, the tabs, the timeline, the comparison and the prediction mode
// exist, since their pointers are used here directly. Existing commands are added as the same
// QAction objects as elsewhere, not as copies, so their text, shortcut, enabled and checked state
// agree wherever they appear. Actions made here belong to their menu.
void JournalWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("journalMenuBar"));
    const ExerciseActions& exercise = exercise_;
    const ProgramHelp& help = help_;

    QMenu* file = addMenu(bar, "fileMenu", tr(fileMenuTitle));
    file->addAction(exercise.openAction());
    file->addAction(exercise.saveAction());
    file->addAction(exercise.randomAction());
    file->addAction(answerCheck_->action());
    file->addSeparator();
    // addMenu() above takes a menu bar, so a submenu gets its name and visible tool tips by hand.
    QMenu* exports = file->addMenu(tr(exportMenuTitle));
    exports->setObjectName(QStringLiteral("exportMenu"));
    exports->setToolTipsVisible(true);
    exports->addAction(actionNamed(*this, "actionExportPng"));
    exports->addAction(actionNamed(*this, "actionExportSvg"));
    exports->addAction(actionNamed(*this, "actionSaveStatistics"));
    QAction* report = file->addAction(tr(reportCommand));
    report->setObjectName(QStringLiteral("actionSaveReport"));
    report->setToolTip(tr(reportHint));
    connect(report, &QAction::triggered, this, &JournalWindow::saveReport);
    file->addAction(actionNamed(*this, "actionCopyStatistics"));
    file->addSeparator();
    QAction* quit = file->addAction(tr(quitCommand));
    quit->setObjectName(QStringLiteral("actionQuit"));
    quit->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Q));
    // On macOS the role moves the command into the application menu, where users look for it.
    quit->setMenuRole(QAction::QuitRole);
    // Closing the main window ends the program, as its close box does.
    connect(quit, &QAction::triggered, &mainWindow_, &QWidget::close);

    QMenu* run = addMenu(bar, "runMenu", tr(runMenuTitle));
    run->addAction(start_);
    run->addAction(stop_);
    run->addAction(&step_);
    run->addSeparator();
    run->addAction(prediction_->toggle());
    run->addAction(prediction_->requirement());
    run->addSeparator();
    run->addAction(slower_);
    run->addAction(faster_);

    QMenu* view = addMenu(bar, "viewMenu", tr(viewMenuTitle));
    view->addAction(zoomIn_);
    view->addAction(zoomOut_);
    view->addAction(fitRun_);
    QAction* follow = view->addAction(tr(followCommand));
    follow->setObjectName(QStringLiteral("actionFollow"));
    follow->setToolTip(tr(followHint));
    connect(follow, &QAction::triggered, this, [this] {
        // The history is asked at each click, because the last tick moves on while the run goes.
        const auto& history = record_.history();
        // A last tick of 0 means that nothing has run yet. A last tick below droppedBefore() is no
        // longer kept in the history, so there is nothing to select.
        const std::uint64_t last = history.lastTick();
        if (last == 0 || last < history.droppedBefore())
            return;
        // The timeline is moved first, then tickChosen() is called directly with the same tick, so
        // the window handles it as a chosen tick without depending on a signal from the timeline.
        timeline_->selectTick(last);
        tickChosen(last);
    });
    QAction* levelColours = view->addAction(tr(levelColoursCommand));
    levelColours->setObjectName(QStringLiteral("actionLevelColours"));
    levelColours->setToolTip(tr(levelColoursHint));
    // A checkable action starts unchecked and emits toggled only when its state changes, so the
    // strips keep their own initial setting until the user first switches this.
    levelColours->setCheckable(true);
    connect(levelColours, &QAction::toggled, this,
            [this](bool byLevel) { comparison_->strips().setColourByLevel(byLevel); });
    view->addSeparator();
    QMenu* tabs = view->addMenu(tr(tabsMenuTitle));
    tabs->setObjectName(QStringLiteral("tabsMenu"));
    // The tabs have to be complete by now: titles and positions are taken once, and a tab added,
    // moved or renamed later is not followed. Object names count from 1, so the tab at index 0
    // gets actionTab1.
    for (int index = 0; index < tabs_->count(); ++index) {
        QAction* tab = tabs->addAction(tabs_->tabText(index));
        tab->setObjectName(QStringLiteral("actionTab%1").arg(index + 1));
        connect(tab, &QAction::triggered, this, [this, index] { tabs_->setCurrentIndex(index); });
    }

    QMenu* languages = view->addMenu(tr(languageMenuTitle));
    languages->setObjectName(QStringLiteral("languageMenu"));
    languages->setToolTipsVisible(true);
    // A QActionGroup is exclusive by default, so checking one language unchecks the other.
    auto* languageGroup = new QActionGroup(languages);
    const Language remembered = rememberedLanguage();
    // The list needs tuples of one type, which is why both texts are QString. The name English
    // does not go through tr(), so it reads the same in either language.
    for (const auto& [language, text, name] :
         {std::tuple{Language::Russian, tr(russianCommand), "actionRussian"},
          std::tuple{Language::English, QStringLiteral("English"), "actionEnglish"}}) {
        QAction* choice = languages->addAction(text);
        choice->setObjectName(QString::fromLatin1(name));
        choice->setToolTip(tr(languageHint));
        choice->setCheckable(true);
        // The check mark shows the remembered language, which takes effect at the next start, so
        // it can differ from the language the windows are in now.
        choice->setChecked(language == remembered);
        languageGroup->addAction(choice);
        // The signal is triggered, not toggled: setChecked() above does not emit it, nor does the
        // action that the group unchecks, so a language is stored only when the user picks it. The
        // capture copies the value, as the loop variable is gone by the time of the click.
        connect(choice, &QAction::triggered, this,
                [language = language] { rememberLanguage(language); });
    }

    QMenu* helpMenu = addMenu(bar, "helpMenu", tr(helpMenuTitle));
    helpMenu->addAction(help.helpAction());
    helpMenu->addAction(help.shortcutsAction());
    helpMenu->addSeparator();
    helpMenu->addAction(help.aboutAction());
}

// Writes either the plain text of the run or a rendered document, depending on the chosen path.
// Both forms end in the same replaceFile() call, so a failure is reported in one place.
void JournalWindow::saveReport() {
    const QString path = QFileDialog::getSaveFileName(this, tr(reportDialogTitle),
                                                      tr(reportFileName), tr(reportFilter));
    // Empty when the user cancels the dialog.
    if (path.isEmpty())
        return;
    // The text is made first and serves as the default content; for a document name the bytes are
    // replaced below.
    const std::string report =
        runReportText(record_.journal(), record_.statistics(), simulation_.runner().title());
    QByteArray bytes = QByteArray::fromStdString(report);
    if (isReportName(path)) {
        // A run typed by hand has no exercise: its tasks are those of the list.
        const Exercise& loaded = simulation_.runner().loaded();
        // The exercise is a copy, so the contents and the titles below use the same one. The test
        // matches the one in AnswerCheckCommand::checkFile(): with neither tasks nor events,
        // nothing counts as loaded.
        const Exercise exercise =
            loaded.tasks.empty() && loaded.events.empty() ? exercise_.currentExercise() : loaded;
        // The window schedules by the program's own rule. A comparison made in its tab goes
        // in too.
        ReportContents contents{
            exercise,
            "priority",
            record_,
            RunReport(ReportFormat::Text, exercise.title)
                .statistics(programFigureTable(record_.statistics()), TickModel::Program),
            {}};
        // A comparison still being computed is left out, and so is one without outcomes; the
        // report's field then stays empty.
        const Comparison& comparison = comparison_->comparison();
        if (!comparison_->comparing() && !comparison.outcomes.empty())
            contents.comparison = comparisonReport(comparison, ReportFormat::Text,
                                                   comparison_->comparedModel(), exercise.title);
        // The path is passed along as well, because it is what tells the formats apart.
        bytes = renderedDocument(runDocument(contents), path);
    }
    // replaceFile() gives a reason only on failure; success ends without a message. Qt keeps paths
    // with forward slashes, so the name is converted to the platform's form for display.
    if (const std::optional<QString> reason = replaceFile(path, bytes))
        warnPlainly(this, windowTitle(), tr(reportFailure).arg(QDir::toNativeSeparators(path)),
                    *reason);
}
