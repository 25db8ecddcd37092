// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wall-clock time of a tick, as the time column shows it.

#include <functional>
#include <string>
#include <string_view>

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;
};

using LocalClock = std::function<LocalTime()>;

LocalTime systemLocalTime();

// "hh:nn:ss" with two digits each and the given separator between them.
std::string formatTime(const LocalTime& time, std::string_view separator);
