// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task.h"

#include <cstdint>
#include <gtest/gtest.h>

TEST(Task, StartsUnblockedWithTheGivenValues) {
    const TaskRef task = makeTask("Отчёт", 12, 300);
    EXPECT_EQ(*task->name, "Отчёт");
    EXPECT_EQ(task->opCount, 12);
    EXPECT_EQ(task->priority, 300);
    EXPECT_FALSE(task->blocked);
}

TEST(Task, PriorityOutsideSixteenBitsSaturates) {
    const struct {
        std::int64_t given;
        std::int16_t stored;
    } cases[] = {
        {-1, -1},       {0, 0},           {1000, 1000},     {32767, 32767},   {32768, 32767},
        {65537, 32767}, {-32768, -32768}, {-32769, -32768}, {-65535, -32768}, {INT64_MAX, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clampPriority(c.given), c.stored) << c.given;
        EXPECT_EQ(makeTask("t", 1, c.given)->priority, c.stored) << c.given;
    }
}

// A task and the name it was made with share one block of memory; either may be held longer
// than the other (a record keeps the name of a task long gone, a rename lets the first name
// go while the task stays). Under the sanitizers a block freed too early or never shows here.
TEST(Task, TaskAndItsFirstNameLastAsLongAsEitherIsHeld) {
    TaskName kept;
    {
        const TaskRef task = makeTask("Длинное название задачи", 3, 5);
        kept = task->name;
    }
    EXPECT_EQ(*kept, "Длинное название задачи");

    TaskRef task = makeTask("Отчёт", 3, 5);
    TaskName first = task->name;
    task->name = makeName("Итоги");
    first = TaskName();
    EXPECT_EQ(*task->name, "Итоги");
    EXPECT_EQ(task->opCount, 3);

    TaskRef other = task;
    task = nullptr;
    EXPECT_EQ(other.use_count(), 1);
    EXPECT_EQ(*other->name, "Итоги");
}

TEST(Task, NamesAreTheSameOnlyAsOneText) {
    const TaskName name = makeName("Отчёт");
    const TaskName copy = name;
    EXPECT_EQ(copy, name);
    EXPECT_NE(makeName("Отчёт"), name);
    EXPECT_EQ(*makeName("Отчёт"), *name);
    EXPECT_FALSE(TaskName());
    EXPECT_EQ(*TaskName(), "");
}
