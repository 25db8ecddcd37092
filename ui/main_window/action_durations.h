// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The durations of an action that the journal's slower and faster buttons step through, so
// that the speed changes in one click instead of typing the intermediate values.

#include <array>
#include <optional>

inline constexpr std::array<int, 8> actionDurationSteps{2000, 1000, 500, 200, 100, 50, 20, 10};

// The next step shorter than `milliseconds`, none below the shortest.
std::optional<int> fasterDuration(int milliseconds) noexcept;
// The next step longer than `milliseconds`, none above the longest.
std::optional<int> slowerDuration(int milliseconds) noexcept;
