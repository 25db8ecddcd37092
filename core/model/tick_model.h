// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a tick spends time, for every policy alike.
//
// Program: the program's own. A finished task leaves the list at the tick after its last
// action (its removal tick), which does no action; a task chosen with no actions or with
// priority 0 leaves at the tick that chose it, which does no action either; and a turn the
// user ended (the running task interrupted or removed) costs a tick without an action.
//
// Textbook: as operating-systems textbooks count. No tick goes on anything but an action
// while a task can run: a finished task leaves in the tick of its last action, after that
// tick's ActionDone; a task chosen with nothing to do leaves at once and the same tick
// chooses again; a turn the user ended ends at the start of the next tick, which chooses.

#include <cstdint>
#include <optional>
#include <string_view>

enum class TickModel : std::uint8_t { Program, Textbook };

// Why the current task can do no action at a tick, in the order the tick asks: a task that
// is blocked stays listed whatever else holds, and priority 0 is told before no actions.
enum class TurnEnd : std::uint8_t {
    // It can act.
    None,
    // No task was chosen, or only the placeholder (nothing could be).
    NoTask,
    // It left the list (removed by the user).
    NotListed,
    Blocked,
    ZeroPriority,
    NoActions,
};

// "program" or "textbook".
std::optional<TickModel> tickModelNamed(std::string_view name) noexcept;
const char* tickModelName(TickModel model) noexcept;
