// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/local_clock.h"

#include <cstdlib>
#include <ctime>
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

// The time zone changed while the program runs: the next reading follows it.
TEST(LocalClock, FollowsAChangeOfTimeZone) {
    const char* const saved = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    const auto minutesOfDay = [](const LocalTime& time) {
        return time.hour * 60 + time.minute;
    };
    // Read twice in the same second, or again if a second boundary fell between.
    int shift = 0;
    // If all three attempts cross a second, shift stays 0 and the test fails.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t start = std::time(nullptr);
        setenv("TZ", "UTC0", 1);
        tzset();
        const LocalTime utc = systemLocalTime();
        // POSIX writes the offset with the sign reversed, so -5:30 lies east of UTC. No tzset
        // follows: systemLocalTime has to notice the change itself.
        setenv("TZ", "<+0530>-5:30", 1);
        const LocalTime india = systemLocalTime();
        if (std::time(nullptr) != start || utc.second != india.second)
            continue;
        // Adding a day before the remainder handles midnight: 20:00 and 01:30 give 90 - 1200 +
        // 1440 = 330.
        shift = (minutesOfDay(india) - minutesOfDay(utc) + 24 * 60) % (24 * 60);
        break;
    }
    // An unset TZ and an empty one differ, so an unset one is removed again.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(shift, 5 * 60 + 30);
}
