// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the status column says of a task; its words are the catalogue's (words.h).

#include <cstdint>

enum class TaskStatus : std::uint8_t { None, Running, Waiting, Ready };
