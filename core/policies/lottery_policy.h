// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lottery scheduling: a task holds as many tickets as its priority, and at every tick one
// ticket is drawn among those of the ready tasks, the tickets numbered down the list; its
// holder runs. Every tick is a choice, so that its reason names that tick's draw, the running
// task's winning again included. The draws come from the program's own generator, so that a seed
// gives the same run on every machine. A task of 0 tickets wins only when no ready task holds any;
// then the ready task nearest the top runs (and the scheduler removes it, as under every policy).
//
// The tickets are summed in a Fenwick tree by task id (ids grow down the list), so that a
// draw and a change cost O(log n).

#include "core/policies/policy_parameters.h"
#include "core/policies/scheduling_policy.h"
#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace reason {

// It holds the ticket drawn, numbered from 1 of all the ready tasks' tickets. A total of 0:
// no ready task held a ticket, and the first ready one was taken.
struct LotteryDraw {
    static constexpr bool preempts = false;
    std::uint64_t ticket = 0;
    std::uint64_t total = 0;
    std::uint64_t tickets = 0;
    // The running task drew its own ticket again and goes on.
    bool again = false;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

class LotteryPolicy final : public SchedulingPolicy {
public:
    explicit LotteryPolicy(std::uint64_t seed);

    // "lottery:SEED", any whole number below 2^64.
    static std::optional<std::uint64_t> parse(ParameterText text) { return seedParameter(text); }
    static std::string title(std::uint64_t seed);

    std::uint64_t seed() const noexcept { return seed_; }

    bool mustChooseAgain(const Candidates& candidates) override;
    Choice choose(const Candidates& candidates) override;
    void clear() override;
    void taskAdded(const TTask& task) override;
    void taskChanged(const TTask& task, const TaskKeys& before) override;
    void taskRemoved(const TTask& task) override;

private:
    struct Draw {
        std::uint64_t taskId = 0;
        reason::LotteryDraw why;
    };

    void place(std::uint64_t taskId, std::uint64_t tickets, bool blocked);
    void addTickets(std::uint64_t taskId, std::int64_t change);
    // The id whose tickets hold the one numbered `ticket` (from 0).
    std::uint64_t holderOf(std::uint64_t ticket) const noexcept;
    Draw draw();

    std::uint64_t seed_;
    SeededRandom random_;
    // The draw of the tick in progress, taken when it asked whether to choose again.
    std::optional<Draw> drawn_;
    // By task id: the tickets it holds in the tree (0 unless listed and ready).
    std::vector<std::uint64_t> held_;
    std::vector<std::uint64_t> tickets_;
    // Fenwick tree over ids, 1-based; its size a power of two.
    std::vector<std::uint64_t> tree_;
    std::uint64_t total_ = 0;
    std::set<std::uint64_t> ready_;
    std::set<std::uint64_t> blocked_;
};
