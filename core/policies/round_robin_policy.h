// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Round robin with a quantum of q ticks: the ready tasks take turns in the order they became
// ready, each for at most q ticks in a row. A task becomes ready when it arrives, when its
// quantum runs out while another task is ready (it then goes behind the tasks that arrived
// in the same tick), and when it is unblocked. With no other task ready, the running task
// goes on for another quantum without a new choice.
//
// What changed since the last choice is taken in at the next one, as if the list were read
// then: a task that arrives or is unblocked between two choices is ready from the second.

#include "core/policies/candidate_order.h"
#include "core/policies/policy_parameters.h"
#include "core/policies/scheduling_policy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reason {

// The running task used up its quantum while this one was ready: it takes its turn. Not a
// preemption: no task is ranked above another.
struct QuantumUsedUp {
    static constexpr bool preempts = false;
    std::uint64_t quantum = 0;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

class RoundRobinPolicy final : public SchedulingPolicy {
public:
    explicit RoundRobinPolicy(std::uint64_t quantum);

    // "rr:Q", Q of 1..maxPolicyParameter.
    static std::optional<std::uint64_t> parse(ParameterText text) { return countParameter(text); }
    static std::string title(std::uint64_t quantum);

    std::uint64_t quantum() const noexcept { return quantum_; }

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

private:
    struct Place {
        // Twice the tick it became ready, one more when it went back at the end of its
        // quantum; 0 for a task not taken in yet.
        std::uint64_t key = 0;
        // As of the last choice, and now.
        bool seenBlocked = false;
        bool blocked = false;
        bool listed = false;
        bool pending = false;
    };

    Place& placeOf(std::uint64_t taskId);
    void changed(std::uint64_t taskId);
    void takeInChanges(std::uint64_t tick);

    std::uint64_t quantum_;
    std::uint64_t quantumStart_ = 0;
    bool quantumUsedUp_ = false;
    // By task id: the scheduler numbers its tasks from 1.
    std::vector<Place> places_;
    std::vector<std::uint64_t> pending_;
    // The queue as of the last choice.
    CandidateOrder<std::uint64_t> queue_;
    // Listed and not blocked, now.
    std::uint64_t readyNow_ = 0;
};
