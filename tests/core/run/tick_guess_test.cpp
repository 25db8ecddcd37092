// SPDX-License-Identifier: GPL-3.0-or-later
// Guesses of the next tick judged on real runs: right or wrong, and why the guessed task did
// not act, under the program's and the textbook's ticks and several policies.

#include "core/exercise/exercise_reader.h"
#include "core/policies/policy_names.h"
#include "core/policies/round_robin_policy.h"
#include "core/policies/stride_policy.h"
#include "core/run/exercise_run.h"
#include "core/run/tick_guess.h"
#include "core/text/guess_words.h"
#include "exercise_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>

namespace {

// A and B of equal priority; C, far above them, added before tick 3: C runs at 3 and 4, and
// tick 5 removes it without an action.
const char* const preemption = R"([[task]]
name = "A"
actions = 6
priority = 100
[[task]]
name = "B"
actions = 2
priority = 100
[[event]]
tick = 3
action = "add"
name = "C"
actions = 2
priority = 500
)";

// A runs; X ranks above it but is blocked.
const char* const blocked = R"([[task]]
name = "A"
actions = 3
priority = 1
[[task]]
name = "X"
actions = 3
priority = 9
blocked = true
)";

// A and B take turns; B, of fewer actions, arrives at time 1.
const char* const turns = R"([[task]]
name = "A"
actions = 4
priority = 1
[[task]]
name = "B"
actions = 2
priority = 1
arrival = 1
)";

// One row of the table below: play `before` ticks of the exercise under the given policy and tick
// model, guess who acts next, and compare the verdict on tick before + 1. A row with before = 2 is
// judged on tick 3.
struct GuessCase {
    const char* what;
    const char* exercise;
    const char* policy;
    TickModel model;
    // Ticks run before the guess.
    int before;
    // Empty: none will act.
    const char* guess;
    // When this is true the test returns before it looks at `why`, so such rows leave that field
    // as {}.
    bool right;
    // For a wrong guess.
    GuessMiss why;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// the suite below passes no name generator, so this text is what tells a failing row apart.
void PrintTo(const GuessCase& testCase, std::ostream* out) {
    *out << testCase.what;
}

// The guess as the journal makes it: a task of the run by its number, one to come by name.
TickGuess guessOf(const ExerciseRun& run, const Exercise& exercise, const std::string& name) {
    TickGuess guess;
    guess.name = name;
    // A guess with neither a task number nor an arrival tick stands for "none will act".
    if (name.empty())
        return guess;
    // Rows are searched from the last to the first, so when several tasks of the run have had the
    // same name, the one in the latest row is meant.
    const RunHistory& history = run.record()->history();
    for (int row = history.rowCount() - 1; row >= 0; --row) {
        if (history.name(row) == name) {
            guess.taskId = history.taskId(row);
            return guess;
        }
    }
    // The search starts at the tick the guess is about, not after it: with 2 ticks run it starts
    // at 3, which still finds C, added before tick 3. A name found in neither place leaves just
    // the name set.
    for (const Arrival& arrival : arrivalsFrom(exercise, run.scheduler().tickCount() + 1)) {
        if (arrival.name == name) {
            guess.arrivesAt = arrival.tick;
            break;
        }
    }
    return guess;
}

class GuessTest : public testing::TestWithParam<GuessCase> {};

TEST_P(GuessTest, IsJudgedWithWhyTheGuessedTaskDidNotAct) {
    const GuessCase& testCase = GetParam();
    RunSetup setup;
    setup.clock = countedClock(1000);
    setup.policy = makePolicy(testCase.policy);
    setup.model = testCase.model;
    ExerciseRun run(std::move(setup));
    const Exercise exercise = exerciseOf(testCase.exercise);
    run.load(exercise);
    // The judge gets the turn rule of the same policy the run plays, because the reason for a
    // wrong guess depends on that rule: the same tick is explained by priority under one and by a
    // quantum under another.
    GuessJudge judge(run.scheduler(), turnRuleOf(testCase.policy));
    run.scheduler().addObserver(judge);
    for (int tick = 0; tick < testCase.before; ++tick)
        run.runner().step();
    // The judge has watched the earlier ticks by now, but without a guess they must leave nothing
    // to take.
    EXPECT_FALSE(judge.takeVerdict()) << "no guess, no verdict";

    // The guess is built here, after the earlier ticks, because whether a name is a listed task or
    // one still to come depends on how far the run has got.
    judge.guess(guessOf(run, exercise, testCase.guess));
    run.runner().step();
    const std::optional<GuessVerdict> verdict = judge.takeVerdict();
    // The judge is detached before the first ASSERT, since a failing ASSERT returns at once and
    // would destroy the judge while the scheduler still had it as an observer.
    run.scheduler().removeObserver(judge);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->tick, static_cast<std::uint64_t>(testCase.before + 1));
    EXPECT_EQ(verdict->right, testCase.right);
    EXPECT_FALSE(judge.pending()) << "a guess is judged once";
    if (testCase.right) {
        EXPECT_FALSE(verdict->why);
        return;
    }
    ASSERT_TRUE(verdict->why);
    EXPECT_EQ(*verdict->why, testCase.why) << words::guess::whyNot(testCase.guess, *verdict->why);
}

