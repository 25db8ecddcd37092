// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_generator.h"
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_runner.h"
#include "core/model/task_scheduler.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

// These numbers come back word for word in the command that HeaderSaysHowToMakeItAgain expects,
// and the checked-in file was made with them. Changing one means changing that string and making
// the golden file anew.
GeneratorOptions goldenOptions() {
    GeneratorOptions options;
    options.seed = 2026;
    options.tasks = 6;
    options.minActions = 1;
    options.maxActions = 5;
    options.minPriority = 1;
    options.maxPriority = 9;
    options.arrivals = 6;
    options.interrupts = 2;
    options.policy = "rr:2";
    return options;
}

// Binary mode keeps line ends untranslated, so the comparison is byte for byte on every platform.
// A file that cannot be opened gives an empty string, not an error.
std::string fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The checked-in file was made once; every compiler and library must make the same bytes.
TEST(ExerciseGenerator, SameOptionsGiveTheCheckedInFile) {
    const std::string golden = fileText(GOLDEN_EXERCISE);
    // Stops at a missing or unreadable file, which would otherwise show as a misleading difference
    // of contents.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(generatedExerciseText(goldenOptions()), golden);
    EXPECT_EQ(generatedExerciseText(goldenOptions()), generatedExerciseText(goldenOptions()));
    GeneratorOptions other = goldenOptions();
    other.seed += 1;
    EXPECT_NE(generatedExerciseText(other), golden);
}

TEST(ExerciseGenerator, HeaderSaysHowToMakeItAgain) {
    const std::string text = generatedExerciseText(goldenOptions());
    // The line feeds at both ends make this match a whole comment line, so an option added after
    // the expected ones fails the test.
    EXPECT_NE(text.find("\n#   task-scheduler --generate --seed 2026 --tasks 6 --actions 1-5 "
                        "--priorities 1-9 --arrivals 6 --interrupts 2 --policy rr:2\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("--run ЭТОТ_ФАЙЛ --policy rr:2"), std::string::npos);
}

// The expected names take the letter from the index modulo 26 and the number from the quotient,
// left out when it is 0: 27 * 26 + 1 = 703 gives 27 remainder 1, hence B27.
TEST(ExerciseGenerator, NamesFollowTheAlphabetThenCount) {
    EXPECT_EQ(generatedTaskName(0), "A");
    EXPECT_EQ(generatedTaskName(25), "Z");
    EXPECT_EQ(generatedTaskName(26), "A1");
    EXPECT_EQ(generatedTaskName(27 * 26 + 1), "B27");
}

// Every generated file reads back as what was generated, keeps to its options and runs to its
// end, with every task done.
TEST(ExerciseGenerator, EveryFileOpensKeepsItsRangesAndRuns) {
    std::vector<GeneratorOptions> cases;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        GeneratorOptions options;
        // Multiplying by an odd number modulo 2^64 keeps the 40 seeds distinct and, but for 0,
        // spreads them over the high bits as well.
        options.seed = seed * 0x9E3779B97F4A7C15U;
        options.tasks = 1 + static_cast<std::int32_t>(seed % 9);
        options.minActions = 1 + static_cast<std::int32_t>(seed % 3);
        options.maxActions = options.minActions + static_cast<std::int32_t>(seed % 5);
        options.minPriority = static_cast<std::int16_t>(seed % 4);
        options.maxPriority = static_cast<std::int16_t>(options.minPriority + seed % 7);
        // An arrival limit of 0, here for multiples of 4 and of 11, makes each task present from
        // the start.
        options.arrivals = seed % 4 == 0 ? 0 : seed % 11;
        // Interrupts need ticks of their own from tick 2 on, and the least work a file can hold is
        // tasks * minActions ticks. Seed 9 gives 1 task of at least 1 action, so its one interrupt
        // is cut to 1 * 1 - 1 = 0.
        options.interrupts = std::min<std::int32_t>(static_cast<std::int32_t>(seed % 4),
                                                    options.tasks * options.minActions - 1);
        cases.push_back(options);
    }
    GeneratorOptions extremes;
    extremes.tasks = 30;
    extremes.minActions = extremes.maxActions = maxActions;
    extremes.minPriority = extremes.maxPriority = maxPriority;
    extremes.arrivals = maxGeneratedArrival;
    extremes.interrupts = 29;
    cases.push_back(extremes);

    for (const GeneratorOptions& options : cases) {
        SCOPED_TRACE(generatorCommand(options));
        ASSERT_EQ(generatorOptionsFault(options), std::nullopt);
        const Exercise generated = generateExercise(options);
        ExerciseReading reading = readExercise(generatedExerciseText(options));
        // The describe call after the stream operator runs only when the assertion fails, so
        // std::get is not asked for an error that is not there.
        ASSERT_TRUE(std::holds_alternative<Exercise>(reading))
            << describe(std::get<ExerciseError>(reading));
        const Exercise& exercise = std::get<Exercise>(reading);
        EXPECT_EQ(exercise, generated);

        std::vector<ExerciseTask> tasks = exercise.tasks;
        std::set<std::uint64_t> interruptTicks;
        std::uint64_t lastTick = 0;
        for (const ExerciseEvent& event : exercise.events) {
            EXPECT_GE(event.tick, lastTick);
            lastTick = event.tick;
            ASSERT_EQ(event.action, EventAction::Interrupt);
            EXPECT_GE(event.tick, 2U);
            EXPECT_TRUE(interruptTicks.insert(event.tick).second) << "two at " << event.tick;
        }
        ASSERT_EQ(tasks.size(), static_cast<std::size_t>(options.tasks));
        EXPECT_EQ(interruptTicks.size(), static_cast<std::size_t>(options.interrupts));
        EXPECT_EQ(tasks.front().arrival, 0U);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            EXPECT_EQ(tasks[i].name, generatedTaskName(i));
            EXPECT_LE(tasks[i].arrival, options.arrivals);
            if (i > 0) {
                EXPECT_GE(tasks[i].arrival, tasks[i - 1].arrival);
            }
            EXPECT_GE(tasks[i].actions, options.minActions);
            EXPECT_LE(tasks[i].actions, options.maxActions);
            EXPECT_GE(tasks[i].priority, options.minPriority);
            EXPECT_LE(tasks[i].priority, options.maxPriority);
        }

        // Leaves out the extremes, whose 30 tasks at the action limit need far more ticks than the
        // loop below allows; the seeded cases stay at 7 actions a task or fewer.
        if (options.maxActions > 100)
            continue;
        TaskScheduler scheduler;
        ExerciseRunner runner(scheduler);
        runner.load(exercise);
        // The bound turns a run that does not end into a failure of the check after the loop
        // instead of a hang.
        for (int ticks = 0; !runner.finished() && ticks < 10000; ++ticks)
            ASSERT_EQ(runner.step(), ExerciseRunner::Step::Ticked);
        EXPECT_TRUE(runner.finished());
    }
}

