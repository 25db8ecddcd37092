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

const QString policyOptionsWithoutRun =
    QStringLiteral("--policy, --compare и --tick-model нужны только вместе с --run");
const QString generateOptionsAlone =
    QStringLiteral("--seed, --tasks, --actions, --priorities, --arrivals, --interrupts и --output "
                   "нужны только вместе с --generate");
const QString reportOptionsWithoutRun =
    QStringLiteral("--ticks, --format и --report нужны только вместе с --run");

// Every option, in the order of the help; the first command given is the one carried out.
const std::vector<ProgramOption>& programOptions() {
    static const std::vector<ProgramOption> options{
        {{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку.")},
         Place::Anywhere,
         {},
         showHelp},
        {{{QStringLiteral("v"), QStringLiteral("version")},
          QStringLiteral("Показать версию программы.")},
         Place::Anywhere,
         {},
         showVersion},
        {{QStringLiteral("run"),
          QStringLiteral("Выполнить упражнение из файла без окна и вывести журнал и статистику."),
          QStringLiteral("файл")},
         Place::Run,
         {},
         run},
        {{QStringLiteral("problem"),
          QStringLiteral("Вывести условие упражнения без ответа: задачи, их поступление, "
                         "события, политику и что найти (с --format csv — таблицей)."),
          QStringLiteral("файл")},
         Place::Problem,
         {},
         showProblem},
        {{QStringLiteral("check"),
          QStringLiteral("Проверить ответ ученика: --check ФАЙЛ ОТВЕТ, где в ответе строки «такт "
                         "задача» (или «—») и, если нужно, показатели; подходит и вывод --run. "
                         "Код выхода 0 — всё верно, 3 — есть ошибки, 1 — файл не прочесть."),
          QStringLiteral("файл")},
         Place::Check,
         {},
         checkAnswer},
        {{QStringLiteral("report"),
          QStringLiteral("С --run: записать один документ для печати — PDF (страницы A4), SVG, "
                         "HTML или PNG по расширению файла: задачи, диаграмма, причины и "
                         "статистика."),
          QStringLiteral("файл")},
         Place::Run,
         reportOptionsWithoutRun},
        {{QStringLiteral("ticks"), QStringLiteral("Выполнить не больше N тактов."),
          QStringLiteral("N")},
         Place::Run,
         reportOptionsWithoutRun},
        {{QStringLiteral("format"),
          QStringLiteral("Вид вывода: text (столбцы, по умолчанию) или csv."),
          QStringLiteral("text|csv"), QStringLiteral("text")},
         Place::Run | Place::Problem,
         reportOptionsWithoutRun},
        {{QStringLiteral("policy"),
          QStringLiteral("Политика планирования: priority (правило программы, по умолчанию), "
                         "priority-np, fcfs, sjf, srtf, rr:Q (квант Q тактов), aging:K (+1 к "
                         "приоритету за K тактов ожидания), stride (доли по билетам = приоритету), "
                         "lottery:SEED (жребий по билетам с зерном SEED), mlfq:Q1,Q2,… "
                         "(многоуровневая очередь: кванты уровней сверху вниз, /allot=A — "
                         "квантов на уровень, /boost=S — подъём всех наверх каждые S тактов). С "
                         "--compare — список через запятую."),
          QStringLiteral("имя[:число]")},
         Place::Run | Place::Generate | Place::Problem | Place::Check,
         policyOptionsWithoutRun},
        {{QStringLiteral("compare"),
          QStringLiteral("Выполнить упражнение при каждой политике (rr при квантах 1, 2, 4; "
                         "aging при K = 5, stride, mlfq:1,2,4) и вывести одну таблицу сравнения.")},
         Place::Run,
         policyOptionsWithoutRun},
        {{QStringLiteral("tick-model"),
          QStringLiteral("Счёт тактов: program (как в программе: такт снятия после последнего "
                         "действия, по умолчанию) или textbook (как в учебниках: без такта "
                         "снятия, время от 0)."),
          QStringLiteral("program|textbook"), QStringLiteral("program")},
         Place::Run | Place::Problem | Place::Check,
         policyOptionsWithoutRun},
        {{QStringLiteral("generate"),
          QStringLiteral("Вывести случайное упражнение: то же зерно и те же параметры дают тот "
                         "же файл. Параметры: --seed, --tasks, --actions, --priorities, "
                         "--arrivals, --interrupts, --policy, --output.")},
         Place::Generate,
         {},
         generate},
        {{QStringLiteral("seed"),
          QStringLiteral("С --generate: зерно случайной последовательности (по умолчанию новое, "
                         "его видно в заголовке файла)."),
          QStringLiteral("N")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("tasks"), QStringLiteral("С --generate: число задач (5)."),
          QStringLiteral("K")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("actions"),
          QStringLiteral("С --generate: число действий задачи, от и до (1-8)."),
          QStringLiteral("МИН-МАКС")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("priorities"),
          QStringLiteral("С --generate: приоритеты задач, от и до (1-10)."),
          QStringLiteral("МИН-МАКС")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("arrivals"),
          QStringLiteral("С --generate: задачи поступают в моменты от 0 до T (0: все сразу)."),
          QStringLiteral("T")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("interrupts"),
          QStringLiteral("С --generate: число прерываний выполняемой задачи (0)."),
          QStringLiteral("K")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("output"),
          QStringLiteral("С --generate: записать упражнение в файл, а не выводить."),
          QStringLiteral("файл")},
         Place::Generate,
         generateOptionsAlone},
        {{QStringLiteral("language"),
          QStringLiteral("Язык программы: ru (по умолчанию) или en; без него окно говорит на "
                         "языке, выбранном в журнале (Вид → Язык)."),
          QStringLiteral("ru|en")},
         Place::Anywhere,
         {}},
        {{QStringLiteral("journal"),
          QStringLiteral("Открыть окно с журналом выполнения рядом с главным окном.")},
         Place::Window,
         QStringLiteral("--journal открывает окно, а с --run окна нет")},
    };
    return options;
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Планировщик заданий: учебная модель вытесняющего планирования по "
                       "приоритетам.\nБез --run открывает окно и в нём файл упражнения, если "
                       "он указан."));
    for (const ProgramOption& entry : programOptions())
        parser.addOption(entry.option);
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Файл упражнения (.toml), открыть в окне."),
                                 QStringLiteral("[файл]"));
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << textFromSystem(argv[i]);
    return arguments;
}

