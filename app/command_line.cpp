// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/console.h"
#include "app/generate_command.h"
#include "app/homework_commands.h"
#include "app/report_command.h"
#include "app/run_command.h"
#include "app/toolkit_options.h"
#include "core/policies/policy_list.h"
#include "core/policies/policy_names.h"
#include "ui/common/catalogue_translation.h"
#include "ui/common/program_language.h"
#include "ui/common/qt_translations.h"
#include "ui/common/system_path.h"
#include "ui/report/report_name.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The kinds of command line an option belongs to, as flags: an option may serve several.
enum Place : unsigned {
    // Any, and a command of this place takes every option (--help prints the help whatever
    // else is asked).
    Anywhere = 0,
    Window = 1U << 0,
    Run = 1U << 1,
    Generate = 1U << 2,
    Problem = 1U << 3,
    Check = 1U << 4,
};

// Carries out a command that needs no window; gives the exit code.
using Command = int (*)(const QCommandLineParser&);

// One of the program's options: how it is spelt and helped, where it belongs, what is said
// when it is given where it does not, and, for an option that names a command of its own,
// that command.
struct ProgramOption {
    QCommandLineOption option;
    unsigned places = Place::Anywhere;
    QString misplaced;
    Command command = nullptr;
};

int showHelp(const QCommandLineParser& parser);
int showVersion(const QCommandLineParser& parser);
int run(const QCommandLineParser& parser);

QString helpOf(const char* option) {
    return said(words::command_line::optionHelp(option));
}

QString valueOf(const char* value) {
    return said(words::command_line::valueName(value));
}

// Every option, in the order of the help; the first command given is the one carried out.
// Made after the language is chosen: the help and the complaints speak it.
std::vector<ProgramOption> programOptions() {
    const QString policyOptionsWithoutRun = said(words::command_line::policyOptionsWithoutRun());
    const QString generateOptionsAlone = said(words::command_line::generateOptionsAlone());
    const QString reportOptionsWithoutRun = said(words::command_line::reportOptionsWithoutRun());
    std::vector<ProgramOption> options{
        {{{QStringLiteral("h"), QStringLiteral("help")}, helpOf("help")},
         Place::Anywhere,
         {},
         showHelp},
        {{{QStringLiteral("v"), QStringLiteral("version")}, helpOf("version")},
         Place::Anywhere,
         {},
         showVersion},
        {{QStringLiteral("run"), helpOf("run"), valueOf("file")}, Place::Run, {}, run},
        {{QStringLiteral("problem"), helpOf("problem"), valueOf("file")},
         Place::Problem,
         {},
         showProblem},
        {{QStringLiteral("check"), helpOf("check"), valueOf("file")},
         Place::Check,
         {},
         checkAnswer},
        {{QStringLiteral("report"), helpOf("report"), valueOf("file")},
         Place::Run,
         reportOptionsWithoutRun},
        {{QStringLiteral("ticks"), helpOf("ticks"), QStringLiteral("N")},
         Place::Run,
         reportOptionsWithoutRun},
        {{QStringLiteral("format"), helpOf("format"), QStringLiteral("text|csv"),
          QStringLiteral("text")},
         Place::Run | Place::Problem,
         reportOptionsWithoutRun},
        {{QStringLiteral("policy"), helpOf("policy"), valueOf("policy")},
         Place::Run | Place::Generate | Place::Problem | Place::Check,
         policyOptionsWithoutRun},
        {{QStringLiteral("compare"), helpOf("compare")}, Place::Run, policyOptionsWithoutRun},
        {{QStringLiteral("tick-model"), helpOf("tick-model"), QStringLiteral("program|textbook"),
          QStringLiteral("program")},
         Place::Run | Place::Problem | Place::Check,
         policyOptionsWithoutRun},
        {{QStringLiteral("generate"), helpOf("generate")}, Place::Generate, {}, generate},
        {{QStringLiteral("seed"), helpOf("seed"), QStringLiteral("N")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("tasks"), helpOf("tasks"), QStringLiteral("K")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("actions"), helpOf("actions"), valueOf("range")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("priorities"), helpOf("priorities"), valueOf("range")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("arrivals"), helpOf("arrivals"), QStringLiteral("T")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("interrupts"), helpOf("interrupts"), QStringLiteral("K")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("output"), helpOf("output"), valueOf("file")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("language"), helpOf("language"), QStringLiteral("ru|en")},
         Place::Anywhere,
         {}},
        {{QStringLiteral("journal"), helpOf("journal")},
         Place::Window,
         said(words::command_line::journalWithoutWindow())},
    };
    return options;
}

