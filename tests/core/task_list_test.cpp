/*
 * Checks that an empty list counts zero and answers searches with -1.
 */
#include "task_list.h"

#include <gtest/gtest.h>

TEST(TaskList, EmptyListFindsNothing) {
    TaskList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.positionOfText("a"), -1);
    EXPECT_EQ(list.positionOfTask(makeTask("a", 1, 1)), -1);
}
