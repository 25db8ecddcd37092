// SPDX-License-Identifier: GPL-3.0-or-later
// A long run keeps only the newest ticks of its record; a new exercise starts from nothing.

#include "core/record/run_record.h"
#include "run_steps.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace steps;

namespace {

// "Ранняя" ends at tick 3; B runs from tick 4 on, edited before ticks 5 and 9.
const std::vector<Step> longRun = {
    Add{"Ранняя", 2, 5},
    Add{"B", 100, 3},
    Ticks{4},
    Edit{0, keepName(3, 50, false)},
    Ticks{4},
    Edit{0, {.name = "Поздняя", .priority = 3, .opCount = 50, .blocked = false}},
    Ticks{2},
};

class SmallBound : public testing::Test {
protected:
    TaskScheduler scheduler = makeScheduler();
    // No slack below 16 ticks: exactly the last 4 are kept.
    RunRecord record{countedClock(1000), ":", 4};

    void SetUp() override {
        scheduler.addObserver(record);
        play(scheduler, longRun);
    }
};

TEST_F(SmallBound, HistoryKeepsTheLastTicksAndDropsRowsGoneBefore) {
    const RunHistory& history = record.history();
    EXPECT_EQ(history.lastTick(), 10u);
    EXPECT_EQ(history.droppedBefore(), 7u);
    EXPECT_EQ(history.keptTicks(), 4u);
    EXPECT_EQ(history.dropCount(), 6u); // at ticks 5 to 10

    // "Ранняя" was gone from tick 4, before the kept ticks: its row went with them.
    ASSERT_EQ(history.rowCount(), 1);
    EXPECT_EQ(history.rowOfTask(1), -1);
    EXPECT_EQ(history.rowOfTask(2), 0);
    EXPECT_EQ(history.name(0), "Поздняя");

    EXPECT_EQ(history.stateAt(0, 6), TaskState::Absent);
    EXPECT_EQ(history.stateAt(0, 7), TaskState::Running);
    EXPECT_EQ(history.runCount(0), 1u);
    EXPECT_EQ(history.runsBetween(0, 1, 10), (std::vector<StateRun>{{7, 10, TaskState::Running}}));
    EXPECT_EQ(history.marksBetween(0, 1, 10),
              (std::vector<TaskMark>{{9, TaskMarkKind::Edited, false}}));
}

TEST_F(SmallBound, JournalKeepsTheEntriesOfTheLastTicks) {
    const RunJournal& journal = record.journal();
    EXPECT_EQ(journal.droppedBefore(), 7u);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < journal.size(); ++i)
        lines.push_back(journal.lineText(i));
    // The first edit went with its tick; the second still reads its own values.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Такт 7: выполняется «B», осталось действий: 96",
                         "Такт 8: выполняется «B», осталось действий: 95",
                         "Перед тактом 9: изменена «B»: имя «B» → «Поздняя», действий 95 → 50",
                         "Такт 9: выполняется «Поздняя», осталось действий: 94",
                         "Такт 10: выполняется «Поздняя», осталось действий: 93",
                     }));
    EXPECT_EQ(journal.droppedEntries(), 9u);
    EXPECT_EQ(journal.indexOfTick(6), journal.size());
    EXPECT_EQ(journal.indexOfTick(9), 3u);
    EXPECT_EQ(journal.timeText(0), "00:00:07");
}

TEST_F(SmallBound, ClearStartsANewExerciseFromNothing) {
    record.clear();
    EXPECT_EQ(record.history().rowCount(), 0);
    EXPECT_EQ(record.history().lastTick(), 0u);
    EXPECT_EQ(record.history().droppedBefore(), 1u);
    EXPECT_EQ(record.journal().size(), 0u);
    EXPECT_EQ(record.statistics().rowCount(), 0);

    TaskScheduler next = makeScheduler();
    next.addObserver(record);
    play(next, {Add{"Новая", 1, 5}, Ticks{2}});
    ASSERT_EQ(record.history().rowCount(), 1);
    EXPECT_EQ(record.history().taskId(0), 1u);
    EXPECT_EQ(record.history().stateAt(0, 1), TaskState::Running);
    EXPECT_EQ(record.journal().lineText(1), "Такт 1: выполняется «Новая» — выбрана (приоритет 5)");
    EXPECT_EQ(record.statistics().figures(0).end, 2u);
}

// Above 16 ticks the record drops a sixteenth of the bound at a time, never below the bound.
TEST(RunBound, KeepsBetweenTheBoundAndASixteenthMore) {
    TaskScheduler scheduler = makeScheduler();
    RunRecord record{countedClock(1000), ":", 160};
    scheduler.addObserver(record);
    play(scheduler, {Add{"A", 1000000, 5}});
    for (int tick = 1; tick <= 1000; ++tick) {
        scheduler.tick();
        const RunHistory& history = record.history();
        ASSERT_LE(history.keptTicks(), 170u) << tick;
        ASSERT_GE(history.keptTicks(), std::min<std::uint64_t>(160, history.lastTick())) << tick;
        ASSERT_EQ(history.droppedBefore() + history.keptTicks() - 1, history.lastTick());
        ASSERT_EQ(record.journal().droppedBefore(), history.droppedBefore());
        // One entry a tick, and the add before tick 1 while that is kept.
        ASSERT_EQ(record.journal().size(),
                  history.keptTicks() + (history.droppedBefore() == 1 ? 1 : 0));
    }
}

} // namespace
