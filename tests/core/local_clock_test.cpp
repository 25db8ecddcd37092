/*
 * Checks that formatTime pads hours, minutes and seconds to two digits and puts the given
 * separator between them, also when it is empty or a non-ASCII letter.
 */
#include "local_clock.h"

#include <gtest/gtest.h>
#include <string>

TEST(LocalClock, TimeTextHasTwoDigitsEachAndTheSeparator) {
    const struct {
        LocalTime time;
        const char* separator;
        const char* expected;
    } cases[] = {
        {{0, 0, 0}, ":", "00:00:00"},    {{9, 5, 3}, ":", "09:05:03"},
        {{23, 59, 59}, ":", "23:59:59"}, {{12, 30, 7}, ".", "12.30.07"},
        {{7, 8, 9}, "", "070809"},       {{14, 2, 0}, "ч", "14ч02ч00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTime(c.time, c.separator), c.expected);
}
