// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a run as textbooks count them, for comparing with their worked examples:
// time in ticks from 0, tick n covering the time from n − 1 to n.
//
// - Arrival: the start of the first tick that sees the task (its TaskAdded's tick − 1).
// - First run: the start of the tick of its first action.
// - Completion: the end of the tick of its last action when it left in that tick (the
//   textbook tick model), otherwise the start of the tick it left at.
// - I/O: the time it was away on I/O, from the end of the tick whose action started one to
//   the start of the tick it was ready again at (or left, or was unblocked before).
// - Turnaround = completion − arrival; response = first run − arrival; waiting = turnaround
//   − actions − I/O, so that ticks spent blocked or on leaving count as waiting.
// - Averages over the finished tasks (those that left with no actions left); the response
//   over those of them that ran. Tasks removed for priority 0 or by the user are not counted.
// - Context switches: action ticks whose task is not the task of the action tick before.

#include "core/figures/ratio.h"
#include "core/model/scheduler_event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TextbookTask {
    std::uint64_t taskId = 0;
    std::string name;
    std::uint64_t arrival = 0;
    std::optional<std::uint64_t> firstRun;
    std::optional<std::uint64_t> completion;
    std::uint64_t actions = 0;
    std::uint64_t io = 0;
    bool finished = false;

    std::optional<std::uint64_t> turnaround() const;
    std::optional<std::uint64_t> response() const;
    std::optional<std::uint64_t> waiting() const;
};

class TextbookFigures final : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent& event) override;

    // One per task ever added, in the order of adding.
    const std::vector<TextbookTask>& tasks() const noexcept { return tasks_; }
    Ratio averageWaiting() const;
    Ratio averageTurnaround() const;
    Ratio averageResponse() const;
    std::uint64_t contextSwitches() const noexcept { return contextSwitches_; }
    // The end of the last tick that did an action: the length of the run. A tick that found
    // nothing to do after it does not count.
    std::uint64_t lastTick() const noexcept { return lastTick_; }
    // Some task of the run does I/O: only then do the figures show I/O.
    bool hasIo() const noexcept { return hasIo_; }

private:
    struct Progress {
        std::uint64_t lastAction = 0;
        // While away on I/O: the time it went (the end of the tick of its action).
        std::optional<std::uint64_t> ioFrom;
    };

    // The I/O it is away on, if any, ends at time `at`.
    void ioEnded(TextbookTask& task, std::uint64_t at);

    TextbookTask* taskOf(std::uint64_t taskId) noexcept;

    std::vector<TextbookTask> tasks_;
    std::vector<Progress> progress_;
    // By task id, one past its index; ids count from 1 in the order of adding.
    std::vector<std::uint32_t> indexOfId_;
    std::uint64_t contextSwitches_ = 0;
    std::uint64_t lastActionTaskId_ = 0;
    std::uint64_t lastTick_ = 0;
    bool hasIo_ = false;
};
