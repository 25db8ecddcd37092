// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Round robin with a quantum of q ticks: the ready tasks take turns in the order they became
// ready, each for at most q ticks in a row. A task becomes ready when it arrives, when its
// quantum runs out while another task is ready (it then goes behind the tasks that arrived
// in the same tick), and when it is unblocked. With no other task ready, the running task
// goes on for another quantum without a new choice.

#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <vector>

class RoundRobinPolicy final : public SchedulingPolicy {
public:
    explicit RoundRobinPolicy(std::uint64_t quantum);

    std::uint64_t quantum() const noexcept { return quantum_; }

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;

private:
    // A task's place in the queue: twice the tick it became ready, one more when it went back
    // at the end of its quantum; 0 for a task not seen yet.
    struct Place {
        std::uint64_t key = 0;
        bool blocked = false;
    };

    Place& placeOf(std::uint64_t taskId);

    std::uint64_t quantum_;
    std::uint64_t quantumStart_ = 0;
    bool quantumUsedUp_ = false;
    // By task id: the scheduler numbers its tasks from 1.
    std::vector<Place> places_;
};
