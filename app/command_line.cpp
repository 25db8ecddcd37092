// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "core/comparison/comparison_report.h"
#include "core/comparison/policy_comparison.h"
#include "core/exercise/exercise_runner.h"
#include "core/figures/figure_engines.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "core/record/run_record.h"
#include "core/record/textbook_figures.h"
#include "core/report/run_report.h"
#include "ui/exercise/exercise_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int exitDone = 0;
constexpr int exitBadFile = 1;
constexpr int exitBadUsage = 2;

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Показать эту справку.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Показать версию программы.")};
    QCommandLineOption run{QStringLiteral("run"),
                           QStringLiteral("Выполнить упражнение из файла без окна и вывести "
                                          "журнал и статистику."),
                           QStringLiteral("файл")};
    QCommandLineOption ticks{QStringLiteral("ticks"),
                             QStringLiteral("Выполнить не больше N тактов."), QStringLiteral("N")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("Вид вывода: text (столбцы, по умолчанию) или csv."),
                              QStringLiteral("text|csv"), QStringLiteral("text")};
    QCommandLineOption policy{
        QStringLiteral("policy"),
        QStringLiteral("Политика планирования: priority (правило программы, по умолчанию), "
                       "priority-np, fcfs, sjf, srtf, rr:Q (квант Q тактов), aging:K (+1 к "
                       "приоритету за K тактов ожидания). С --compare — список через запятую."),
        QStringLiteral("имя[:число]")};
    QCommandLineOption compare{
        QStringLiteral("compare"),
        QStringLiteral("Выполнить упражнение при каждой политике (rr при квантах 1, 2, 4; "
                       "aging при K = 5) и вывести одну таблицу сравнения.")};
    QCommandLineOption tickModel{
        QStringLiteral("tick-model"),
        QStringLiteral("Счёт тактов: program (как в программе: такт снятия после последнего "
                       "действия, по умолчанию) или textbook (как в учебниках: без такта "
                       "снятия, время от 0)."),
        QStringLiteral("program|textbook"), QStringLiteral("program")};
    QCommandLineOption journal{QStringLiteral("journal"),
                               QStringLiteral("Открыть окно с журналом выполнения рядом с "
                                              "главным окном.")};

    void addTo(QCommandLineParser& parser) const {
        parser.setApplicationDescription(
            QStringLiteral("Планировщик заданий: учебная модель вытесняющего планирования по "
                           "приоритетам.\nБез --run открывает окно и в нём файл упражнения, "
                           "если он указан."));
        parser.addOptions({help, version, run, ticks, format, policy, compare, tickModel, journal});
        parser.addPositionalArgument(QStringLiteral("файл"),
                                     QStringLiteral("Файл упражнения (.toml), открыть в окне."),
                                     QStringLiteral("[файл]"));
    }
};

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void writeOut(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void writeOut(const QString& text) {
    writeOut(text.toStdString());
}

void complain(const QString& message) {
    const std::string text = "task-scheduler: " + message.toStdString() + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int badUsage(const QString& message) {
    complain(message + QStringLiteral("\nСправка: task-scheduler --help"));
    return exitBadUsage;
}

// A chunk of output goes out once it is this long, so a long run needs no more memory for
// its output than for a short one.
constexpr std::size_t outputChunk = 1 << 16;

// How the exercise runs: under which policies, and on which tick model.
struct RunChoice {
    std::optional<std::uint64_t> tickLimit;
    ReportFormat format = ReportFormat::Text;
    std::string policy = "priority";
    TickModel model = TickModel::Program;
    // Set for --compare: the policies of the table.
    std::optional<std::vector<std::string>> compared;
};

int writeAll(const std::string& output) {
    writeOut(output);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(QStringLiteral("не удалось вывести журнал"));
        return exitBadFile;
    }
    return exitDone;
}

int runExercise(const QString& path, const RunChoice& choice) {
    std::variant<Exercise, QString> reading = readExerciseFile(path);
    if (const auto* message = std::get_if<QString>(&reading)) {
        complain(path + QStringLiteral(": ") + *message);
        return exitBadFile;
    }
    const Exercise& exercise = std::get<Exercise>(reading);
    const std::optional<std::uint64_t> tickLimit = choice.tickLimit;
    const ReportFormat format = choice.format;
    if (choice.compared) {
        const Comparison comparison =
            comparePolicies(exercise, *choice.compared, {choice.model, tickLimit});
        return writeAll(comparisonReport(comparison, format, choice.model, exercise.title));
    }

    // Time is counted by ticks from 00:00:00, never read from the clock, so that a run gives
    // the same output on every machine.
    const JournalClock clock = countedClock(static_cast<std::uint32_t>(exercise.durationMs));
    TaskScheduler scheduler([&scheduler, &clock] { return clock(scheduler.tickCount() + 1); });
    scheduler.setPolicy(makePolicy(choice.policy));
    scheduler.setTickModel(choice.model);
    RunRecord record(clock);
    scheduler.addObserver(record);
    // The journal's statistics count by the program's ticks; the textbook's have their own.
    TextbookFigures textbook;
    if (choice.model == TickModel::Textbook)
        scheduler.addObserver(textbook);
    ExerciseRunner runner(scheduler);
    runner.setRecord(&record);
    runner.load(exercise);

    RunReport report(format, exercise.title);
    std::string output = report.header();
    output += report.newEntries(record.journal());
    RunEnd end = RunEnd::Done;
    while (!runner.finished()) {
        if (tickLimit && scheduler.tickCount() >= *tickLimit) {
            end = RunEnd::TickLimit;
            break;
        }
        const ExerciseRunner::Step step = runner.step();
        output += report.newEntries(record.journal());
        if (output.size() >= outputChunk) {
            writeOut(output);
            output.clear();
        }
        if (step == ExerciseRunner::Step::Stopped) {
            end = RunEnd::Stopped;
            break;
        }
    }
    const RunEnding ending{end, scheduler.tickCount()};
    output += report.statistics(choice.model == TickModel::Textbook
                                    ? textbookFigureTable(textbook, ending)
                                    : programFigureTable(record.statistics(), ending),
                                choice.model);
    scheduler.removeObserver(textbook);
    scheduler.removeObserver(record);
    return writeAll(output);
}

} // namespace