void describe(QCommandLineParser& parser, const std::vector<ProgramOption>& options) {
    parser.setApplicationDescription(said(words::command_line::programHelp()));
    for (const ProgramOption& entry : options)
        parser.addOption(entry.option);
    parser.addPositionalArgument(said(words::command_line::fileArgument()),
                                 said(words::command_line::fileArgumentHelp()),
                                 said(words::command_line::fileArgumentSyntax()));
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << textFromSystem(argv[i]);
    return arguments;
}

// The first option given that names a command; none for the window.
const ProgramOption* commandOf(const QCommandLineParser& parser,
                               const std::vector<ProgramOption>& options) {
    for (const ProgramOption& entry : options) {
        if (entry.command && parser.isSet(entry.option.names().constLast()))
            return &entry;
    }
    return nullptr;
}

// What is wrong with an option given on a command line of the place given, if anything.
std::optional<QString> misplacedOption(const QCommandLineParser& parser,
                                       const std::vector<ProgramOption>& options, unsigned place) {
    if (place == Place::Anywhere)
        return std::nullopt;
    for (const ProgramOption& entry : options) {
        if (entry.places != Place::Anywhere && (entry.places & place) == 0 &&
            parser.isSet(entry.option.names().constLast()))
            return entry.misplaced;
    }
    return std::nullopt;
}

int showHelp(const QCommandLineParser& parser) {
    writeOut(parser.helpText());
    return finishOutput(words::command_line::Output::Help) ? exitDone : exitBadFile;
}

int showVersion(const QCommandLineParser&) {
    writeOut(QStringLiteral("task-scheduler ") + QCoreApplication::applicationVersion() +
             QLatin1Char('\n'));
    return finishOutput(words::command_line::Output::Version) ? exitDone : exitBadFile;
}

// A count of ticks from 0, spelt as digits alone.
std::optional<std::uint64_t> tickCount(const QString& text) {
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool ok = false;
    const std::uint64_t count = text.toULongLong(&ok);
    if (!digitsOnly || !ok)
        return std::nullopt;
    return count;
}

int run(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        return badUsage(said(words::command_line::filesAfterCommand(
            "--run", parser.positionalArguments().join(QLatin1Char(' ')).toStdString())));
    if (parser.values(QStringLiteral("run")).size() > 1)
        return badUsage(said(words::command_line::oneRunAtATime()));
    if (parser.value(QStringLiteral("run")).isEmpty())
        return badUsage(said(words::command_line::emptyFileName("--run")));
    RunChoice choice;
    if (parser.isSet(QStringLiteral("ticks"))) {
        const QString text = parser.value(QStringLiteral("ticks"));
        choice.tickLimit = tickCount(text);
        if (!choice.tickLimit)
            return badUsage(said(words::command_line::badTicks(text.toStdString())));
    }
    const QString format = parser.value(QStringLiteral("format"));
    if (format != QLatin1String("text") && format != QLatin1String("csv"))
        return badUsage(said(words::command_line::badFormat(format.toStdString())));
    choice.format = format == QLatin1String("csv") ? ReportFormat::Csv : ReportFormat::Text;

    const QString model = parser.value(QStringLiteral("tick-model"));
    const std::optional<TickModel> tickModel = tickModelNamed(model.toStdString());
    if (!tickModel)
        return badUsage(said(words::command_line::badTickModel(model.toStdString())));
    choice.model = *tickModel;

    std::vector<std::string> policies;
    const QStringList policyValues = parser.values(QStringLiteral("policy"));
    if (!policyValues.isEmpty()) {
        PolicyList list = parsePolicyList(policyValues.join(QLatin1Char(',')).toStdString());
        if (!list.error.empty())
            return badUsage(QStringLiteral("--policy: ") + QString::fromStdString(list.error));
        policies = std::move(list.names);
    }
    if (parser.isSet(QStringLiteral("compare")))
        choice.compared = policies.empty() ? comparedPolicies() : policies;
    else if (policies.size() > 1)
        return badUsage(said(words::command_line::onePolicyWithoutCompare()));
    else if (policies.size() == 1)
        choice.policy = policies.front();
    if (parser.isSet(QStringLiteral("report"))) {
        const QString report = parser.value(QStringLiteral("report"));
        if (!isReportName(report))
            return badUsage(said(words::command_line::badReportName(report.toStdString())));
        return writeRunReport(parser.value(QStringLiteral("run")), choice, report);
    }
    return runExercise(parser.value(QStringLiteral("run")), choice);
}

