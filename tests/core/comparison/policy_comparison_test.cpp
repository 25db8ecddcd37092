// SPDX-License-Identifier: GPL-3.0-or-later
// One exercise under several policies: the same tasks and script for each, in the order
// asked, each run ending as a run without a window does.

#include "core/model/task_scheduler.h"
#include "policy_cases.h"

#include <string>
#include <vector>

namespace {

Exercise threeTasks() {
    Exercise made =
        exercise({{"Long", 4, 1, false}, {"Short", 1, 9, false}}, {arrive(3, "Pressing", 2, 5)});
    made.title = "Три задачи";
    return made;
}

TEST(PolicyComparison, RunsEachPolicyOnTheSameExerciseInTheOrderAsked) {
    const Comparison comparison =
        comparePolicies(threeTasks(), {"fcfs", "lottery", "priority"}, {TickModel::Program, {}});
    EXPECT_EQ(comparison.taskNames, (std::vector<std::string>{"Long", "Short", "Pressing"}));
    ASSERT_EQ(comparison.outcomes.size(), 2u);
    EXPECT_EQ(comparison.outcomes[0].policy, "fcfs");
    EXPECT_EQ(orderOf(comparison, comparison.outcomes[0]), "LLLL.S.PP.");
    EXPECT_EQ(comparison.outcomes[1].policy, "priority");
    EXPECT_EQ(orderOf(comparison, comparison.outcomes[1]), "S.PP.LLLL.");
    EXPECT_EQ(comparison.outcomes[1].lastTick, 10u);
}

TEST(PolicyComparison, EndsEachRunAtAStopEventOrTheTickLimit) {
    Exercise stopped = threeTasks();
    stopped.events.push_back({4, EventAction::Stop, {}, {}});
    const Comparison atStop = comparePolicies(stopped, {"fcfs"}, {TickModel::Program, {}});
    EXPECT_EQ(orderOf(atStop, atStop.outcomes.front()), "LLL");
    // Tasks still listed have no end; the late one arrived before the stop.
    EXPECT_EQ(atStop.outcomes.front().endTicks,
              (std::vector<std::optional<std::uint64_t>>(3, std::nullopt)));

    const Comparison limited = comparePolicies(threeTasks(), {"fcfs"}, {TickModel::Program, 2});
    EXPECT_EQ(orderOf(limited, limited.outcomes.front()), "LL");
}

// A long run keeps its first ticks' actions only, and its figures whole.
TEST(PolicyComparison, KeepsTheActionsOfTheFirstTicksOnly) {
    ComparisonSettings settings{TickModel::Program, {}};
    settings.keptTicks = 3;
    const Comparison comparison = comparePolicies(threeTasks(), {"fcfs"}, settings);
    EXPECT_EQ(orderOf(comparison, comparison.outcomes.front()), "LLL");
    EXPECT_EQ(comparison.outcomes.front().lastTick, 10u);
}

TEST(PolicyComparison, ProgressIsToldAfterEachPolicyAndCanStopTheComparison) {
    std::vector<std::size_t> told;
    const Comparison comparison =
        comparePolicies(threeTasks(), {"fcfs", "sjf", "srtf"}, {TickModel::Program, {}},
                        [&](std::size_t done, std::size_t total) {
                            EXPECT_EQ(total, 3u);
                            told.push_back(done);
                            return done < 2;
                        });
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(comparison.outcomes.size(), 2u);
}

// The I/O example's tasks: Disk away for 2 ticks after each of its first two actions,
// Calc on the processor alone.
Exercise diskAgainstCalc() {
    ExerciseTask disk{"Disk", 3, 5, false};
    disk.io = {1, 2};
    return exercise({{"Calc", 6, 1, false}, disk});
}

// Each kept tick as the strips draw it: the first letter of the task that ran, '.' for a
// plain idle tick, 'i' for one idle for I/O, 'x' for one idle after an interrupt.
std::string cellsOf(const Comparison& comparison, const PolicyOutcome& outcome) {
    std::string cells = orderOf(comparison, outcome);
    for (std::size_t tick = 0; tick < cells.size(); ++tick) {
        if (outcome.idleAt(tick + 1) == IdleCause::Io)
            cells[tick] = 'i';
        else if (outcome.idleAt(tick + 1) == IdleCause::Interrupt)
            cells[tick] = 'x';
    }
    return cells;
}

// The figures after the common ones: those of I/O, when there are any.
std::vector<Figure> ioFigures(const PolicyOutcome& outcome) {
    std::vector<Figure> found;
    for (const Figure& figure : outcome.figures) {
        if (figure.id == FigureId::Io || figure.id == FigureId::IoIdleTicks)
            found.push_back(figure);
    }
    return found;
}

std::uint64_t countOf(const std::vector<Figure>& figures, FigureId id) {
    for (const Figure& figure : figures) {
        if (figure.id == id)
            return std::get<std::uint64_t>(figure.value);
    }
    ADD_FAILURE() << "no figure " << int(id);
    return 0;
}

// An idle tick tells whether I/O or an interrupt made it, and an exercise with I/O adds to
// every policy's figures, last, the ticks its tasks were away and the ticks the processor
// idled for it. Under fcfs the processor waits out Disk's I/O once Calc has gone; under the
// program's ticks Disk's turn also ends without an action at the tick its I/O begins, under
// the textbook's it does not.
TEST(PolicyComparison, TellsTicksIdleForIoAndCountsThem) {
    struct Case {
        const char* policy;
        TickModel model;
        const char* cells;
        std::uint64_t idleForIo;
    };
    const Case cases[] = {
        {"priority", TickModel::Program, "DiCDiCD.CCCC.", 2},
        {"fcfs", TickModel::Program, "CCCCCC.DiiDiiD.", 4},
        {"priority", TickModel::Textbook, "DCCDCCDCC", 0},
        {"fcfs", TickModel::Textbook, "CCCCCCDiiDiiD", 4},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(std::string(run.policy) +
                     (run.model == TickModel::Program ? " program" : " textbook"));
        const Comparison comparison =
            comparePolicies(diskAgainstCalc(), {run.policy}, {run.model, {}});
        const PolicyOutcome& outcome = comparison.outcomes.at(0);
        EXPECT_EQ(cellsOf(comparison, outcome), run.cells);
        const std::vector<Figure> io = ioFigures(outcome);
        ASSERT_EQ(io.size(), 2u);
        EXPECT_EQ(outcome.figures.end()[-2].id, FigureId::Io);
        EXPECT_EQ(outcome.figures.back().id, FigureId::IoIdleTicks);
        EXPECT_EQ(countOf(io, FigureId::Io), 4u);
        EXPECT_EQ(countOf(io, FigureId::IoIdleTicks), run.idleForIo);
    }
}

// An interrupt's idle tick is told apart from I/O's; an exercise without I/O has none of
// I/O's figures, so its comparison prints as it always has, and keeps no causes.
TEST(PolicyComparison, TellsAnInterruptsIdleTickAndLeavesRunsWithoutIoAsTheyWere) {
    Exercise interrupted = threeTasks();
    interrupted.events.insert(interrupted.events.begin(), interrupt(2));
    const Comparison comparison = comparePolicies(interrupted, {"fcfs"}, {TickModel::Program, {}});
    const PolicyOutcome& outcome = comparison.outcomes.at(0);
    EXPECT_EQ(cellsOf(comparison, outcome), "LxS.PP.LLL.");
    EXPECT_TRUE(ioFigures(outcome).empty());

    const Comparison plain = comparePolicies(threeTasks(), {"fcfs"}, {TickModel::Program, {}});
    EXPECT_TRUE(plain.outcomes.at(0).idleByTick.empty());
    EXPECT_TRUE(ioFigures(plain.outcomes.at(0)).empty());
    EXPECT_FALSE(exerciseHasIo(threeTasks()));
    // A task added later with I/O counts, as one that starts away does.
    Exercise later = threeTasks();
    later.events.front().task.io = {2, 1};
    EXPECT_TRUE(exerciseHasIo(later));
    Exercise away = threeTasks();
    away.tasks.front().ioLeft = 1;
    EXPECT_TRUE(exerciseHasIo(away));
}

// Past the kept ticks the causes are not kept, but the figures count the whole run.
TEST(PolicyComparison, CountsIdleForIoPastTheKeptTicks) {
    ComparisonSettings settings{TickModel::Program, {}};
    settings.keptTicks = 3;
    const Comparison comparison = comparePolicies(diskAgainstCalc(), {"fcfs"}, settings);
    const PolicyOutcome& outcome = comparison.outcomes.at(0);
    EXPECT_TRUE(outcome.idleByTick.empty());
    EXPECT_EQ(countOf(ioFigures(outcome), FigureId::IoIdleTicks), 4u);
}

TEST(TaskScheduler, WithoutATableRunsTheSameAndWritesNoRow) {
    TaskScheduler withTable;
    TaskScheduler without;
    without.keepNoTable();
    for (TaskScheduler* scheduler : {&withTable, &without}) {
        scheduler->addTask("A", 2, 5);
        scheduler->addTask("B", 1, 7);
        scheduler->tick();
        scheduler->removeTask(0);
        scheduler->tick();
        scheduler->tick();
    }
    EXPECT_EQ(without.table().rowCount(), 1);
    EXPECT_EQ(withTable.table().rowCount(), 1 + withTable.taskList().count());
    EXPECT_EQ(without.tickCount(), withTable.tickCount());
    EXPECT_EQ(without.shownName(), withTable.shownName());
    EXPECT_EQ(without.taskList().count(), withTable.taskList().count());
}

} // namespace
