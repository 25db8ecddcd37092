// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a policy chose the task it did, in the policy's own terms and with the values it
// compared at that tick, so that a journal can say it truthfully.
//
// A reason that compares with "the other" is given only when the chosen task takes over from
// a running task that could have gone on; the scheduler names that task in its event.

#include "core/model/task.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace reason {

// The unblocked task of highest priority, nearest the top on a tie.
struct HighestPriority {
    std::int16_t priority = 0;
};

// Takes over: its priority is strictly above the running task's.
struct HigherPriority {
    std::int16_t own = 0;
    std::int16_t other = 0;
};

// A blocked task of higher priority than the running one made the tick choose again, and
// the unblocked task of highest priority nearest the top was chosen: the running task once
// more, or one of equal priority above it in the list, which takes over.
struct BlockedHigher {
    std::int16_t priority = 0;
    const TTask* blocked = nullptr;
    std::int16_t blockedPriority = 0;
};

// Every listed task was blocked: the one the policy would choose was unblocked.
struct Fallback {};

// The unblocked task first in the queue: the first to arrive, or under round robin the first
// to become ready.
struct FirstCome {};

// The unblocked task with the fewest actions left, nearest the top on a tie.
struct FewestActions {
    std::int32_t actions = 0;
};

// Takes over: strictly fewer actions left than the running task.
struct FewerActionsLeft {
    std::int32_t own = 0;
    std::int32_t other = 0;
};

// The running task used up its quantum while this one was ready: it takes its turn. Not a
// preemption: no task is ranked above another.
struct QuantumUsedUp {
    std::uint64_t quantum = 0;
};

// The highest priority with the gain of waiting; when it takes over, strictly above the
// running task's own.
struct AgedPriority {
    std::int16_t base = 0;
    std::int64_t gain = 0;
    std::optional<std::int64_t> other;
};

// The ready task of lowest pass, nearest the top on a tie; its pass then grows by its stride.
// When it takes over, `other` is the running task's pass.
struct LowestPass {
    std::uint64_t pass = 0;
    std::uint64_t stride = 0;
    std::optional<std::uint64_t> other;
};

// It holds the ticket drawn, numbered from 1 of all the ready tasks' tickets. A total of 0:
// no ready task held a ticket, and the first ready one was taken.
struct LotteryDraw {
    std::uint64_t ticket = 0;
    std::uint64_t total = 0;
    std::uint64_t tickets = 0;
};

} // namespace reason

using ChoiceReason =
    std::variant<reason::HighestPriority, reason::HigherPriority, reason::BlockedHigher,
                 reason::Fallback, reason::FirstCome, reason::FewestActions,
                 reason::FewerActionsLeft, reason::QuantumUsedUp, reason::AgedPriority,
                 reason::LowestPass, reason::LotteryDraw>;

// Taking over for this reason preempts the running task: every reason but the end of a
// quantum, which is the running task's turn running out, and a share of the processor
// passing on by the pass or by the draw, where no task is ranked above another.
inline bool preempts(const ChoiceReason& reason) noexcept {
    return !std::holds_alternative<reason::QuantumUsedUp>(reason) &&
           !std::holds_alternative<reason::LowestPass>(reason) &&
           !std::holds_alternative<reason::LotteryDraw>(reason);
}
