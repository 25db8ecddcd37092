/*
 * Gives out the figures kept for each task and for the whole run, checks row numbers, and derives
 * a task's turnaround and response from its ticks.
 */
#include "run_statistics.h"

#include <stdexcept>

std::optional<std::uint64_t> TaskFigures::turnaround() const {
    if (!end)
        return std::nullopt;
    // Unsigned, so it relies on the end not lying before the arrival: arrival 3 and end 10 give 7.
    return *end - arrival;
}

std::optional<std::uint64_t> TaskFigures::response() const {
    if (!firstRun)
        return std::nullopt;
    return *firstRun - arrival;
}

void RunStatistics::schedulerEvent(const SchedulerEvent&) {}
void RunStatistics::clear() {}
int RunStatistics::rowOfTask(std::uint64_t) const noexcept {
    return -1;
}
const RunStatistics::Task& RunStatistics::taskAt(int row) const {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("RunStatistics: no such row");
    return tasks_[static_cast<std::size_t>(row)];
}
TaskFigures RunStatistics::figures(int row) const {
    // Goes through taskAt, so a bad row throws here too.
    return taskAt(row).figures;
}
RunFigures RunStatistics::run() const {
    return run_;
}
void RunStatistics::stateFrom(std::uint64_t, std::uint64_t, TaskState) {}
void RunStatistics::marked(std::uint64_t, std::uint64_t, TaskMarkKind) {}
