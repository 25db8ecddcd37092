// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_command.h"

#include "app/console.h"
#include "core/exercise/exercise_runner.h"
#include "core/figures/figure_engines.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "core/record/run_record.h"
#include "ui/common/file_saving.h"
#include "ui/exercise/exercise_file.h"
#include "ui/report/run_document.h"

#include <variant>

int writeRunReport(const QString& exercisePath, const RunChoice& choice, const QString& output) {
    std::variant<Exercise, QString> reading = readExerciseFile(exercisePath);
    if (const auto* message = std::get_if<QString>(&reading)) {
        complain(exercisePath + QStringLiteral(": ") + *message);
        return exitBadFile;
    }
    const Exercise& exercise = std::get<Exercise>(reading);
    const JournalClock clock = countedClock(static_cast<std::uint32_t>(exercise.durationMs));
    TaskScheduler scheduler([&scheduler, &clock] { return clock(scheduler.tickCount() + 1); });
    scheduler.setPolicy(makePolicy(choice.policy));
    RunRecord record(clock);
    scheduler.addObserver(record);
    ExerciseRunner runner(scheduler);
    runner.setRecord(&record);
    runner.load(exercise);
    RunEnd end = RunEnd::Done;
    while (!runner.finished()) {
        if (choice.tickLimit && scheduler.tickCount() >= *choice.tickLimit) {
            end = RunEnd::TickLimit;
            break;
        }
        if (runner.step() == ExerciseRunner::Step::Stopped) {
            end = RunEnd::Stopped;
            break;
        }
    }
    const RunReport report(ReportFormat::Text, exercise.title);
    const std::string statistics = report.statistics(
        programFigureTable(record.statistics(), RunEnding{end, scheduler.tickCount()}),
        TickModel::Program);
    const QString html = runDocument(exercise, choice.policy, record, statistics);
    scheduler.removeObserver(record);

    const QByteArray bytes = renderedDocument(html, output);
    if (const std::optional<QString> reason = replaceFile(output, bytes)) {
        complain(output + QStringLiteral(": ") + *reason);
        return exitBadFile;
    }
    return exitDone;
}