constexpr TickModel program = TickModel::Program;
constexpr TickModel textbook = TickModel::Textbook;

// In `preemption` under the program's ticks A acts at 1 and 2, C at 3 and 4, and tick 5 just
// removes C; the textbook's ticks have no such gap, so there a task acts at 5. In `turns` under
// srtf A has 3 actions left after tick 1 and B has 2, hence MoreActions{3, 2}; B then acts, and
// with 1 left it gives NotFewerThanRunning{3, 1}. Under rr:2 A uses up its quantum at ticks 1 and
// 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, GuessTest,
    testing::Values(
        GuessCase{"right: the first task", preemption, "priority", program, 0, "A", true, {}},
        GuessCase{"equal priority, lower in the list", preemption, "priority", program, 0, "B",
                  false, miss::LowerInList{}},
        GuessCase{"equal priority does not preempt", preemption, "priority", program, 1, "B", false,
                  miss::NotAboveRunning{100, 100}},
        GuessCase{"right: a task guessed before it arrived",
                  preemption,
                  "priority",
                  program,
                  2,
                  "C",
                  true,
                  {}},
        GuessCase{"preempted by a higher priority", preemption, "priority", program, 2, "A", false,
                  miss::LowerPriority{100, 500}},
        GuessCase{"not yet arrived", preemption, "priority", program, 1, "C", false,
                  miss::NotArrived{3}},
        GuessCase{
            "right: none acts at a removal tick", preemption, "priority", program, 4, "", true, {}},
        GuessCase{"the removal tick of the guessed task", preemption, "priority", program, 4, "C",
                  false, miss::LeftAtThisTick{RemovalReason::Finished}},
        GuessCase{"another task's removal tick", preemption, "priority", program, 4, "A", false,
                  miss::NoActionAtAll{IdleReason::RemovalTick}},
        GuessCase{"gone", preemption, "priority", program, 5, "C", false, miss::Gone{}},
        GuessCase{"none guessed, a task acted", preemption, "priority", program, 0, "", false,
                  miss::SomeTaskActed{}},
        GuessCase{"textbook: no removal tick, the next task acts", preemption, "priority", textbook,
                  4, "", false, miss::SomeTaskActed{}},
        GuessCase{"blocked", blocked, "priority", program, 0, "X", false, miss::Blocked{}},
        GuessCase{"own quantum used up", turns, "rr:2", program, 2, "A", false,
                  miss::OwnQuantumUsedUp{2}},
        GuessCase{"the running task's quantum not used up", turns, "rr:2", program, 1, "B", false,
                  miss::QuantumNotUsedUp{}},
        GuessCase{"first come first served", turns, "fcfs", program, 1, "B", false,
                  miss::RunningKeepsTurn{}},
        GuessCase{"fewer actions take over", turns, "srtf", program, 1, "A", false,
                  miss::MoreActions{3, 2}},
        GuessCase{"not fewer than the running task", turns, "srtf", program, 2, "A", false,
                  miss::NotFewerThanRunning{3, 1}}));

