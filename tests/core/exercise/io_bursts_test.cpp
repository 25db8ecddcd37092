// SPDX-License-Identifier: GPL-3.0-or-later
// I/O bursts from the exercise file to the record of the run, in both tick models: when a
// task goes, how long it is away, what ends a burst early, and what the figures count.
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_runner.h"
#include "core/exercise/exercise_writer.h"
#include "core/figures/figure_engines.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "core/record/run_record.h"
#include "core/record/textbook_figures.h"
#include "exercise_text.h"
#include "state_letters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Who did each tick's action: the first letter of its name, '_' for a tick without one.
class ActionLog : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent& event) override {
        if (const auto* done = std::get_if<event::ActionDone>(&event.detail))
            ran += (*done->task->name).front();
        else if (std::holds_alternative<event::IdleTick>(event.detail))
            ran += '_';
    }

    std::string ran;
};

struct IoRun {
    IoRun(const std::string& text, TickModel model, const char* policy = "priority") {
        scheduler.setTickModel(model);
        scheduler.setPolicy(makePolicy(policy));
        runner.setRecord(&record);
        scheduler.addObserver(record);
        scheduler.addObserver(textbook);
        scheduler.addObserver(actions);
        runner.load(exerciseOf(text));
    }

    // Steps to the end of the exercise, at most `limit` ticks.
    IoRun& toTheEnd(int limit = 60) {
        for (int i = 0; i < limit && !runner.finished(); ++i)
            runner.step();
        return *this;
    }

    std::vector<std::string> states() const {
        const RunHistory& history = record.history();
        std::vector<std::string> rows;
        for (int row = 0; row < history.rowCount(); ++row) {
            std::string text;
            for (std::uint64_t tick = 1; tick <= history.lastTick(); ++tick)
                text += letter(history.stateAt(row, tick));
            rows.push_back(text);
        }
        return rows;
    }

    std::vector<std::string> journal() const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < record.journal().size(); ++i)
            lines.push_back(record.journal().lineText(i));
        return lines;
    }

    const std::string& ran() const { return actions.ran; }

    TaskScheduler scheduler;
    RunRecord record;
    TextbookFigures textbook;
    ActionLog actions;
    ExerciseRunner runner{scheduler};
};

// A CPU-bound task against an I/O-bound one of higher priority, which is away for two ticks
// after each of its actions but its last.
const std::string cpuAgainstIo = "[[task]]\nname = \"C\"\nactions = 6\npriority = 1\n"
                                 "[[task]]\nname = \"I\"\nactions = 3\npriority = 5\n"
                                 "io_every = 1\nio_ticks = 2\n";

TEST(IoBursts, CpuBoundAgainstIoBoundInTheTextbookModel) {
    IoRun run(cpuAgainstIo, TickModel::Textbook);
    run.toTheEnd();
    // The CPU never idles: C fills each of I's bursts and I takes over when it is back.
    // A task's last action is its removal tick too (x).
    EXPECT_EQ(run.states(), (std::vector<std::string>{".RR.RR.Rx", "RooRoox--"}));
    EXPECT_EQ(run.ran(), "ICCICCICC");
    const std::vector<TextbookTask>& tasks = run.textbook.tasks();
    ASSERT_EQ(tasks.size(), 2u);
    // I: completes at 7 after 3 actions and 4 ticks away, so it never waited.
    EXPECT_EQ(tasks[1].completion, 7u);
    EXPECT_EQ(tasks[1].io, 4u);
    EXPECT_EQ(tasks[1].waiting(), 0u);
    // C: waited at times 0, 3 and 6 for I.
    EXPECT_EQ(tasks[0].completion, 9u);
    EXPECT_EQ(tasks[0].io, 0u);
    EXPECT_EQ(tasks[0].waiting(), 3u);
    EXPECT_EQ(run.textbook.averageWaiting(), (Ratio{3, 2}));
    EXPECT_EQ(run.textbook.averageTurnaround(), (Ratio{16, 2}));
    EXPECT_EQ(run.textbook.lastTick(), 9u);
}

TEST(IoBursts, CpuBoundAgainstIoBoundInTheProgramModel) {
    IoRun run(cpuAgainstIo, TickModel::Program);
    run.toTheEnd();
    // The tick after each burst starts ends I's turn without an action, as an interrupt's
    // does; the burst counts from that tick all the same.
    EXPECT_EQ(run.states(), (std::vector<std::string>{"..R..R..RRRRx", "RooRooRx-----"}));
    const RunStatistics& statistics = run.record.statistics();
    const TaskFigures io = statistics.figures(1);
    EXPECT_EQ(io.io, 4u);
    EXPECT_EQ(io.blocked, 0u);
    EXPECT_EQ(io.waiting, 0u);
    EXPECT_EQ(io.turnaround(), 7u);
    const TaskFigures cpu = statistics.figures(0);
    EXPECT_EQ(cpu.waiting, 6u);
    EXPECT_EQ(cpu.io, 0u);
    const RunFigures figures = statistics.run();
    EXPECT_EQ(figures.ticks, 13u);
    EXPECT_EQ(figures.actionTicks, 9u);
    EXPECT_EQ(figures.idleTicks, 2u);
    EXPECT_EQ(figures.ioIdleTicks, 2u);
    // The journal tells each burst's start, the tick it costs and its end.
    const std::vector<std::string> lines = run.journal();
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Такт 1: выполняется «I» — выбрана (приоритет 5); уходит на ввод-вывод"))
        << testing::PrintToString(lines);
    EXPECT_TRUE(has("Такт 2: без действия — «I» ушла на ввод-вывод"));
    EXPECT_TRUE(has("Перед тактом 4: «I» вернулась с ввода-вывода"));
    EXPECT_TRUE(has("Такт 7: выполняется «I» — вытеснила «C» (приоритет 5 > 1)"));
}

