// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/run_history.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace {

// The start tick sits above the low 8 bits and the state within them, so packed runs sort by tick
// and can be searched as plain integers. Start 5 with state value 2 packs to 5 * 256 + 2 = 1282.
constexpr std::uint64_t packRun(std::uint64_t start, TaskState state) noexcept {
    return start << 8 | static_cast<std::uint64_t>(state);
}
constexpr std::uint64_t startOf(std::uint64_t run) noexcept {
    return run >> 8;
}
constexpr TaskState stateOf(std::uint64_t run) noexcept {
    return static_cast<TaskState>(run & 0xFF);
}

// The kind has 7 bits between the tick and the scripted bit. Tick 5, kind value 3, scripted, packs
// to 5 * 256 + 3 * 2 + 1 = 1287.
constexpr std::uint64_t packMark(std::uint64_t tick, TaskMarkKind kind, bool scripted) noexcept {
    return tick << 8 | static_cast<std::uint64_t>(kind) << 1 | (scripted ? 1 : 0);
}
constexpr TaskMark unpackMark(std::uint64_t mark) noexcept {
    return {mark >> 8, static_cast<TaskMarkKind>((mark >> 1) & 0x7F), (mark & 1) != 0};
}

// A name's own bytes: the string in its shared block and what it holds outside it.
std::size_t nameBytes(const TaskName& name) noexcept {
    return name.bytesHeld();
}

} // namespace

// A bound of 0 becomes 1, so that endTick() does not ask dropBefore() for a tick past lastTick_.
RunHistory::RunHistory(std::uint64_t bound) : bound_(std::max<std::uint64_t>(bound, 1)) {}

// The scripted_ flag is left as it was; it describes who acts, not the run.
void RunHistory::clear() {
    rows_.clear();
    rowOfId_.clear();
    follower_.clear();
    firstTick_ = 1;
    lastTick_ = 0;
    dropCount_ = 0;
    started_ = false;
}

void RunHistory::schedulerEvent(const SchedulerEvent& event) {
    // A history that hears its first event at tick 40 counts its kept ticks from 40.
    if (!started_) {
        started_ = true;
        firstTick_ = event.tick;
    }
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, event::TaskAdded>) {
                const TTask& task = *detail.task;
                // A known id keeps its one row. The return leaves only this visit: the priority
                // and follower steps below still run.
                if (rowOfId_.contains(task.id))
                    return;
                rowOfId_.set(task.id, static_cast<std::uint32_t>(rows_.size()));
                Row& row = rows_.emplace_back();
                row.id = task.id;
                row.name = task.name;
                row.text = task.name;
                row.arrival = event.tick;
                row.addedByScript = scripted_;
            } else if constexpr (std::is_same_v<Detail, event::TaskEdited>) {
                if (Row* row = rowOf(detail.task->id))
                    row->name = detail.after.name;
            } else if constexpr (std::is_same_v<Detail, event::TaskRemoved>) {
                if (Row* row = rowOf(detail.task->id))
                    row->end = event.tick;
            }
        },
        event.detail);
    // Every event about a task tells its priority as it is now.
    std::visit(
        [&](const auto& detail) {
            if constexpr (requires { detail.task; }) {
                if (detail.task != nullptr)
                    if (Row* row = rowOf(detail.task->id))
                        row->priority = detail.task->priority;
            }
        },
        event.detail);
    // Comes after the row is made, because stateFrom() and marked() skip an id that has no row.
    follower_.follow(event, *this);
    if (std::holds_alternative<event::ActionDone>(event.detail) ||
        std::holds_alternative<event::IdleTick>(event.detail))
        endTick(event.tick);
}

void RunHistory::stateFrom(std::uint64_t taskId, std::uint64_t tick, TaskState state) {
    Row* row = rowOf(taskId);
    if (!row)
        return;
    std::vector<std::uint64_t>& runs = row->runs;
    // Runs that start after this tick give way to the newly told state.
    while (!runs.empty() && startOf(runs.back()) > tick)
        runs.pop_back();
    if (!runs.empty() && startOf(runs.back()) == tick) {
        // A second change at one tick replaces the first, and may join the run before.
        runs.back() = packRun(tick, state);
        // Runs 1:A and 4:B, told A at tick 4, become 1:A and 4:A, and then just 1:A.
        if (runs.size() >= 2 && stateOf(runs[runs.size() - 2]) == state)
            runs.pop_back();
        return;
    }
    if (runs.empty() || stateOf(runs.back()) != state)
        runs.push_back(packRun(tick, state));
}

void RunHistory::marked(std::uint64_t taskId, std::uint64_t tick, TaskMarkKind kind) {
    if (Row* row = rowOf(taskId))
        row->marks.push_back(packMark(tick, kind, scripted_ && isUserActionMark(kind)));
}

void RunHistory::endTick(std::uint64_t tick) {
    lastTick_ = tick;
    // With a bound of 160 the drop comes at 171 kept ticks and leaves 160, so the rebuilding in
    // dropBefore() is not paid for at each tick.
    if (keptTicks() > bound_ + bound_ / 16)
        dropBefore(lastTick_ - bound_ + 1);
}

