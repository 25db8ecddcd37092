// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/local_clock.h"

#include <ctime>

LocalTime systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // localtime_r reads the time zone only once; tzset follows a change made during a run.
    tzset();
    localtime_r(&now, &parts);
    return {parts.tm_hour, parts.tm_min, parts.tm_sec};
}

namespace {

void appendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

} // namespace

std::string formatTime(const LocalTime& time, std::string_view separator) {
    std::string text;
    text.reserve(6 + 2 * separator.size());
    appendTwoDigits(text, time.hour);
    text.append(separator);
    appendTwoDigits(text, time.minute);
    text.append(separator);
    appendTwoDigits(text, time.second);
    return text;
}