TEST(IoBursts, TheFiguresShowAnIoColumnOnlyInARunWithIo) {
    IoRun plain("[[task]]\nname = \"A\"\nactions = 1\n", TickModel::Program);
    plain.toTheEnd();
    IoRun withIo(cpuAgainstIo, TickModel::Program);
    withIo.toTheEnd();
    const auto hasIo = [](const FigureTable& table) {
        for (const FigureColumn& column : table.taskColumns) {
            if (column.id == FigureId::Io)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(hasIo(programFigureTable(plain.record.statistics())));
    EXPECT_FALSE(hasIo(textbookFigureTable(plain.textbook)));
    const FigureTable program = programFigureTable(withIo.record.statistics());
    ASSERT_TRUE(hasIo(program));
    EXPECT_EQ(program.taskColumns.size(), program.taskRows[1].size());
    EXPECT_TRUE(hasIo(textbookFigureTable(withIo.textbook)));
    // The run's figures tell the idle ticks I/O made, after the idle ticks, only with I/O.
    EXPECT_EQ(programFigureTable(plain.record.statistics()).runFigure(FigureId::IoIdleTicks),
              nullptr);
    const FigureValue* idleForIo = program.runFigure(FigureId::IoIdleTicks);
    ASSERT_NE(idleForIo, nullptr);
    EXPECT_EQ(*idleForIo, FigureValue(std::uint64_t{2}));
    EXPECT_EQ(program.run[3].id, FigureId::IoIdleTicks);
    EXPECT_EQ(program.run[2].id, FigureId::IdleTicks);
}

// One rule a row, with the tasks' states tick by tick in both models.
struct RuleCase {
    const char* name;
    std::string exercise;
    std::vector<std::string> program;
    std::vector<std::string> textbook;
};

void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

const std::string twoTaskIo = "[[task]]\nname = \"A\"\nactions = 2\npriority = 5\n"
                              "io_every = 1\nio_ticks = 3\n"
                              "[[task]]\nname = \"B\"\nactions = 3\npriority = 1\n";

const RuleCase ruleCases[] = {
    // After its last action a task leaves, however many it did since its last I/O.
    {"NoIoAfterTheLastAction",
     "[[task]]\nname = \"A\"\nactions = 3\nio_every = 3\nio_ticks = 2\n"
     "[[task]]\nname = \"B\"\nactions = 2\npriority = 50\nio_every = 2\nio_ticks = 9\n",
     {"RRRx---", "....RRx"},
     {"RRx--", "...Rx"}},
    // Every second action; the one just before the last starts a burst, the last none.
    {"EverySecondAction",
     "[[task]]\nname = \"A\"\nactions = 3\nio_every = 2\nio_ticks = 2\n",
     {"RRooRx"},
     {"RRoox"}},
    // Alone and away, the run idles: nothing else is there to run.
    {"AloneTheRunWaitsForTheBurst",
     "[[task]]\nname = \"A\"\nactions = 2\nio_every = 1\nio_ticks = 2\n",
     {"RooRx"},
     {"Roox"}},
    // A task an `add` event brings does its I/O as a listed one does.
    {"AnAddedTaskDoesIo",
     "[[task]]\nname = \"A\"\nactions = 3\npriority = 1\n"
     "[[event]]\ntick = 2\naction = \"add\"\nname = \"B\"\nactions = 2\npriority = 5\n"
     "io_every = 1\nio_ticks = 1\n",
     {"R....RRx", " RoRx---"},
     {"R.R.x", " Rox-"}},
    // An `unblock` ends the burst before its time; the task is ready at that tick.
    {"UnblockDuringIo",
     twoTaskIo + "[[event]]\ntick = 3\naction = \"unblock\"\nname = \"A\"\n",
     {"RoRx----", "....RRRx"},
     {"Rox--", ".R.Rx"}},
    // An interrupt finds nothing running while the current task is away: the burst goes on.
    {"InterruptDuringIo",
     twoTaskIo + "[[event]]\ntick = 2\naction = \"interrupt\"\n",
     {"RoooRx--", "..RR..Rx"},
     {"Rooox", ".RRx-"}},
    // An `unblock` ends an interrupt the same way.
    {"UnblockEndsAnInterrupt",
     "[[task]]\nname = \"A\"\nactions = 3\npriority = 5\n"
     "[[task]]\nname = \"B\"\nactions = 3\npriority = 1\n"
     "[[event]]\ntick = 2\naction = \"interrupt\"\n"
     "[[event]]\ntick = 4\naction = \"unblock\"\nname = \"A\"\n",
     {"RbbRRx---", "..R...RRx"},
     {"RbbRx-", ".RR..x"}},
    // Removed while away, the task is gone at once; the fall-back works again for the
    // interrupted B, which it must not while a burst is under way.
    {"RemovalDuringIo",
     "[[task]]\nname = \"A\"\nactions = 4\npriority = 5\nio_every = 1\nio_ticks = 5\n"
     "[[task]]\nname = \"B\"\nactions = 1\npriority = 1\nblocked = true\n"
     "[[event]]\ntick = 3\naction = \"remove\"\nname = \"A\"\n",
     {"Ro--", "bbRx"},
     {"Ro-", "bbx"}},
};

class IoRule : public testing::TestWithParam<RuleCase> {};

TEST_P(IoRule, InBothTickModels) {
    const RuleCase& rule = GetParam();
    for (const TickModel model : {TickModel::Program, TickModel::Textbook}) {
        SCOPED_TRACE(tickModelName(model));
        IoRun run(rule.exercise, model);
        run.toTheEnd();
        EXPECT_EQ(run.states(), model == TickModel::Program ? rule.program : rule.textbook);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, IoRule, testing::ValuesIn(ruleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IoBursts, TheFallBackWaitsForABurstInsteadOfUnblocking) {
    IoRun run("[[task]]\nname = \"A\"\nactions = 2\npriority = 1\nio_every = 1\nio_ticks = 2\n"
              "[[task]]\nname = \"B\"\nactions = 1\npriority = 9\nblocked = true\n",
              TickModel::Textbook);
    run.toTheEnd();
    // B is interrupted: while A is away nothing runs, and only once A is done is B unblocked.
    EXPECT_EQ(run.ran(), "A__AB");
    const std::vector<std::string> lines = run.journal();
    EXPECT_EQ(lines[4], "Такт 2: простой — готовых задач нет, идёт ввод-вывод");
    EXPECT_EQ(lines.back(), "Такт 5: все задачи заблокированы — разблокирована «B»");
}

TEST(IoBursts, ScriptLinesOfAnUnblock) {
    IoRun run(twoTaskIo + "[[event]]\ntick = 2\naction = \"unblock\"\nname = \"B\"\n"
                          "[[event]]\ntick = 3\naction = \"unblock\"\nname = \"A\"\n",
              TickModel::Textbook);
    run.toTheEnd();
    const std::vector<std::string> lines = run.journal();
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Перед тактом 2: разблокировать «B» — она не заблокирована (по сценарию)"))
        << testing::PrintToString(lines);
    EXPECT_TRUE(has("Перед тактом 3: разблокирована «A»: ввод-вывод прерван (по сценарию)"));
}

// A file saved in the middle of a burst goes on as the run it was saved from. In the textbook
// model only: the program's spends a tick on a turn that ended before the save (by an I/O,
// as by an interrupt), which the saved run, starting afresh, does not.
TEST(IoBursts, ASavedRunReplaysItsBurstsUnderWay) {
    const std::string text =
        "[[task]]\nname = \"A\"\nactions = 5\npriority = 5\nio_every = 2\nio_ticks = 3\n"
        "[[task]]\nname = \"B\"\nactions = 4\npriority = 3\nio_every = 3\nio_ticks = 1\n"
        "[[task]]\nname = \"C\"\nactions = 6\npriority = 1\n";
    for (const TickModel model : {TickModel::Textbook}) {
        IoRun whole(text, model);
        whole.toTheEnd();
        for (const int saved : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(saved);
            IoRun first(text, model);
            for (int i = 0; i < saved; ++i)
                first.runner.step();
            const Exercise rest = first.runner.rest();
            const Exercise reread = exerciseOf(writeExercise(rest));
            EXPECT_EQ(reread, rest);
            IoRun replay(writeExercise(rest), model);
            replay.toTheEnd();
            EXPECT_EQ(replay.ran(), whole.ran().substr(static_cast<std::size_t>(saved)));
        }
    }
}

} // namespace

namespace {

// The status table, which the main window shows, has no word of its own for I/O: a task away
// says «Ожидает», as an interrupted one, and «Готов» once it is back.
TEST(IoBursts, TheStatusTableShowsATaskAwayAsWaiting) {
    IoRun run(cpuAgainstIo, TickModel::Textbook);
    run.scheduler.writeHeader();
    const auto status = [&](int row) {
        return run.scheduler.table().cell(2, row);
    };
    run.runner.step();
    run.runner.step();
    // Tick 2: «Счёт» (row 1) runs, «Ввод» (row 2) is away.
    EXPECT_EQ(status(1), "Выполняется");
    EXPECT_EQ(status(2), "Ожидает");
    run.runner.step();
    EXPECT_EQ(status(2), "Ожидает");
    run.runner.step();
    // Tick 4: back, it takes over.
    EXPECT_EQ(status(2), "Выполняется");
    EXPECT_EQ(status(1), "Готов");
}

} // namespace
