// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/textbook_figures.h"

#include <type_traits>

// Keeps a second set of figures on a time scale where a tick's start is its number minus 1. It
// reads the scheduler events directly, without the state follower, and gets waiting as what
// remains of the turnaround. Tasks and their progress lie in two vectors of equal length and
// order, so an entry in one is found by its position in the other. Averages are worked out on
// demand by going through the tasks.
std::optional<std::uint64_t> TextbookTask::turnaround() const {
    if (!completion)
        return std::nullopt;
    return *completion - arrival;
}

std::optional<std::uint64_t> TextbookTask::response() const {
    if (!firstRun)
        return std::nullopt;
    return *firstRun - arrival;
}

// Arrival 0, completion 10, 4 actions and 3 ticks of I/O leave 3 of waiting. The values are
// unsigned, so actions and I/O must fit within the turnaround.
std::optional<std::uint64_t> TextbookTask::waiting() const {
    if (!completion)
        return std::nullopt;
    return *completion - arrival - actions - io;
}

void TextbookFigures::ioEnded(TextbookTask& task, std::uint64_t at) {
    // The position comes from the address, so the task passed in must be the element of tasks_
    // itself, not a copy.
    Progress& progress = progress_[static_cast<std::size_t>(&task - tasks_.data())];
    // An I/O started in tick 5 counts from time 5. If the task is removed in that same tick, the
    // end passed is 4, and nothing is added.
    if (progress.ioFrom && at > *progress.ioFrom)
        task.io += at - *progress.ioFrom;
    // With the start forgotten, a second end for the same I/O adds nothing.
    progress.ioFrom.reset();
}

TextbookTask* TextbookFigures::taskOf(std::uint64_t taskId) noexcept {
    // Growing the index fills gaps with 0, which therefore means no task; real entries start at 1.
    if (taskId >= indexOfId_.size() || indexOfId_[taskId] == 0)
        return nullptr;
    return &tasks_[indexOfId_[taskId] - 1];
}

void TextbookFigures::schedulerEvent(const SchedulerEvent& event) {
    const std::uint64_t tick = event.tick;
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, event::TaskAdded>) {
                const std::uint64_t id = detail.task->id;
                if (taskOf(id))
                    return;
                if (id >= indexOfId_.size())
                    indexOfId_.resize(id + 1);
                // A task added with tick 1 arrives at time 0.
                tasks_.push_back(
                    {id, std::string(*detail.task->name), tick - 1, {}, {}, 0, 0, false});
                progress_.emplace_back();
                // Taken after the append, the size is already one past the new index.
                indexOfId_[id] = static_cast<std::uint32_t>(tasks_.size());
                hasIo_ = hasIo_ || detail.task->io.every > 0 || detail.task->inIo();
                // A task added while away has no action to start its I/O, so the time away runs
                // from its arrival.
                if (detail.task->inIo())
                    progress_.back().ioFrom = tick - 1;
            } else if constexpr (std::is_same_v<Detail, event::TaskEdited>) {
                if (TextbookTask* task = taskOf(detail.task->id)) {
                    task->name = *detail.after.name;
                    // Unblocked in the editor: an I/O under way ends.
                    if (!detail.after.blocked)
                        ioEnded(*task, tick - 1);
                }
            } else if constexpr (std::is_same_v<Detail, event::ActionDone>) {
                const std::uint64_t id = detail.task->id;
                if (TextbookTask* task = taskOf(id)) {
                    ++task->actions;
                    if (!task->firstRun)
                        task->firstRun = tick - 1;
                    Progress& progress = progress_[static_cast<std::size_t>(task - tasks_.data())];
                    progress.lastAction = tick;
                    // Away from the end of this tick: started in tick 5 and unblocked with tick 9,
                    // the I/O is 8 − 5 = 3, covering ticks 6 to 8.
                    if (detail.startedIo)
                        progress.ioFrom = tick;
                }
                if (lastActionTaskId_ != 0 && lastActionTaskId_ != id)
                    ++contextSwitches_;
                lastActionTaskId_ = id;
                lastTick_ = tick;
            } else if constexpr (std::is_same_v<Detail, event::TaskUnblocked>) {
                // An interrupted task has no I/O start, so for it this changes nothing.
                if (TextbookTask* task = taskOf(detail.task->id))
                    ioEnded(*task, tick - 1);
            } else if constexpr (std::is_same_v<Detail, event::TaskRemoved>) {
                TextbookTask* task = taskOf(detail.task->id);
                // A repeated removal must not move a completion already set.
                if (!task || task->completion)
                    return;
                // A task removed while away still gets its I/O up to this point, which keeps that
                // time out of its waiting.
                ioEnded(*task, tick - 1);
                const Progress& progress =
                    progress_[static_cast<std::size_t>(task - tasks_.data())];
                // With its last action in tick 6, a task completes at 6 whether it leaves in tick
                // 6 or at tick 7. If it leaves only at tick 12, it completes at 11.
                task->completion = progress.lastAction == tick ? tick : tick - 1;
                task->finished = detail.reason == RemovalReason::Finished ||
                                 detail.reason == RemovalReason::NoActions;
            }
        },
        event.detail);
}

namespace {

template <class Figure> Ratio averageOver(const std::vector<TextbookTask>& tasks, Figure figure) {
    std::uint64_t sum = 0;
    std::uint64_t count = 0;
    for (const TextbookTask& task : tasks) {
        if (!task.finished)
            continue;
        // A finished task without a value is left out of the divisor too, so it does not pull the
        // average down.
        if (const std::optional<std::uint64_t> value = figure(task)) {
            sum += *value;
            ++count;
        }
    }
    return {sum, count};
}

} // namespace

// Finished is set together with completion, so each finished task has a waiting time and counts
// here.
Ratio TextbookFigures::averageWaiting() const {
    return averageOver(tasks_, [](const TextbookTask& task) { return task.waiting(); });
}

Ratio TextbookFigures::averageTurnaround() const {
    return averageOver(tasks_, [](const TextbookTask& task) { return task.turnaround(); });
}

// The divisor can be smaller than for the other two averages, as a task may finish without a first
// run.
Ratio TextbookFigures::averageResponse() const {
    return averageOver(tasks_, [](const TextbookTask& task) { return task.response(); });
}
