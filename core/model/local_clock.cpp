// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/local_clock.h"

#include <cstdlib>
#include <ctime>
#include <string>

LocalTime systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    // Within a second and a time zone the time is the same: loading a hundred thousand tasks
    // writes as many journal lines, and reading the time zone for each took half of the
    // loading.
    const char* zone = std::getenv("TZ");
    thread_local std::time_t lastRead = -1;
    thread_local std::string lastZone;
    thread_local bool lastZoneSet = false;
    thread_local LocalTime lastTime;
    if (now == lastRead && (zone != nullptr) == lastZoneSet && (!zone || lastZone == zone))
        return lastTime;
    std::tm parts{};
    // localtime_r reads the time zone only once; tzset follows a change made during a run.
    tzset();
    localtime_r(&now, &parts);
    lastRead = now;
    lastZoneSet = zone != nullptr;
    lastZone = zone ? zone : "";
    lastTime = {parts.tm_hour, parts.tm_min, parts.tm_sec};
    return lastTime;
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
