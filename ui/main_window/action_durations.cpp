// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/action_durations.h"

// Finds the nearest step on either side of a duration, which need not be a step itself: 300 gives
// 200 or 500.
std::optional<int> fasterDuration(int milliseconds) noexcept {
    for (const int step : actionDurationSteps) {
        if (step < milliseconds)
            return step;
    }
    return std::nullopt;
}

std::optional<int> slowerDuration(int milliseconds) noexcept {
    // Walked from the shortest step up, so the first longer one is the nearest.
    for (auto step = actionDurationSteps.rbegin(); step != actionDurationSteps.rend(); ++step) {
        if (*step > milliseconds)
            return *step;
    }
    return std::nullopt;
}
