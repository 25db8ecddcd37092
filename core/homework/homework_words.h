// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of generated exercises, problems and checked answers, kept together.

#include <string_view>

namespace homework_words {

inline constexpr std::string_view generatedTitle = "Случайное упражнение, зерно ";
inline constexpr std::string_view generatedDescription =
    "Какая задача выполняется на каждом такте? Посчитайте и статистику.";
inline constexpr std::string_view madeBy = "Сделано командой (та же команда даёт тот же файл):";
inline constexpr std::string_view answerKey = "Ответ: task-scheduler --run ЭТОТ_ФАЙЛ";
inline constexpr std::string_view arrivalsAsEvents =
    "Задача, которая поступает в момент t (время от 0), добавляется событием перед тактом t + 1.";

inline constexpr std::string_view badTaskCount = "--tasks: число задач от 1 до ";
inline constexpr std::string_view badActions = "--actions: действий от 1 до ";
inline constexpr std::string_view badPriorities = "--priorities: приоритеты от 0 до ";
inline constexpr std::string_view badArrivals = "--arrivals: время поступления от 0 до ";
inline constexpr std::string_view badInterrupts = "--interrupts: прерываний от 0 до ";
inline constexpr std::string_view rangeOrder = ", и меньшее не больше большего";
inline constexpr std::string_view badSeed = "Зерно: целое число от 0 до 18446744073709551615";
inline constexpr std::string_view interruptsBeyondTicks =
    "--interrupts: прерываний больше, чем тактов с действием, самое большее ";

} // namespace homework_words
