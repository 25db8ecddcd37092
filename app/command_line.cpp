#include "command_line.h"

#include "exercise_file.h"
#include "exercise_runner.h"
#include "run_record.h"
#include "run_report.h"
#include "task_scheduler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <variant>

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
    QCommandLineOption journal{QStringLiteral("journal"),
                               QStringLiteral("Открыть окно с журналом выполнения рядом с "
                                              "главным окном.")};

    void addTo(QCommandLineParser& parser) const {
        parser.setApplicationDescription(
            QStringLiteral("Планировщик заданий: учебная модель вытесняющего планирования по "
                           "приоритетам.\nБез --run открывает окно и в нём файл упражнения, "
                           "если он указан."));
        parser.addOptions({help, version, run, ticks, format, journal});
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

int runExercise(const QString& path, std::optional<std::uint64_t> tickLimit, ReportFormat format) {
    std::variant<Exercise, QString> reading = readExerciseFile(path);
    if (const auto* message = std::get_if<QString>(&reading)) {
        complain(path + QStringLiteral(": ") + *message);
        return exitBadFile;
    }
    const Exercise& exercise = std::get<Exercise>(reading);

    // Time is counted by ticks from 00:00:00, never read from the clock, so that a run gives
    // the same output on every machine.
    const JournalClock clock = countedClock(static_cast<std::uint32_t>(exercise.durationMs));
    TaskScheduler scheduler([&scheduler, &clock] { return clock(scheduler.tickCount() + 1); });
    RunRecord record(clock);
    scheduler.addObserver(record);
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
    output += report.statistics(record.statistics(), end, scheduler.tickCount());
    writeOut(output);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(QStringLiteral("не удалось вывести журнал"));
        return exitBadFile;
    }
    return exitDone;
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
    const bool windowless = parser.isSet(options.run) || parser.isSet(options.help) ||
                            parser.isSet(options.version) ||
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
    return runExercise(parser.value(options.run), tickLimit,
                       format == QLatin1String("csv") ? ReportFormat::Csv : ReportFormat::Text);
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
