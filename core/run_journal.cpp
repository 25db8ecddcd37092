/*
 * Supplies two clocks for journal times, one real and one worked out from the tick number, and
 * tells the user's actions from other entries.
 */
#include "run_journal.h"

#include <utility>

LocalTime wallClockAt(std::uint64_t) {
    return systemLocalTime();
}

JournalClock countedClock(std::uint32_t durationMs) {
    return [durationMs](std::uint64_t tick) {
        // Multiplying before dividing keeps the part seconds of short ticks, and the remainder
        // wraps at midnight. Tick 7300 at 500 ms is second 3650, so 01:00:50.
        const std::uint64_t seconds = tick * durationMs / 1000 % 86400;
        return LocalTime{static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                         static_cast<int>(seconds % 60)};
    };
}

bool isUserAction(JournalKind kind) noexcept {
    // Rests on the declaration order of JournalKind: a new kind must stand on the proper side of
    // Added.
    return kind >= JournalKind::Added;
}

RunJournal::RunJournal(JournalClock clock, std::string timeSeparator, std::uint64_t bound)
    : clock_(std::move(clock)), timeSeparator_(std::move(timeSeparator)),
      bound_(bound < 1 ? 1 : bound) {}

void RunJournal::schedulerEvent(const SchedulerEvent&) {}
void RunJournal::clear() {}
JournalEntry RunJournal::entry(std::size_t) const {
    return {};
}
std::string RunJournal::lineText(std::size_t) const {
    return {};
}
std::string RunJournal::timeText(std::size_t) const {
    return {};
}
std::size_t RunJournal::indexOfTick(std::uint64_t) const noexcept {
    return size();
}
std::size_t RunJournal::memoryBytes() const noexcept {
    return 0;
}