// The first option given that names a command; none for the window.
const ProgramOption* commandOf(const QCommandLineParser& parser) {
    for (const ProgramOption& entry : programOptions()) {
        if (entry.command && parser.isSet(entry.option.names().constLast()))
            return &entry;
    }
    return nullptr;
}

// What is wrong with an option given on a command line of the place given, if anything.
std::optional<QString> misplacedOption(const QCommandLineParser& parser, unsigned place) {
    if (place == Place::Anywhere)
        return std::nullopt;
    for (const ProgramOption& entry : programOptions()) {
        if (entry.places != Place::Anywhere && (entry.places & place) == 0 &&
            parser.isSet(entry.option.names().constLast()))
            return entry.misplaced;
    }
    return std::nullopt;
}

int showHelp(const QCommandLineParser& parser) {
    writeOut(parser.helpText());
    return finishOutput(QStringLiteral("справку")) ? exitDone : exitBadFile;
}

int showVersion(const QCommandLineParser&) {
    writeOut(QStringLiteral("task-scheduler ") + QCoreApplication::applicationVersion() +
             QLatin1Char('\n'));
    return finishOutput(QStringLiteral("версию")) ? exitDone : exitBadFile;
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
        return badUsage(QStringLiteral("с --run файл указывают только после --run: ") +
                        parser.positionalArguments().join(QLatin1Char(' ')));
    if (parser.values(QStringLiteral("run")).size() > 1)
        return badUsage(QStringLiteral("--run: выполняется только одно упражнение за раз"));
    if (parser.value(QStringLiteral("run")).isEmpty())
        return badUsage(QStringLiteral("--run: пустое имя файла"));
    RunChoice choice;
    if (parser.isSet(QStringLiteral("ticks"))) {
        const QString text = parser.value(QStringLiteral("ticks"));
        choice.tickLimit = tickCount(text);
        if (!choice.tickLimit)
            return badUsage(QStringLiteral("--ticks: нужно целое число тактов от 0, а не «") +
                            text + QStringLiteral("»"));
    }
    const QString format = parser.value(QStringLiteral("format"));
    if (format != QLatin1String("text") && format != QLatin1String("csv"))
        return badUsage(QStringLiteral("--format: text или csv, а не «") + format +
                        QStringLiteral("»"));
    choice.format = format == QLatin1String("csv") ? ReportFormat::Csv : ReportFormat::Text;

    const QString model = parser.value(QStringLiteral("tick-model"));
    const std::optional<TickModel> tickModel = tickModelNamed(model.toStdString());
    if (!tickModel)
        return badUsage(QStringLiteral("--tick-model: program или textbook, а не «") + model +
                        QStringLiteral("»"));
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
        return badUsage(QStringLiteral("--policy: без --compare — одна политика"));
    else if (policies.size() == 1)
        choice.policy = policies.front();
    if (parser.isSet(QStringLiteral("report"))) {
        const QString report = parser.value(QStringLiteral("report"));
        if (!isReportName(report))
            return badUsage(QStringLiteral("--report: файл .pdf, .svg, .html или .png, а не «") +
                            report + QStringLiteral("»"));
        return writeRunReport(parser.value(QStringLiteral("run")), choice, report);
    }
    return runExercise(parser.value(QStringLiteral("run")), choice);
}