// What no exercise file can make: a priority below 0 is typed by hand, and the policies of
// their own measure choose by values only they keep.
TEST(WhyNot, TellsWhatTheRunsAboveCannotShow) {
    GuessedAtTick listed;
    listed.where = GuessedAtTick::Where::Listed;
    listed.id = 2;
    // The second key is the priority, here -5 against the 1 of the task that acted. A lower
    // priority would describe this too, but the negative one is the reason expected.
    listed.keys = {3, -5, false};
    TickDone pass;
    pass.actedId = 1;
    pass.acted = {4, 1, false};
    EXPECT_EQ(whyNot(listed, pass, TurnRule::HigherPriority),
              GuessMiss{miss::NegativePriority{-5}});

    listed.keys.priority = 1;
    EXPECT_EQ(whyNot(listed, pass, TurnRule::PolicyOwn), GuessMiss{miss::PolicyChoseOther{}});
    // Naming the policy's own measure in the tick's choice does not change the answer under
    // PolicyOwn.
    pass.choice = reason::LowestPass{4, 2, std::nullopt};
    EXPECT_EQ(whyNot(listed, pass, TurnRule::PolicyOwn), GuessMiss{miss::PolicyChoseOther{}});
    pass.choice = reason::QuantumUsedUp{3};
    // The turn was taken from task 2, which is the guessed one, so the quantum of 3 that ended was
    // its own.
    pass.tookOverFrom = 2;
    EXPECT_EQ(whyNot(listed, pass, TurnRule::Quantum), GuessMiss{miss::OwnQuantumUsedUp{3}});
}

TEST(GuessJudge, WaitsOverAStopAndForgetsAWithdrawnGuess) {
    const char* const stopFirst = "[[task]]\nname = \"A\"\nactions = 2\n"
                                  "[[event]]\ntick = 1\naction = \"stop\"\n";
    ExerciseRun run;
    const Exercise exercise = exerciseOf(stopFirst);
    run.load(exercise);
    GuessJudge judge(run.scheduler(), TurnRule::HigherPriority);
    run.scheduler().addObserver(judge);
    judge.guess(guessOf(run, exercise, "A"));
    // This step meets the stop event and plays no tick, so the guess has to stay pending; the next
    // step plays tick 1 and settles it.
    EXPECT_EQ(run.runner().step(), ExerciseRunner::Step::Stopped);
    EXPECT_FALSE(judge.takeVerdict());
    EXPECT_TRUE(judge.pending());
    run.runner().step();
    const std::optional<GuessVerdict> verdict = judge.takeVerdict();
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->right);
    EXPECT_EQ(verdict->tick, 1u);

    judge.guess(guessOf(run, exercise, ""));
    judge.withdraw();
    // A still has its second action to do, so a guess of "none" that had survived withdraw() would
    // be judged here and leave a verdict.
    run.runner().step();
    EXPECT_FALSE(judge.takeVerdict());
    run.scheduler().removeObserver(judge);
}

TEST(GuessRecord, CountsTheRightAndFindsTheFirstWrong) {
    GuessRecord record;
    // Spelling out the first pair lets the type of the whole list be deduced for the shorter
    // braces after it.
    for (const auto& [tick, right] : {std::pair{2u, true}, {3u, false}, {5u, true}, {7u, false}})
        record.add({tick, right, "A", "A", {}});
    EXPECT_EQ(record.rightCount(), 2u);
    EXPECT_EQ(record.firstWrongTick(), 3u);
    ASSERT_TRUE(record.verdictAt(5));
    EXPECT_TRUE(record.verdictAt(5)->right);
    // Verdicts are looked up by tick number, not by position: 4 lies between two judged ticks and
    // 8 after the last one.
    EXPECT_FALSE(record.verdictAt(4));
    EXPECT_FALSE(record.verdictAt(8));
    EXPECT_EQ(
        words::guess::score(record.rightCount(), record.verdicts().size(), record.firstWrongTick()),
        "Предсказания: верно 2 из 4; первая ошибка — такт 3");
    record.clear();
    // Ticks are numbered from 1, so 0 can mean that there is no wrong guess.
    EXPECT_EQ(record.firstWrongTick(), 0u);
    EXPECT_EQ(record.rightCount(), 0u);
}

TEST(GuessWords, AWrongVerdictSaysWhatActedWhyNotAndTheTicksReason) {
    GuessVerdict verdict{3, false, "A", "C", miss::LowerPriority{100, 500}};
    // A wrong verdict takes three lines: guess against fact, why the guessed task did not act, and
    // the tick's own reason exactly as passed in.
    EXPECT_EQ(words::guess::verdictText(verdict, "Такт 3: выполняется «C»"),
              "Такт 3: неверно — предсказано «A», а действие выполнила «C»\n"
              "у «A» приоритет ниже: 100 < 500\n"
              "Такт 3: выполняется «C»");
    // An empty name is worded as "никто", and with an empty tick reason the text stays one line
    // without a trailing break.
    verdict = {5, true, "", "", {}};
    EXPECT_EQ(words::guess::verdictText(verdict, ""), "Такт 5: верно — никто");
}

} // namespace
