// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_reader.h"
#include "core/figures/figure_engines.h"
#include "core/policies/policy_names.h"
#include "core/report/run_report.h"
#include "core/run/exercise_run.h"
#include "exercise_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>

namespace {

// A task of 3 actions, and another added by the script before tick 5.
const char* const twoTasks = "[[task]]\nname = \"A\"\nactions = 3\n"
                             "[[event]]\ntick = 5\naction = \"add\"\n"
                             "name = \"B\"\nactions = 2\n";

struct PlayCase {
    const char* name;
    const char* exercise;
    std::optional<std::uint64_t> tickLimit;
    // The step after which the run is told to stop; none: never.
    std::optional<int> stopAfterStep;
    RunEnd end;
    std::uint64_t ticks;
};

void PrintTo(const PlayCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class PlayTest : public testing::TestWithParam<PlayCase> {};

// A runs its 3 actions and leaves at tick 4; B, added before tick 5, runs 2 and leaves at 7.
TEST_P(PlayTest, EndsWhereTheRunDoes) {
    const PlayCase& testCase = GetParam();
    ExerciseRun run;
    run.load(exerciseOf(testCase.exercise));
    int steps = 0;
    const RunEnd end = run.play(testCase.tickLimit,
                                [&] { return ++steps != testCase.stopAfterStep.value_or(-1); });
    EXPECT_EQ(end, testCase.end);
    EXPECT_EQ(run.scheduler().tickCount(), testCase.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PlayTest,
    testing::Values(PlayCase{"everything done", twoTasks, std::nullopt, std::nullopt, RunEnd::Done,
                             7},
                    PlayCase{"tick limit", twoTasks, 2, std::nullopt, RunEnd::TickLimit, 2},
                    PlayCase{"no ticks allowed", twoTasks, 0, std::nullopt, RunEnd::TickLimit, 0},
                    PlayCase{"told to stop", twoTasks, std::nullopt, 3, RunEnd::Stopped, 3},
                    PlayCase{"a stop event",
                             "[[task]]\nname = \"A\"\nactions = 5\n"
                             "[[event]]\ntick = 3\naction = \"stop\"\n",
                             std::nullopt, std::nullopt, RunEnd::Stopped, 2},
                    PlayCase{"nothing to run", "", std::nullopt, std::nullopt, RunEnd::Done, 0}),
    [](const testing::TestParamInfo<PlayCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// What a run keeps follows its setup: the window's keeps the table and the record, a run
// that nobody watches neither, and only the textbook's tick model counts textbook figures.
TEST(ExerciseRunTest, KeepsWhatItsSetupAsksFor) {
    ExerciseRun window;
    RunSetup offline;
    offline.policy = makePolicy("fcfs");
    offline.model = TickModel::Textbook;
    offline.statusTable = false;
    offline.record = false;
    ExerciseRun comparison(std::move(offline));
    for (ExerciseRun* run : {&window, &comparison})
        run->load(exerciseOf("[[task]]\nname = \"A\"\n[[task]]\nname = \"B\"\n"));
    // The header and a row a task, or the one row a table always has.
    EXPECT_EQ(window.scheduler().table().rowCount(), 3);
    EXPECT_EQ(comparison.scheduler().table().rowCount(), 1);
    for (ExerciseRun* run : {&window, &comparison})
        run->play(std::nullopt);
    ASSERT_NE(window.record(), nullptr);
    EXPECT_GT(window.record()->journal().size(), 0U);
    EXPECT_EQ(window.textbook(), nullptr);

    EXPECT_EQ(comparison.record(), nullptr);
    ASSERT_NE(comparison.textbook(), nullptr);
    EXPECT_EQ(comparison.textbook()->tasks().size(), 2U);
}

// What a run prints: the statistics of its tick model as the text output words them.
std::string printedFigures(const ExerciseRun& run, TickModel model) {
    const RunReport report(ReportFormat::Text, "");
    return report.statistics(run.textbook() ? textbookFigureTable(*run.textbook())
                                            : programFigureTable(run.record()->statistics()),
                             model);
}

// A run printed as text keeps no history, not the figures of the tick model it does not
// print, and not the exercise it has consumed; what it prints must not change for it. Tasks
// that arrive later, in and out of file order, and every kind of event are played by both
// runs, and the rest of the run is the same at every tick.
TEST(ExerciseRunTest, APrintedRunTellsTheSameWithoutHistoryOrExercise) {
    const std::string text = "title = \"Смена\"\ndescription = \"Две очереди\"\nduration_ms = 250\n"
                             "[[task]]\nname = \"A\"\nactions = 3\npriority = 5\n"
                             "[[task]]\nname = \"L\"\nactions = 2\narrival = 6\n"
                             "[[task]]\nname = \"E\"\nactions = 1\npriority = 9\narrival = 1\n"
                             "[[task]]\nname = \"Z\"\nactions = 4\nblocked = true\n"
                             "[[event]]\ntick = 2\naction = \"add\"\nname = \"B\"\nactions = 2\n"
                             "[[event]]\ntick = 3\naction = \"interrupt\"\n"
                             "[[event]]\ntick = 4\naction = \"edit\"\nname = \"B\"\n"
                             "new_name = \"C\"\npriority = 50\n"
                             "[[event]]\ntick = 5\naction = \"unblock\"\nname = \"Z\"\n"
                             "[[event]]\ntick = 6\naction = \"remove\"\nname = \"L\"\n"
                             "[[event]]\ntick = 7\naction = \"stop\"\n";
    const Exercise exercise = exerciseOf(text);
    for (const TickModel model : {TickModel::Program, TickModel::Textbook}) {
        SCOPED_TRACE(model == TickModel::Program ? "the program's ticks" : "the textbook's");
        RunSetup whole;
        whole.model = model;
        ExerciseRun kept(std::move(whole));
        RunSetup printed;
        printed.model = model;
        printed.history = false;
        printed.programStatistics = false;
        printed.keepLoaded = false;
        ExerciseRun lean(std::move(printed));
        kept.load(exercise);
        lean.load(exercise);
        EXPECT_EQ(lean.runner().loaded().title, "Смена");
        EXPECT_EQ(lean.runner().loaded().description, "Две очереди");
        EXPECT_EQ(lean.runner().loaded().durationMs, 250);
        EXPECT_TRUE(lean.runner().loaded().tasks.empty());
        EXPECT_TRUE(lean.runner().loaded().events.empty());
        EXPECT_EQ(kept.runner().loaded(), exercise);

        int steps = 0;
        while (!kept.runner().finished() && steps < 100) {
            const ExerciseRunner::Step step = kept.runner().step();
            EXPECT_EQ(lean.runner().step(), step);
            EXPECT_EQ(lean.runner().rest(), kept.runner().rest()) << "after step " << ++steps;
        }
        EXPECT_TRUE(lean.runner().finished());
        ASSERT_NE(lean.record(), nullptr);
        const RunRecord& full = *kept.record();
        const RunRecord& plain = *lean.record();
        EXPECT_EQ(plain.history().rowCount(), 0);
        EXPECT_EQ(full.history().rowCount(), 5);
        ASSERT_EQ(plain.journal().size(), full.journal().size());
        for (std::size_t i = 0; i < full.journal().size(); ++i) {
            EXPECT_EQ(plain.journal().lineText(i), full.journal().lineText(i));
            EXPECT_EQ(plain.journal().timeText(i), full.journal().timeText(i));
        }
        EXPECT_EQ(printedFigures(lean, model), printedFigures(kept, model));
        EXPECT_EQ(plain.statistics().rowCount(), model == TickModel::Program ? 5 : 0);
        EXPECT_EQ(full.statistics().rowCount(), 5);
    }
}

} // namespace