void RunHistory::dropBefore(std::uint64_t tick) {
    // A row goes only if its last run is Gone and began no later than the first kept tick; a row
    // without runs stays.
    const auto gone = [tick](const Row& row) {
        return !row.runs.empty() && stateOf(row.runs.back()) == TaskState::Gone &&
               startOf(row.runs.back()) <= tick;
    };
    std::erase_if(rows_, gone);
    // Erasing shifts the rows that remain, so the ids are mapped to their new numbers.
    rowOfId_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        rowOfId_.set(row.id, static_cast<std::uint32_t>(i));
        std::vector<std::uint64_t>& runs = row.runs;
        // 0xFF is the highest state byte, so this finds the first run that starts after the tick,
        // passing over one that starts right at it.
        const auto after =
            std::upper_bound(runs.begin(), runs.end(), packRun(tick, TaskState{0xFF}));
        if (after != runs.begin()) {
            // The run that holds the first kept tick now starts there.
            const auto holding = std::prev(after);
            // Read before the erase, which invalidates the iterator.
            const TaskState state = stateOf(*holding);
            runs.erase(runs.begin(), holding);
            runs.front() = packRun(tick, state);
        }
        std::vector<std::uint64_t>& marks = row.marks;
        // tick << 8 is the smallest value a mark of that tick can have, so the marks of the first
        // kept tick stay.
        marks.erase(marks.begin(), std::lower_bound(marks.begin(), marks.end(), tick << 8));
    }
    firstTick_ = tick;
    ++dropCount_;
}

int RunHistory::rowOfTask(std::uint64_t taskId) const noexcept {
    const std::uint32_t found = rowOfId_.find(taskId);
    return found == TaskIndex::none ? -1 : static_cast<int>(found);
}

RunHistory::Row* RunHistory::rowOf(std::uint64_t taskId) noexcept {
    const std::uint32_t found = rowOfId_.find(taskId);
    return found == TaskIndex::none ? nullptr : &rows_[found];
}

const RunHistory::Row& RunHistory::rowAt(int row) const {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("RunHistory: no such row");
    return rows_[static_cast<std::size_t>(row)];
}

TaskState RunHistory::stateAt(int row, std::uint64_t tick) const {
    const std::vector<std::uint64_t>& runs = rowAt(row).runs;
    if (tick < firstTick_)
        return TaskState::Absent;
    // With runs from 1 and 4, tick 3 steps back to the run from 1 and tick 4 to the one from 4.
    const auto after = std::upper_bound(runs.begin(), runs.end(), packRun(tick, TaskState{0xFF}));
    return after == runs.begin() ? TaskState::Absent : stateOf(*std::prev(after));
}

std::vector<StateRun> RunHistory::runsBetween(int row, std::uint64_t first,
                                              std::uint64_t last) const {
    const std::vector<std::uint64_t>& runs = rowAt(row).runs;
    first = std::max(first, firstTick_);
    last = std::min(last, lastTick_);
    std::vector<StateRun> found;
    if (first > last)
        return found;
    // The run that holds `first` may have begun earlier, hence the step back.
    auto run = std::upper_bound(runs.begin(), runs.end(), packRun(first, TaskState{0xFF}));
    if (run != runs.begin())
        --run;
    for (; run != runs.end() && startOf(*run) <= last; ++run) {
        const auto next = std::next(run);
        // A run ends one tick before the next begins, and the newest reaches to `last`. Runs from
        // 1 and 4 asked for [2, 6], with lastTick_ at 6 or more, give [2, 3] and [4, 6].
        const std::uint64_t end = next == runs.end() ? last : std::min(last, startOf(*next) - 1);
        const std::uint64_t start = std::max(first, startOf(*run));
        if (start <= end)
            found.push_back({start, end, stateOf(*run)});
    }
    return found;
}

std::vector<TaskMark> RunHistory::marksBetween(int row, std::uint64_t first,
                                               std::uint64_t last) const {
    const std::vector<std::uint64_t>& marks = rowAt(row).marks;
    std::vector<TaskMark> found;
    for (auto mark = std::lower_bound(marks.begin(), marks.end(), first << 8);
         mark != marks.end() && (*mark >> 8) <= last; ++mark)
        found.push_back(unpackMark(*mark));
    return found;
}

std::uint64_t RunHistory::keptTicks() const noexcept {
    // Before a tick has ended lastTick_ can be below firstTick_, and the unsigned difference would
    // wrap.
    return lastTick_ >= firstTick_ ? lastTick_ - firstTick_ + 1 : 0;
}

std::size_t RunHistory::memoryBytes() const noexcept {
    std::size_t bytes = sizeof(*this) + rows_.capacity() * sizeof(Row) + rowOfId_.memoryBytes();
    for (const Row& row : rows_) {
        bytes += (row.runs.capacity() + row.marks.capacity()) * sizeof(std::uint64_t);
        bytes += nameBytes(row.name);
        // Both names start as copies of one TaskName and count once until they differ.
        if (row.text != row.name)
            bytes += nameBytes(row.text);
    }
    return bytes;
}
