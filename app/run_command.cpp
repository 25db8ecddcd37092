// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_command.h"

#include "app/console.h"
#include "core/comparison/comparison_report.h"
#include "core/comparison/policy_comparison.h"
#include "core/exercise/exercise_file.h"
#include "core/figures/figure_engines.h"
#include "core/policies/policy_names.h"
#include "core/run/exercise_run.h"
#include "ui/common/system_path.h"

#include <QFile>
#include <variant>

namespace {

// Output failures are told once, at the end, by finishOutput(), naming what was lost.
int finish(words::command_line::Output what) {
    return finishOutput(what) ? exitDone : exitBadFile;
}

} // namespace

RunSetup windowlessSetup(const Exercise& exercise, const std::string& policy, TickModel model) {
    RunSetup setup;
    setup.clock = countedClock(static_cast<std::uint32_t>(exercise.durationMs));
    setup.policy = makePolicy(policy);
    setup.model = model;
    setup.statusTable = false;
    return setup;
}

int runExercise(const QString& path, const RunChoice& choice) {
    ExerciseFileReading reading = readExerciseFile(systemPath(path).toStdString());
    if (const auto* error = std::get_if<ExerciseFileError>(&reading)) {
        complain(path + QStringLiteral(": ") + QString::fromStdString(describe(*error)));
        return exitBadFile;
    }
    Exercise& exercise = std::get<Exercise>(reading);
    const ReportFormat format = choice.format;
    if (choice.compared) {
        const Comparison comparison =
            comparePolicies(exercise, *choice.compared, {choice.model, choice.tickLimit});
        writeOut(comparisonReport(comparison, format, choice.model, exercise.title));
        return finish(words::command_line::Output::Comparison);
    }

    // Only the journal and the figures of one tick model are printed: no timeline is drawn,
    // and the exercise is not run again, so the run keeps neither a history, nor the other
    // model's figures, nor the exercise it has consumed.
    RunSetup setup = windowlessSetup(exercise, choice.policy, choice.model);
    setup.history = false;
    setup.programStatistics = false;
    setup.keepLoaded = false;
    ExerciseRun run(std::move(setup));
    // The journal goes out as it grows, entry by entry, never held whole.
    RunReport report(format, exercise.title);
    run.load(std::move(exercise));
    const RunRecord& record = *run.record();
    writeOut(report.header());
    // In pieces, so that the lines of a million tasks added at the start are never held at
    // once; a reader gone or a full disk ends the run at the first failed write, not after
    // its last tick.
    std::string entries;
    const auto writeNewEntries = [&] {
        constexpr std::uint64_t piece = 4096;
        for (;;) {
            entries.clear();
            report.appendNewEntries(record.journal(), piece, entries);
            if (entries.empty())
                return true;
            if (!writeOut(entries))
                return false;
        }
    };
    writeNewEntries();
    const RunEnd end = run.play(choice.tickLimit, writeNewEntries);
    const RunEnding ending{end, run.scheduler().tickCount()};
    const TextbookFigures* textbook = run.textbook();
    const FigureRows figures = textbook ? textbookFigureRows(*textbook, ending)
                                        : programFigureRows(record.statistics(), ending);
    report.writeStatistics(figures, choice.model,
                           [](std::string_view piece) { return writeOut(piece); });
    return finish(words::command_line::Output::Journal);
}
