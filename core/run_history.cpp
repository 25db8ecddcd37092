/*
 * Holds a run's rows under a bound of at least 1 and hands out a row only once its number has been
 * checked.
 */
#include "run_history.h"

#include <stdexcept>

RunHistory::RunHistory(std::uint64_t bound) : bound_(bound < 1 ? 1 : bound) {}

void RunHistory::schedulerEvent(const SchedulerEvent&) {}
void RunHistory::clear() {}
int RunHistory::rowOfTask(std::uint64_t) const noexcept {
    return -1;
}
const RunHistory::Row& RunHistory::rowAt(int row) const {
    // Both ends are checked before the cast: row is signed, and -1, the answer of rowOfTask, would
    // otherwise become a huge index.
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("RunHistory: no such row");
    return rows_[static_cast<std::size_t>(row)];
}
TaskState RunHistory::stateAt(int, std::uint64_t) const {
    return TaskState::Absent;
}
std::vector<StateRun> RunHistory::runsBetween(int, std::uint64_t, std::uint64_t) const {
    return {};
}
std::vector<TaskMark> RunHistory::marksBetween(int, std::uint64_t, std::uint64_t) const {
    return {};
}
std::uint64_t RunHistory::keptTicks() const noexcept {
    return 0;
}
std::size_t RunHistory::memoryBytes() const noexcept {
    return 0;
}
void RunHistory::stateFrom(std::uint64_t, std::uint64_t, TaskState) {}
void RunHistory::marked(std::uint64_t, std::uint64_t, TaskMarkKind) {}
