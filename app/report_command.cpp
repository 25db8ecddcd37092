// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_command.h"

#include "app/console.h"
#include "core/comparison/comparison_report.h"
#include "core/comparison/policy_comparison.h"
#include "core/exercise/exercise_file.h"
#include "core/figures/figure_engines.h"
#include "core/policies/policy_names.h"
#include "core/run/exercise_run.h"
#include "ui/common/file_saving.h"
#include "ui/common/system_path.h"
#include "ui/report/run_document.h"

#include <QGuiApplication>
#include <variant>

// Turns one exercise into a single document on disk: the exercise is read, run under one policy
// until it ends or reaches the tick limit, and its record, figures and optional comparison are
// gathered into contents that are rendered and then written to the output path. The application
// has to exist first, made with the report flag set, since rendering draws with fonts. An
// unreadable exercise and a failed write are both told on the console and give the same exit code.
std::unique_ptr<QCoreApplication> commandApplication(bool report, int& argc, char** argv) {
    if (!report)
        return std::make_unique<QCoreApplication>(argc, argv);
    // A report draws its pages, with fonts but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The variable has to be set by now: Qt picks its platform plugin while this constructor runs.
    return std::make_unique<QGuiApplication>(argc, argv);
}

int writeRunReport(const QString& exercisePath, const RunChoice& choice, const QString& output) {
    ExerciseFileReading reading = readExerciseFile(systemPath(exercisePath).toStdString());
    if (const auto* error = std::get_if<ExerciseFileError>(&reading)) {
        complain(exercisePath + QStringLiteral(": ") + QString::fromStdString(describe(*error)));
        return exitBadFile;
    }
    // Refers into reading, which must therefore stay in scope for as long as the exercise is used.
    const Exercise& exercise = std::get<Exercise>(reading);
    // With a comparison, the run shown tick by tick is that of its first policy.
    const std::string policy = choice.compared ? choice.compared->front() : choice.policy;

    // Ticks counted as `--run` counts them, so that a report is the same file on every machine.
    ExerciseRun run(windowlessSetup(exercise, policy, choice.model));
    // Not moved in, unlike in runExercise: the contents and the comparison below still read the
    // exercise.
    run.load(exercise);
    const RunEnd end = run.play(choice.tickLimit);
    const RunEnding ending{end, run.scheduler().tickCount()};
    const RunRecord& record = *run.record();
    const TextbookFigures* textbook = run.textbook();
    const RunReport report(ReportFormat::Text, exercise.title);
    ReportContents contents{exercise,
                            policy,
                            record,
                            report.statistics(textbook
                                                  ? textbookFigureTable(*textbook, ending)
                                                  : programFigureTable(record.statistics(), ending),
                                              choice.model),
                            {}};
    // The whole list is run here, the first policy included, under the same model and tick limit
    // as the run above, so that both parts of the document describe the same conditions.
    if (choice.compared)
        contents.comparison = comparisonReport(
            comparePolicies(exercise, *choice.compared, {choice.model, choice.tickLimit}),
            ReportFormat::Text, choice.model, exercise.title);

    // Rendered wholly in memory first, so the output path is touched only once all the bytes
    // exist.
    const QByteArray bytes = renderedDocument(runDocument(contents), output);
    if (const std::optional<QString> reason = replaceFile(output, bytes)) {
        complain(output + QStringLiteral(": ") + *reason);
        return exitBadFile;
    }
    return exitDone;
}
