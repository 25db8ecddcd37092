// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the status column says of a task.

#include <cstdint>
#include <string_view>

enum class TaskStatus : std::uint8_t { None, Running, Waiting, Ready };

// The word shown for a status; empty for None.
std::string_view statusText(TaskStatus status) noexcept;
