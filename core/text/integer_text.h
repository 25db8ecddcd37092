// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the text of a bounded integer field.

#include <cstdint>
#include <optional>
#include <string_view>

// A signed 32-bit integer written in decimal with an optional sign after leading spaces,
// or in hexadecimal after "$", "x" or "0x" with up to eight digits, read as a 32-bit
// two's-complement value (a sign before it negates that value, wrapping). Nothing may
// follow the digits. Anything else, the empty text and overflow included, gives nothing.
std::optional<std::int32_t> parseIntegerText(std::string_view text);
