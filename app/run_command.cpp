// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_command.h"

#include "app/console.h"
#include "core/comparison/comparison_report.h"
#include "core/comparison/policy_comparison.h"
#include "core/exercise/exercise_runner.h"
#include "core/figures/figure_engines.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "core/record/run_record.h"
#include "core/record/textbook_figures.h"
#include "ui/exercise/exercise_file.h"

#include <variant>

namespace {

// A chunk of output goes out once it is this long, so a long run needs no more memory for
// its output than for a short one.
constexpr std::size_t outputChunk = 1 << 16;

const QString journalWord = QStringLiteral("журнал");

int writeAll(const std::string& output, const QString& what) {
    writeOut(output);
    return finishOutput(what) ? exitDone : exitBadFile;
}

} // namespace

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
        return writeAll(comparisonReport(comparison, format, choice.model, exercise.title),
                        QStringLiteral("таблицу сравнения"));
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
            // A reader gone or a full disk ends the run here, not after its last tick.
            if (!writeOut(output))
                return writeAll({}, journalWord);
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
    return writeAll(output, journalWord);
}
