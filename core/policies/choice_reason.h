// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a policy chose the task it did, in the policy's own terms and with the values it
// compared at that tick, so that a journal can say it truthfully.
//
// Each kind of reason is a small struct of its own values, kept beside the policy that gives
// it, with its words (`text`) and whether taking over for it preempts the running task
// (`preempts`). A ChoiceReason holds any one of them, so that a new policy brings its reasons
// without a list of every kind here. The reasons more than one policy gives are below.
//
// A reason that compares with "the other" is given only when the chosen task takes over from
// a running task that could have gone on; the scheduler names that task in its event.

#include "core/model/task.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

// The names a reason's words may need, quoted already («A»).
struct ReasonNames {
    // The task the chosen one took over from; empty when it took over from none.
    std::string_view tookOverFrom;
    // The blocked task a BlockedHigher names.
    std::string_view blocked;

    bool tookOver() const noexcept { return !tookOverFrom.empty(); }
};

// What a kind of reason must give.
template <class Why>
concept ReasonKind = std::is_trivially_copyable_v<Why> && requires(const Why& why) {
    { why.text(ReasonNames{}) } -> std::convertible_to<std::string>;
    { Why::preempts } -> std::convertible_to<bool>;
};

class ChoiceReason {
public:
    ChoiceReason() noexcept;
    template <ReasonKind Why> ChoiceReason(const Why& why) noexcept : kind_(&kindOf<Why>) {
        static_assert(sizeof(Why) <= sizeof(bytes_) && alignof(Why) <= alignof(std::uint64_t),
                      "a reason keeps a few values only");
        ::new (static_cast<void*>(bytes_)) Why(why);
    }

    template <ReasonKind Why> bool holds() const noexcept { return kind_ == &kindOf<Why>; }
    template <ReasonKind Why> const Why* get_if() const noexcept {
        return holds<Why>() ? std::launder(reinterpret_cast<const Why*>(bytes_)) : nullptr;
    }
    template <ReasonKind Why> Why* get_if() noexcept {
        return holds<Why>() ? std::launder(reinterpret_cast<Why*>(bytes_)) : nullptr;
    }

    // The words that end the journal's line: «выбрана (приоритет 4)», ...
    std::string text(const ReasonNames& names) const { return kind_->text(bytes_, names); }
    // Taking over for this reason preempts the running task: not so for the end of a
    // quantum, which is the running task's turn running out, nor for a share of the processor
    // passing on, where no task is ranked above another.
    bool preempts() const noexcept { return kind_->preempts; }
    // The level of the queue the chosen task runs on, from 1 at the top, for a policy of
    // levels (a reason with a `level`); 0 for the others.
    std::uint32_t level() const noexcept { return kind_->level(bytes_); }

private:
    struct Kind {
        std::string (*text)(const void* why, const ReasonNames& names);
        bool preempts;
        std::uint32_t (*level)(const void* why) noexcept;
    };
    template <class Why>
    static constexpr Kind kindOf{[](const void* why, const ReasonNames& names) -> std::string {
                                     return std::launder(static_cast<const Why*>(why))->text(names);
                                 },
                                 Why::preempts,
                                 [](const void* why) noexcept -> std::uint32_t {
                                     if constexpr (requires(const Why& reason) { reason.level; })
                                         return static_cast<std::uint32_t>(
                                             std::launder(static_cast<const Why*>(why))->level);
                                     else
                                         return 0;
                                 }};

    const Kind* kind_;
    alignas(std::uint64_t) unsigned char bytes_[32];
};

inline bool preempts(const ChoiceReason& reason) noexcept {
    return reason.preempts();
}

namespace reason {

// Every listed task was blocked: the one the policy would choose was unblocked.
struct Fallback {
    static constexpr bool preempts = true;
    std::string text(const ReasonNames& names) const;
};

// The unblocked task first in the queue: the first to arrive, or under round robin the first
// to become ready.
struct FirstCome {
    static constexpr bool preempts = true;
    std::string text(const ReasonNames& names) const;
};

// The unblocked task of highest priority, nearest the top on a tie.
struct HighestPriority {
    static constexpr bool preempts = true;
    std::int16_t priority = 0;
    std::string text(const ReasonNames& names) const;
};

// Takes over: its priority is strictly above the running task's.
struct HigherPriority {
    static constexpr bool preempts = true;
    std::int16_t own = 0;
    std::int16_t other = 0;
    std::string text(const ReasonNames& names) const;
};

// A blocked task of higher priority than the running one made the tick choose again, and
// the unblocked task of highest priority nearest the top was chosen: the running task once
// more, or one of equal priority above it in the list, which takes over. A task away on I/O
// counts as blocked here, and the reason says which of the two it was.
struct BlockedHigher {
    static constexpr bool preempts = true;
    std::int16_t priority = 0;
    const TTask* blocked = nullptr;
    std::int16_t blockedPriority = 0;
    bool awayOnIo = false;
    std::string text(const ReasonNames& names) const;
};

// The unblocked task with the fewest actions left, nearest the top on a tie.
struct FewestActions {
    static constexpr bool preempts = true;
    std::int32_t actions = 0;
    std::string text(const ReasonNames& names) const;
};

} // namespace reason

inline ChoiceReason::ChoiceReason() noexcept : ChoiceReason(reason::Fallback{}) {}
