// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Why a run ended.
enum class RunEnd : std::uint8_t {
    // No task was left and no event to come.
    Done,
    // A stop event of the exercise.
    Stopped,
    // The tick limit asked for.
    TickLimit,
};
