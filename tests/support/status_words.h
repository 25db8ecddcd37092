// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the status table as the user reads them, written out here once so that the
// tests check the program's words instead of repeating its code.

#include <array>
#include <string>

inline const std::string running = "Выполняется";
inline const std::string waiting = "Ожидает";
inline const std::string ready = "Готов";

using Row = std::array<std::string, 4>;
inline const Row header{"Имя", "Приоритет", "Статус", "Время"};
