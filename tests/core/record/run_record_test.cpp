// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a run, through the real scheduler: for each scenario of the rules, the
// journal's lines and each task's state at every tick and its marks.

#include "core/record/run_record.h"
#include "run_steps.h"
#include "state_letters.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace steps;

namespace {

// Marks as "P2 I3* ...": the kind's letter, the tick, and * when a script made it.
std::string marksText(const std::vector<TaskMark>& marks) {
    // Builds the compact text that the scenario table compares with. A task finished at tick 7
    // after being preempted at tick 2 reads "P2 F7", and a task with no marks gives an empty
    // string, which the table writes as "".
    std::string text;
    for (const TaskMark& mark : marks) {
        // Stays empty for a kind that the switch doesn't name, so such a mark would show as a bare
        // tick number. A new mark kind needs a letter of its own here before a scenario can tell
        // it apart.
        const char* kind = "";
        switch (mark.kind) {
        case TaskMarkKind::Preempted:
            kind = "P";
            break;
        case TaskMarkKind::Interrupted:
            kind = "I";
            break;
        case TaskMarkKind::Edited:
            kind = "E";
            break;
        case TaskMarkKind::Unblocked:
            kind = "U";
            break;
        // Three letters tell apart the ways a task leaves at a tick: F when it ran out of actions
        // on its turn, Z and N when it was removed for priority 0 or for having no actions. X
        // below is for a removal by the user between ticks.
        case TaskMarkKind::Finished:
            kind = "F";
            break;
        case TaskMarkKind::ZeroPriority:
            kind = "Z";
            break;
        case TaskMarkKind::NoActions:
            kind = "N";
            break;
        case TaskMarkKind::IoStarted:
            kind = "O";
            break;
        case TaskMarkKind::Released:
            kind = "L";
            break;
        case TaskMarkKind::RemovedByUser:
            kind = "X";
            break;
        }
        // The separator goes before every mark but the first, so the text has no trailing space
        // that would break the comparison.
        if (!text.empty())
            text += ' ';
        text += kind;
        text += std::to_string(mark.tick);
        if (mark.scripted)
            text += '*';
    }
    return text;
}

// What the history should hold for one task once all the steps are played. The tasks of a scenario
// stand in the order they were added, since the test matches them to the history's rows by
// position.
struct TaskRecord {
    // The name after all edits: a task added as "A" and renamed to "A2" is expected as "A2".
    std::string name;
    // One letter per tick, the first for tick 1: R running, . ready, b blocked, x the tick that
    // removes the task, - gone, and a space for a tick before it was added. So " RRx---" is a task
    // of two actions added before tick 2: it runs at ticks 2 and 3, is removed at 4 and is gone
    // from 5 on. A task removed by the user has no x, because it is already gone when the next
    // tick runs.
    std::string states;
    // In the format of marksText. An action between ticks carries the number of the tick that
    // follows it, so an interrupt after tick 1 is I2.
    std::string marks;
};

struct Scenario {
    const char* name;
    // Edit and Remove take a position in the list as it stands at that step, not a task id. Once
    // the first task has left, position 0 means the next one.
    std::vector<Step> steps;
    // The whole journal in order: one line for each tick and for each user action that took
    // effect. An interrupt that reaches an already removed task adds no line.
    std::vector<std::string> lines;
    std::vector<TaskRecord> tasks;
};

// GoogleTest finds this by its signature and prints the scenario's name in place of the raw bytes
// of the struct when a test fails.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Holds the same quotation marks that the journal puts around names, a line break, markup and
// plain quotes, so escaping, trimming or cutting at any of them would show. It must stay above the
// table, which builds strings from it during initialization, and that runs in order of definition
// within a file.
const std::string awkwardName = "«Сеть»\n<b>Драйвер</b> \"x\"";

// A task of n actions needs n ticks to run and one more to be removed. In the preemption scenario
// "Драйвер" has 3 actions: it runs at tick 1, waits at 2 to 4 while "Сеть" runs twice and is
// removed, runs at 5 and 6 and leaves at 7, which gives "R...RRx". When adding a scenario, work
// out the lines and the state letters separately, since they check the journal and the history
// against each other.
const Scenario scenarios[] = {
    {"selection and the removal tick",
     {Add{"A", 2, 5}, Add{"B", 1, 3}, Ticks{6}},
     {
         "Перед тактом 1: добавлена «A» (действий 2, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 1, приоритет 3)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Такт 2: выполняется «A», осталось действий: 0",
         "Такт 3: «A» завершена и снята",
         "Такт 4: выполняется «B» — выбрана (приоритет 3)",
         "Такт 5: «B» завершена и снята",
         "Такт 6: пусто — задач нет",
     },
     {{"A", "RRx---", "F3"}, {"B", "...Rx-", "F5"}}},
    {"preemption",
     {Add{"Драйвер", 3, 200}, Ticks{1}, Add{"Сеть", 2, 500}, Ticks{6}},
     {
         "Перед тактом 1: добавлена «Драйвер» (действий 3, приоритет 200)",
         "Такт 1: выполняется «Драйвер» — выбрана (приоритет 200)",
         "Перед тактом 2: добавлена «Сеть» (действий 2, приоритет 500)",
         "Такт 2: выполняется «Сеть» — вытеснила «Драйвер» (приоритет 500 > 200)",
         "Такт 3: выполняется «Сеть», осталось действий: 0",
         "Такт 4: «Сеть» завершена и снята",
         "Такт 5: выполняется «Драйвер» — выбрана (приоритет 200)",
         "Такт 6: выполняется «Драйвер», осталось действий: 0",
         "Такт 7: «Драйвер» завершена и снята",
     },
     {{"Драйвер", "R...RRx", "P2 F7"}, {"Сеть", " RRx---", "F4"}}},
    {"equal priority does not preempt",
     {Add{"A", 2, 5}, Add{"B", 2, 5}, Ticks{1}, Add{"C", 1, 5}, Ticks{3}},
     {
         "Перед тактом 1: добавлена «A» (действий 2, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 2, приоритет 5)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: добавлена «C» (действий 1, приоритет 5)",
         "Такт 2: выполняется «A», осталось действий: 0",
         "Такт 3: «A» завершена и снята",
         "Такт 4: выполняется «B» — выбрана (приоритет 5)",
     },
     {{"A", "RRx-", "F3"}, {"B", "...R", ""}, {"C", " ...", ""}}},
    // The blocked C outranks everyone, so the tick chooses again, and A, of the same priority
    // as the running B but above it, takes over.
    {"equal priority above takes over when a blocked task forces a choice",
     {Add{"A", 3, 5}, Add{"B", 3, 5}, Ticks{1}, Block{}, Ticks{2}, Add{"C", 3, 9},
      Edit{2, keepName(9, 3, true)}, Edit{0, keepName(5, 2, false)}, Ticks{1}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 3, приоритет 5)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: прервана «A»",
         "Такт 2: без действия — «A» прервана",
         "Такт 3: выполняется «B» — выбрана (приоритет 5)",
         "Перед тактом 4: добавлена «C» (действий 3, приоритет 9)",
         "Перед тактом 4: изменена «C»: заблокирована: нет → да",
         "Перед тактом 4: изменена «A»: заблокирована: да → нет",
         "Такт 4: выполняется «A» — вытеснила «B» (приоритет 5 = 5, выше в списке): "
         "заблокированная «C» (приоритет 9) заставила выбрать заново",
     },
     {{"A", "RbbR", "I2 E4"}, {"B", "..R.", "P4"}, {"C", "   b", "E4"}}},
    // The blocked A outranks B, so every tick chooses again: B is chosen once more, then
    // chosen with no actions left, and the fall-back lets A run.
    {"interrupt",
     {Add{"A", 3, 5}, Add{"B", 2, 3}, Ticks{1}, Block{}, Ticks{5}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 2, приоритет 3)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: прервана «A»",
         "Такт 2: без действия — «A» прервана",
         "Такт 3: выполняется «B» — выбрана (приоритет 3)",
         "Такт 4: выполняется «B» — выбрана снова (приоритет 3): заблокированная «A» "
         "(приоритет 5) заставила выбрать заново",
         "Такт 5: «B» снята при выборе: действий нет",
         "Такт 6: все задачи заблокированы — разблокирована «A»",
     },
     {{"A", "RbbbbR", "I2 U6"}, {"B", "..RRx-", "N5"}}},
    {"the fall-back with the only task",
     {Add{"A", 2, 5}, Ticks{1}, Block{}, Ticks{3}},
     {
         "Перед тактом 1: добавлена «A» (действий 2, приоритет 5)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: прервана «A»",
         "Такт 2: без действия — «A» прервана",
         "Такт 3: все задачи заблокированы — разблокирована «A»",
         "Такт 4: «A» завершена и снята",
     },
     {{"A", "RbRx", "I2 U3 F4"}}},
    // Stopped, interrupted, started: the first tick unblocks it at once, with no idle tick.
    {"interrupt while stopped, then start",
     {Add{"A", 3, 5}, Ticks{1}, Block{}, Start{}, Ticks{1}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: прервана «A»",
         "Такт 2: все задачи заблокированы — разблокирована «A»",
     },
     {{"A", "RR", "I2 U2"}}},
    {"priority 0",
     {Add{"Фон", 3, 0}, Add{"B", 1, 5}, Ticks{4}},
     {
         "Перед тактом 1: добавлена «Фон» (действий 3, приоритет 0)",
         "Перед тактом 1: добавлена «B» (действий 1, приоритет 5)",
         "Такт 1: выполняется «B» — выбрана (приоритет 5)",
         "Такт 2: «B» завершена и снята",
         "Такт 3: «Фон» снята при выборе: приоритет 0",
         "Такт 4: пусто — задач нет",
     },
     {{"Фон", "..x-", "Z3"}, {"B", "Rx--", "F2"}}},
    {"no actions",
     {Add{"A", 0, 5}, Ticks{2}},
     {
         "Перед тактом 1: добавлена «A» (действий 0, приоритет 5)",
         "Такт 1: «A» снята при выборе: действий нет",
         "Такт 2: пусто — задач нет",
     },
     {{"A", "x-", "N1"}}},
    {"removing the running task",
     {Add{"A", 3, 5}, Add{"B", 2, 3}, Ticks{1}, Remove{0}, Ticks{2}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 2, приоритет 3)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: снята «A»",
         "Такт 2: без действия — выполнявшаяся «A» снята",
         "Такт 3: выполняется «B» — выбрана (приоритет 3)",
     },
     {{"A", "R--", "X2"}, {"B", "..R", ""}}},
    // "Прервать задачу" still reaches the removed task, but interrupts nothing.
    {"interrupting the removed running task",
     {Add{"A", 3, 5}, Add{"B", 2, 3}, Ticks{1}, Remove{0}, Block{}, Ticks{2}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 2, приоритет 3)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: снята «A»",
         "Такт 2: без действия — выполнявшаяся «A» снята",
         "Такт 3: выполняется «B» — выбрана (приоритет 3)",
     },
     {{"A", "R--", "X2"}, {"B", "..R", ""}}},
    // The countdown goes on from the shown count, so the new count of 10 is lost; priority 0
    // ends A's turn, and B is chosen: A is passed over, not preempted.
    {"editing while running",
     {Add{"A", 3, 5}, Add{"B", 2, 3}, Ticks{1},
      Edit{0, {.name = "A2", .priority = 7, .opCount = 10, .blocked = false}}, Ticks{1},
      Edit{0, keepName(0, 1, false)}, Ticks{1}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Перед тактом 1: добавлена «B» (действий 2, приоритет 3)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: изменена «A»: имя «A» → «A2», приоритет 5 → 7, действий 2 → 10",
         "Такт 2: выполняется «A2», осталось действий: 1",
         "Перед тактом 3: изменена «A2»: приоритет 7 → 0",
         "Такт 3: выполняется «B» — выбрана (приоритет 3)",
     },
     {{"A2", "RR.", "E2 E3"}, {"B", "..R", ""}}},
    {"the running task edited to priority 0, to no actions, blocked and unblocked",
     {Add{"A", 3, 5}, Ticks{1}, Edit{0, keepName(0, 2, false)}, Ticks{1}, Add{"B", 3, 5}, Ticks{1},
      Edit{0, keepName(5, 0, false)}, Ticks{1}, Add{"C", 2, 5}, Ticks{1},
      Edit{0, keepName(5, 1, true)}, Ticks{1}, Edit{0, keepName(5, 1, false)}, Ticks{1},
      Edit{0, keepName(5, 0, false)}, Ticks{1}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: изменена «A»: приоритет 5 → 0",
         "Такт 2: «A» снята: приоритет 0",
         "Перед тактом 3: добавлена «B» (действий 3, приоритет 5)",
         "Такт 3: выполняется «B» — выбрана (приоритет 5)",
         "Перед тактом 4: изменена «B»: действий 2 → 0",
         "Такт 4: «B» завершена и снята",
         "Перед тактом 5: добавлена «C» (действий 2, приоритет 5)",
         "Такт 5: выполняется «C» — выбрана (приоритет 5)",
         "Перед тактом 6: изменена «C»: заблокирована: нет → да",
         "Такт 6: без действия — «C» прервана",
         "Перед тактом 7: изменена «C»: заблокирована: да → нет",
         "Такт 7: выполняется «C» — выбрана (приоритет 5)",
         "Перед тактом 8: изменена «C»: без изменений",
         "Такт 8: «C» завершена и снята",
     },
     {{"A", "Rx------", "E2 Z2"}, {"B", "  Rx----", "E4 F4"}, {"C", "    RbRx", "E6 E7 E8 F8"}}},
    {"names kept whole",
     {Add{awkwardName, 2, 5}, Ticks{1}},
     {
         "Перед тактом 1: добавлена «" + awkwardName + "» (действий 2, приоритет 5)",
         "Такт 1: выполняется «" + awkwardName + "» — выбрана (приоритет 5)",
     },
     {{awkwardName, "R", ""}}},
    // Only the actions between ticks come from the script; what the ticks do never does.
    {"scripted actions",
     {Scripted{true}, Add{"A", 3, 5}, Add{"B", 2, 3}, Scripted{false}, Ticks{1}, Scripted{true},
      Block{}, Edit{1, keepName(4, 2, false)}, Scripted{false}, Ticks{1}, Scripted{true}, Remove{1},
      Scripted{false}, Ticks{1}},
     {
         "Перед тактом 1: добавлена «A» (действий 3, приоритет 5) (по сценарию)",
         "Перед тактом 1: добавлена «B» (действий 2, приоритет 3) (по сценарию)",
         "Такт 1: выполняется «A» — выбрана (приоритет 5)",
         "Перед тактом 2: прервана «A» (по сценарию)",
         "Перед тактом 2: изменена «B»: приоритет 3 → 4 (по сценарию)",
         "Такт 2: без действия — «A» прервана",
         "Перед тактом 3: снята «B» (по сценарию)",
         "Такт 3: все задачи заблокированы — разблокирована «A»",
     },
     {{"A", "RbR", "I2* U3"}, {"B", "..-", "E2* X3*"}}},
};