TEST(ExerciseGenerator, OptionsOutOfRangeAreRefused) {
    // One case changes one option for the worse; message is a part of the fault text that tells
    // what was refused. Lambdas without captures convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*change)(GeneratorOptions&);
        const char* message;
    };
    const Case cases[] = {
        {"no tasks", [](GeneratorOptions& o) { o.tasks = 0; }, "--tasks"},
        {"too many tasks", [](GeneratorOptions& o) { o.tasks = maxGeneratedTasks + 1; }, "--tasks"},
        {"no actions", [](GeneratorOptions& o) { o.minActions = 0; }, "--actions"},
        {"actions reversed", [](GeneratorOptions& o) { o.minActions = 9; }, "--actions"},
        {"too many actions", [](GeneratorOptions& o) { o.maxActions = maxActions + 1; },
         "--actions"},
        {"negative priority", [](GeneratorOptions& o) { o.minPriority = -1; }, "--priorities"},
        {"priority too high", [](GeneratorOptions& o) { o.maxPriority = maxPriority + 1; },
         "--priorities"},
        {"late arrival", [](GeneratorOptions& o) { o.arrivals = maxGeneratedArrival + 1; },
         "--arrivals"},
        {"negative interrupts", [](GeneratorOptions& o) { o.interrupts = -1; }, "--interrupts"},
        // 5 tasks of at least 1 action: ticks 2 to 5 can take an interrupt, no more.
        {"more interrupts than ticks", [](GeneratorOptions& o) { o.interrupts = 5; },
         "самое большее 4"},
    };
    for (const Case& c : cases) {
        GeneratorOptions options;
        c.change(options);
        const std::optional<std::string> fault = generatorOptionsFault(options);
        ASSERT_TRUE(fault) << c.what;
        EXPECT_NE(fault->find(c.message), std::string::npos) << c.what << ": " << *fault;
    }
    GeneratorOptions mostInterrupts;
    // The largest count the defaults allow, 5 * 1 - 1 = 4, beside the refused 5 above; all four
    // must be placed as events.
    mostInterrupts.interrupts = 4;
    EXPECT_EQ(generatorOptionsFault(mostInterrupts), std::nullopt);
    EXPECT_EQ(generateExercise(mostInterrupts).events.size(), 4U);
}

} // namespace