// Qt's own options act on a window only: a command without one refuses them by name rather
// than leave the user to wonder why -platform or -style changed nothing.
std::optional<QString> toolkitOptionsWithoutWindow(const QStringList& names) {
    if (names.isEmpty())
        return std::nullopt;
    return names.join(QStringLiteral(", ")) +
           QStringLiteral(": параметры окна Qt, а с --run, --generate, --problem и --check "
                          "окна нет");
}

std::variant<int, WindowRequest> windowRequest(const QCommandLineParser& parser) {
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return badUsage(QStringLiteral("в окне открывается только один файл упражнения"));
    WindowRequest request{files.isEmpty() ? QString() : files.first(),
                          parser.isSet(QStringLiteral("journal")), std::nullopt};
    if (parser.isSet(QStringLiteral("language")))
        request.language = languageNamed(parser.value(QStringLiteral("language")));
    return request;
}

std::variant<int, WindowRequest> carriedOut(int& argc, char** argv) {
    // Qt's own options are the window's application's to read, later; ours are read here.
    const SplitCommandLine split = splitToolkitOptions(argumentsOf(argc, argv));
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(split.program))
        return badUsage(parser.errorText());
    const ProgramOption* command = commandOf(parser);
    if (const std::optional<QString> misplaced =
            misplacedOption(parser, command ? command->places : Place::Window))
        return badUsage(*misplaced);
    std::optional<Language> language;
    if (parser.isSet(QStringLiteral("language"))) {
        const QString name = parser.value(QStringLiteral("language"));
        language = languageNamed(name);
        if (!language)
            return badUsage(QStringLiteral("--language: ru или en, а не «") + name +
                            QStringLiteral("»"));
    }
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
    // Without the option, Russian: a command's output depends on its command line alone.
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
        complain(QStringLiteral("не хватило памяти"));
        return exitBadFile;
    }
}