// Plays one scenario before each test body, so the tests only read the finished record. Each test
// gets a new scheduler and record, and nothing carries over between scenarios.
class RunScenario : public testing::TestWithParam<Scenario> {
protected:
    TaskScheduler scheduler = makeScheduler();
    RunRecord record{countedClock(1000)};

    void SetUp() override {
        // The record must be observing before the first step, or it would miss the adds that open
        // each scenario.
        scheduler.addObserver(record);
        // The record is passed to the steps as well as observing the scheduler, because scripted
        // steps are expected to show in its journal lines and marks.
        play(scheduler, GetParam().steps, &record);
    }
};

TEST_P(RunScenario, JournalSaysWhatRanAndWhy) {
    const RunJournal& journal = record.journal();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < journal.size(); ++i)
        lines.push_back(journal.lineText(i));
    // Comparing the whole lists catches a missing, extra or misplaced line as well as a wrong
    // text.
    EXPECT_EQ(lines, GetParam().lines);
}

TEST_P(RunScenario, HistoryHoldsEachTaskStateByTick) {
    const RunHistory& history = record.history();
    const std::vector<TaskRecord>& expected = GetParam().tasks;
    // Stops the test on a mismatch, because the loop below uses the row number as an index into
    // the expected tasks.
    ASSERT_EQ(history.rowCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(history.lastTick(), scheduler.tickCount());
    for (int row = 0; row < history.rowCount(); ++row) {
        SCOPED_TRACE(expected[row].name);
        EXPECT_EQ(history.name(row), expected[row].name);
        // Ids count from 1 in the order of adding and rows keep that order, so row 0 is task 1.
        // Rows of removed tasks stay, which keeps this true to the end of the run.
        EXPECT_EQ(history.taskId(row), static_cast<std::uint64_t>(row + 1));

        std::string byTick;
        // Ticks count from 1, so the letter for tick t lands at index t - 1, as in the expected
        // text.
        for (std::uint64_t tick = 1; tick <= history.lastTick(); ++tick)
            byTick += letter(history.stateAt(row, tick));
        EXPECT_EQ(byTick, expected[row].states);

        // The runs that paint a range say the same, tick for tick.
        std::string byRun(history.lastTick(), ' ');
        // The range asked for starts before tick 1 and ends five ticks past the last, yet the runs
        // must come back cut to the ticks that happened, since each tick indexes a string of
        // exactly lastTick letters. For "RRx---" the runs cover R at 1 to 2, x at 3 and - at 4 to
        // 6. Ticks that no run covers stay blank, which matches the letter for a task not yet
        // added.
        for (const StateRun& run : history.runsBetween(row, 0, history.lastTick() + 5))
            for (std::uint64_t tick = run.first; tick <= run.last; ++tick)
                byRun[tick - 1] = letter(run.state);
        EXPECT_EQ(byRun, expected[row].states);

        // Reaches one past the last tick, the number that an action made after it would carry, so
        // marks at the last tick itself are well inside the range.
        EXPECT_EQ(marksText(history.marksBetween(row, 0, history.lastTick() + 1)),
                  expected[row].marks);
    }
}

// Every scenario in the table goes through both tests above, so a new one needs no other
// registration.
INSTANTIATE_TEST_SUITE_P(Rules, RunScenario, testing::ValuesIn(scenarios));

// Uses a journal on its own, without the rest of the record. The steps give five entries: 0 the
// first add, 1 tick 1, 2 the second add, 3 tick 2 with the preemption, 4 tick 3.
TEST(RunJournal, EntriesCarryTheirTaskKindAndTimeAndTheTickIsFoundByNumber) {
    TaskScheduler scheduler = makeScheduler();
    RunJournal journal(countedClock(500), ".");
    scheduler.addObserver(journal);
    play(scheduler, {Add{"Драйвер", 3, 200}, Ticks{1}, Add{"Сеть", 2, 500}, Ticks{2}});

    ASSERT_EQ(journal.size(), 5u);
    // The entry's own task is the one that took over, task 2, and the other task is the one it
    // displaced, task 1.
    const JournalEntry preempting = journal.entry(3);
    EXPECT_EQ(preempting.tick, 2u);
    EXPECT_EQ(preempting.kind, JournalKind::Preempting);
    EXPECT_EQ(preempting.taskId, 2u);
    EXPECT_EQ(preempting.otherTaskId, 1u);
    EXPECT_FALSE(preempting.scripted);
    EXPECT_EQ(journal.entry(2).kind, JournalKind::Added);
    EXPECT_TRUE(isUserAction(journal.entry(2).kind));

    // Half a second a tick: tick 3 at 00:00:01.5 shows the whole second.
    EXPECT_EQ(journal.timeText(4), "00.00.01");
    // The stored time is already cut to whole seconds, and the "." given to the constructor only
    // separates the parts in the text.
    EXPECT_EQ(journal.entry(4).time, (LocalTime{0, 0, 1}));
    EXPECT_EQ(journal.timeText(2), "00.00.01"); // the add carries tick 2

    // The index is that of the tick's own entry, after any user actions that carry the same
    // number.
    EXPECT_EQ(journal.indexOfTick(1), 1u);
    EXPECT_EQ(journal.indexOfTick(2), 3u); // past the add before it
    EXPECT_EQ(journal.indexOfTick(3), 4u);
    // Tick 4 has not run, and a tick that isn't found gives size(), one past the last entry.
    EXPECT_EQ(journal.indexOfTick(4), journal.size());
}

TEST(RunHistory, RowsKeepTheEntryTextTheEndAndWhoAdded) {
    TaskScheduler scheduler = makeScheduler();
    RunRecord record;
    scheduler.addObserver(record);
    // A's only action is done at tick 1, but A leaves the list at tick 2, so position 1 in the
    // edit is still B.
    play(scheduler,
         {Add{"A", 1, 5}, Scripted{true}, Add{"B", 5, 3}, Scripted{false}, Ticks{1},
          Edit{1, {.name = "Шина", .priority = 3, .opCount = 5, .blocked = false}}, Ticks{1}},
         &record);
    const RunHistory& history = record.history();
    ASSERT_EQ(history.rowCount(), 2);
    // The priority as each task was told of last.
    EXPECT_EQ(history.priority(0), 5);
    EXPECT_EQ(history.priority(1), 3);
    EXPECT_EQ(history.rowOfTask(2), 1);
    // Only two tasks were added, so id 3 has no row and gives -1.
    EXPECT_EQ(history.rowOfTask(3), -1);
    EXPECT_EQ(history.name(1), "Шина");
    // The entry text keeps the name the task was added with, while name() follows the edit.
    EXPECT_EQ(history.entryText(1), "B");
    EXPECT_EQ(history.arrivalTick(1), 1u);
    // A task's end is the tick that removed it, and 0 stands for a task still in the list, which
    // works because ticks start at 1.
    EXPECT_EQ(history.endTick(0), 2u);
    EXPECT_EQ(history.endTick(1), 0u);
    EXPECT_FALSE(history.addedByScript(0));
    // Set by how the task was added: the later edit, made outside the script, doesn't change it.
    EXPECT_TRUE(history.addedByScript(1));
    // Past the last tick a removed task reads as gone, a listed one as it was.
    EXPECT_EQ(history.stateAt(0, 100), TaskState::Gone);
    // B never got to run and was ready at tick 2, the last one, so that state is carried forward
    // to tick 100.
    EXPECT_EQ(history.stateAt(1, 100), TaskState::Ready);
}

} // namespace
