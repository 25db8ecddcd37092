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
