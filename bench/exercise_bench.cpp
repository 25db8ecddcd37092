// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files at the sizes a teacher will not exceed: reading and loading 100 000 tasks
// into the shown window; a million tasks, as many as a file may hold, opened by
// `task-scheduler --run`, with the program's peak memory; and runs without a window over
// 100 000 ticks (of 100 tasks, and of 10 000) with their output going to a file.

#include "core/exercise/exercise_generator.h"
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"
#include "ui/exercise/exercise_file.h"
#include "ui/main_window/form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <variant>
#include <vector>

extern char** environ;

namespace {

// Tasks with names of a usual length, every tenth blocked.
Exercise manyTasks(int count, int actions) {
    Exercise exercise;
    exercise.title = "Много задач";
    exercise.durationMs = 100;
    exercise.tasks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        exercise.tasks.push_back({"Задача номер " + std::to_string(i), actions,
                                  static_cast<std::int16_t>(1 + i % 1000), i % 10 == 0});
    return exercise;
}

// The same tasks, each doing I/O, every third of them saved in the middle of a burst.
Exercise manyTasksWithIo(int count, int actions) {
    Exercise exercise = manyTasks(count, actions);
    for (std::size_t i = 0; i < exercise.tasks.size(); ++i) {
        ExerciseTask& task = exercise.tasks[i];
        task.io = {static_cast<std::int32_t>(1 + i % 7), static_cast<std::int32_t>(1 + i % 5)};
        if (i % 3 == 0) {
            task.actionsSinceIo = static_cast<std::int32_t>(i % 7);
            task.ioLeft = 1;
        }
    }
    return exercise;
}

class Files {
public:
    Files() {
        large_ = write("large.toml", manyTasks(100000, 100));
        largeWithIo_ = write("large_io.toml", manyTasksWithIo(100000, 100));
        // 100 tasks of 1 000 actions: about 100 000 ticks until the last one leaves.
        Exercise run = manyTasks(100, 1000);
        run.events.push_back({50000, EventAction::Add, {"Поздняя", 10, 1000, false}, {}});
        run.events.push_back({60000, EventAction::Interrupt, {}, {}});
        long_ = write("long_run.toml", run);
        // 10 000 tasks of 10 actions: a long list that every tick goes through.
        crowded_ = write("crowded_run.toml", manyTasks(10000, 10));
        // 22 tasks of 11 actions: a report of about 10 A4 pages.
        GeneratorOptions tenPages;
        tenPages.tasks = 22;
        tenPages.minActions = tenPages.maxActions = 11;
        report_ = write("report.toml", generateExercise(tenPages));
        million_ = writeMillion();
    }
    const QString& large() const { return large_; }
    const QString& largeWithIo() const { return largeWithIo_; }
    const QString& longRun() const { return long_; }
    const QString& crowdedRun() const { return crowded_; }
    const QString& reportRun() const { return report_; }
    const QString& million() const { return million_; }
    QString output() const { return folder_.filePath(QStringLiteral("output.txt")); }

private:
    QString write(const char* name, const Exercise& exercise) {
        const QString path = folder_.filePath(QLatin1String(name));
        if (saveExerciseFile(path, exercise))
            qFatal("cannot write %s", name);
        return path;
    }