std::optional<int> runWithoutWindow(int& argc, char** argv) {
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    // The window's application takes options of its own (-platform, -style, ...), unknown
    // here: only a command line that names one of the options above goes without a window.
    // An unknown option may be one of those; any other fault is this command line's.
    const bool parsed = parser.parse(argumentsOf(argc, argv));
    // The options of a policy run belong to --run, and make no window even without it.
    const bool policyOptions = parser.isSet(options.policy) || parser.isSet(options.compare) ||
                               parser.isSet(options.tickModel);
    const bool windowless = parser.isSet(options.run) || parser.isSet(options.help) ||
                            parser.isSet(options.version) || policyOptions ||
                            (!parsed && parser.unknownOptionNames().isEmpty());
    if (!windowless)
        return std::nullopt;

    const QCoreApplication application(argc, argv);
    if (!parsed)
        return badUsage(parser.errorText());
    if (parser.isSet(options.help)) {
        writeOut(parser.helpText());
        return exitDone;
    }
    if (parser.isSet(options.version)) {
        writeOut(QCoreApplication::applicationName() + QLatin1Char(' ') +
                 QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return exitDone;
    }
    if (!parser.isSet(options.run))
        return badUsage(
            QStringLiteral("--policy, --compare и --tick-model нужны только вместе с --run"));
    if (parser.isSet(options.journal))
        return badUsage(QStringLiteral("--journal открывает окно, а с --run окна нет"));
    if (!parser.positionalArguments().isEmpty())
        return badUsage(QStringLiteral("с --run файл указывают только после --run: ") +
                        parser.positionalArguments().join(QLatin1Char(' ')));

    std::optional<std::uint64_t> tickLimit;
    if (parser.isSet(options.ticks)) {
        bool ok = false;
        const QString text = parser.value(options.ticks);
        tickLimit = text.toULongLong(&ok);
        if (!ok || text.startsWith(QLatin1Char('+')))
            return badUsage(QStringLiteral("--ticks: нужно целое число тактов от 0, а не «") +
                            text + QStringLiteral("»"));
    }
    const QString format = parser.value(options.format);
    if (format != QLatin1String("text") && format != QLatin1String("csv"))
        return badUsage(QStringLiteral("--format: text или csv, а не «") + format +
                        QStringLiteral("»"));
    RunChoice choice;
    choice.tickLimit = tickLimit;
    choice.format = format == QLatin1String("csv") ? ReportFormat::Csv : ReportFormat::Text;

    const QString model = parser.value(options.tickModel);
    const std::optional<TickModel> tickModel = tickModelNamed(model.toStdString());
    if (!tickModel)
        return badUsage(QStringLiteral("--tick-model: program или textbook, а не «") + model +
                        QStringLiteral("»"));
    choice.model = *tickModel;

    std::vector<std::string> policies;
    if (parser.isSet(options.policy)) {
        for (const QString& name : parser.values(options.policy)
                                       .join(QLatin1Char(','))
                                       .split(QLatin1Char(','), Qt::SkipEmptyParts))
            policies.push_back(name.trimmed().toStdString());
    }
    for (const std::string& name : policies) {
        if (!makePolicy(name))
            return badUsage(QStringLiteral("--policy: нет политики «") +
                            QString::fromStdString(name) + QStringLiteral("»; есть ") +
                            QString::fromStdString(policyNamesHelp()) +
                            QStringLiteral(" (Q и K — целые от 1 до ") +
                            QString::number(maxPolicyParameter) + QStringLiteral(")"));
    }
    if (parser.isSet(options.compare)) {
        choice.compared = policies.empty() ? comparedPolicies() : policies;
    } else if (policies.size() > 1) {
        return badUsage(QStringLiteral("--policy: без --compare — одна политика"));
    } else if (policies.size() == 1) {
        choice.policy = policies.front();
    }
    return runExercise(parser.value(options.run), choice);
}

std::optional<WindowRequest> windowRequest(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    if (!parser.parse(arguments)) {
        badUsage(parser.errorText());
        return std::nullopt;
    }
    if (parser.isSet(options.ticks) || parser.isSet(options.format)) {
        badUsage(QStringLiteral("--ticks и --format нужны только вместе с --run"));
        return std::nullopt;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        badUsage(QStringLiteral("в окне открывается только один файл упражнения"));
        return std::nullopt;
    }
    return WindowRequest{files.isEmpty() ? QString() : files.first(),
                         parser.isSet(options.journal)};
}