// Qt's own options act on a window only: a command without one refuses them by name rather
// than leave the user to wonder why -platform or -style changed nothing.
std::optional<QString> toolkitOptionsWithoutWindow(const QStringList& names) {
    if (names.isEmpty())
        return std::nullopt;
    return said(words::command_line::toolkitOptionsWithoutWindow(
        names.join(QStringLiteral(", ")).toStdString()));
}

std::variant<int, WindowRequest> windowRequest(const QCommandLineParser& parser) {
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return badUsage(said(words::command_line::oneWindowFile()));
    WindowRequest request{files.isEmpty() ? QString() : files.first(),
                          parser.isSet(QStringLiteral("journal")), std::nullopt};
    if (parser.isSet(QStringLiteral("language")))
        request.language = languageNamed(parser.value(QStringLiteral("language")));
    return request;
}

std::variant<int, WindowRequest> carriedOut(int& argc, char** argv) {
    // Qt's own options are the window's application's to read, later; ours are read here.
    const SplitCommandLine split = splitToolkitOptions(argumentsOf(argc, argv));
    // Read once for the language alone, which the help and every complaint speak; without
    // the option, Russian: a command's output depends on its command line alone. A command
    // line that cannot be read still names its language, if it does.
    std::optional<Language> language;
    {
        QCommandLineParser first;
        describe(first, programOptions());
        first.parse(split.program);
        if (first.isSet(QStringLiteral("language")))
            language = languageNamed(first.value(QStringLiteral("language")));
    }
    speakBeforeApplication(language.value_or(Language::Russian));
    const std::vector<ProgramOption> options = programOptions();
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(split.program))
        return badUsage(parser.errorText());
    const ProgramOption* command = commandOf(parser, options);
    if (const std::optional<QString> misplaced =
            misplacedOption(parser, options, command ? command->places : Place::Window))
        return badUsage(*misplaced);
    if (parser.isSet(QStringLiteral("language")) && !language)
        return badUsage(said(words::command_line::badLanguage(
            parser.value(QStringLiteral("language")).toStdString())));
    if (!command)
        return windowRequest(parser);
    // Help and version answer whatever else was given.
    if (command->places != Place::Anywhere) {
        if (const std::optional<QString> unused = toolkitOptionsWithoutWindow(split.toolkitNames))
            return badUsage(*unused);
    }
    // Enough of an application for the help to name the program as it was started, and no
    // more: no display, no platform plugin; a report's draws, offscreen.
    const std::unique_ptr<QCoreApplication> application =
        commandApplication(parser.isSet(QStringLiteral("report")), argc, argv);
    useLanguage(language.value_or(Language::Russian));
    // The help's own headings ("Usage:", "Options:") are Qt's, English unless translated.
    if (language.value_or(Language::Russian) == Language::Russian)
        installQtTranslations(*application);
    installCatalogueTranslation();
    return command->command(parser);
}

} // namespace

std::variant<int, WindowRequest> handleCommandLine(int& argc, char** argv) {
    holdClosedStandardStreams();
    try {
        return carriedOut(argc, argv);
    } catch (const std::bad_alloc&) {
        // A run too large for the memory there is ends with a word, not an abort.
        complain(said(words::command_line::outOfMemory()));
        return exitBadFile;
    }
}