    // A million tasks as inline tables, ten to a line: about 15 MB, within the 16 MiB a file
    // may have (the program writes tasks as [[task]] tables, which would take four times that).
    QString writeMillion() {
        std::string text = "title = \"Миллион задач\"\ntask = [\n";
        for (int i = 0; i < 1000000; ++i)
            text.append("{name=\"")
                .append(std::to_string(i))
                .append(i % 10 == 9 ? "\"},\n" : "\"},");
        text += "]\n";
        const QString path = folder_.filePath(QStringLiteral("million.toml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()))
            qFatal("cannot write million.toml");
        return path;
    }

    QTemporaryDir folder_;
    QString million_;
    QString large_;
    QString largeWithIo_;
    QString long_;
    QString crowded_;
    QString report_;
};

Files& files() {
    static Files instance;
    return instance;
}

void readLargeFile(benchmark::State& state) {
    for (auto _ : state) {
        auto reading = readExerciseFile(files().large());
        benchmark::DoNotOptimize(reading);
    }
    state.counters["tasks"] = 100000;
}

void readLargeFileWithIo(benchmark::State& state) {
    for (auto _ : state) {
        auto reading = readExerciseFile(files().largeWithIo());
        if (!std::holds_alternative<Exercise>(reading))
            state.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(reading);
    }
    state.counters["tasks"] = 100000;
}

// From the file to a window that has painted the list and the table with the new tasks.
void loadLargeFileIntoWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();

        auto reading = readExerciseFile(files().large());
        form->loadExercise(std::get<Exercise>(reading));
        QApplication::processEvents();
        if (form->scheduler().taskList().count() != 100000)
            state.SkipWithError("not every task was loaded");

        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

struct ProgramRun {
    bool succeeded = false;
    double peakMB = 0;
};

// The program itself, started as from a shell with its output going to `output`: the one
// built here, or another build named by TASK_SCHEDULER_PROGRAM, to compare the two. Its peak
// resident memory is the system's account of the child once it has ended.
ProgramRun runProgram(const QStringList& arguments, const QString& output) {
    QByteArray program =
        QFile::encodeName(qEnvironmentVariable("TASK_SCHEDULER_PROGRAM", QStringLiteral(PROGRAM)));
    std::vector<QByteArray> words{program};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray outputPath = QFile::encodeName(output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void runFromCommandLine(benchmark::State& state, const QStringList& arguments) {
    double peak = 0;
    for (auto _ : state) {
        // The output of the last round goes first, untimed: truncating a file of a quarter
        // of a gigabyte takes the system a sixth of a second, which no run should be charged.
        state.PauseTiming();
        QFile::remove(files().output());
        state.ResumeTiming();
        const ProgramRun run = runProgram(arguments, files().output());
        if (!run.succeeded)
            state.SkipWithError("the run failed");
        peak = std::max(peak, run.peakMB);
    }
    state.counters["peak_MB"] = peak;
    state.counters["output_MB"] =
        static_cast<double>(QFileInfo(files().output()).size()) / (1024.0 * 1024.0);
}

void runFromCommandLine(benchmark::State& state, const QString& exercise) {
    runFromCommandLine(state, {QStringLiteral("--run"), exercise, QStringLiteral("--ticks"),
                               QStringLiteral("100000")});
}

// From the start of the program to the end of its output: the file read, a million tasks
// listed and journalled, one tick, and the statistics of every task.
void openMillionTasksFromCommandLine(benchmark::State& state) {
    runFromCommandLine(state, {QStringLiteral("--run"), files().million(),
                               QStringLiteral("--ticks"), QStringLiteral("1")});
}

// The same on the textbook's tick model, whose run keeps the textbook's figures instead.
void openMillionTasksOnTextbookTicks(benchmark::State& state) {
    runFromCommandLine(state, {QStringLiteral("--run"), files().million(),
                               QStringLiteral("--ticks"), QStringLiteral("1"),
                               QStringLiteral("--tick-model"), QStringLiteral("textbook")});
}

void runFromCommandLine(benchmark::State& state) {
    runFromCommandLine(state, files().longRun());
}

// 100 000 ticks over 10 000 tasks, where a status table kept for nobody would cost the most.
void runCrowdedFromCommandLine(benchmark::State& state) {
    runFromCommandLine(state, files().crowdedRun());
}

// `--report` of about 10 pages of PDF, from the start of the program to the file written.
void reportFromCommandLine(benchmark::State& state) {
    const QString program = qEnvironmentVariable("TASK_SCHEDULER_PROGRAM", QStringLiteral(PROGRAM));
    const QString pdf = files().output() + QStringLiteral(".pdf");
    for (auto _ : state) {
        QProcess process;
        process.start(program, {QStringLiteral("--run"), files().reportRun(),
                                QStringLiteral("--report"), pdf});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            state.SkipWithError("the report failed");
    }
    QFile file(pdf);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The page tree's count, the first "/Count N" of the file.
    qsizetype at = bytes.indexOf("/Count ");
    double pages = 0;
    for (at = at < 0 ? bytes.size() : at + 7; at < bytes.size() && std::isdigit(bytes[at]); ++at)
        pages = pages * 10 + (bytes[at] - '0');
    state.counters["pages"] = pages;
}

// Ctrl+S of 100 000 tasks (Arg 0), of one task whose name is 8 MB of text (Arg 1), and of
// 280 000 tasks of default keys (Arg 2), which open from 4 MB: the text made and the file put
// in place of the old one.
void saveLargeExercise(benchmark::State& state) {
    Exercise exercise;
    if (state.range(0) == 0) {
        exercise = manyTasks(100000, 100);
    } else if (state.range(0) == 1) {
        exercise.tasks.push_back({std::string(8 * 1024 * 1024, 'x'), 1, 1, false});
    } else {
        for (int i = 0; i < 280000; ++i) {
            std::string name = "T";
            name += std::to_string(i);
            exercise.tasks.push_back({std::move(name)});
        }
    }
    const QString path = files().output() + QStringLiteral(".toml");
    for (auto _ : state) {
        if (saveExerciseFile(path, exercise))
            state.SkipWithError("the save failed");
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

BENCHMARK(readLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readLargeFileWithIo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(loadLargeFileIntoWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(openMillionTasksFromCommandLine)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(openMillionTasksOnTextbookTicks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(runFromCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(runCrowdedFromCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(saveLargeExercise)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(reportFromCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The files are written before any timing starts.
    files();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
