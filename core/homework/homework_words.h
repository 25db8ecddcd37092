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

inline constexpr std::string_view badTaskCount = "--tasks: число задач от 1 до ";
inline constexpr std::string_view badActions = "--actions: действий от 1 до ";
inline constexpr std::string_view badPriorities = "--priorities: приоритеты от 0 до ";
inline constexpr std::string_view badArrivals = "--arrivals: время поступления от 0 до ";
inline constexpr std::string_view badInterrupts = "--interrupts: прерываний от 0 до ";
inline constexpr std::string_view rangeOrder = ", и меньшее не больше большего";
inline constexpr std::string_view badSeed = "Зерно: целое число от 0 до 18446744073709551615";
inline constexpr std::string_view interruptsBeyondTicks =
    "--interrupts: прерываний больше, чем тактов с действием, самое большее ";

// As the journal writes them, to read the program's own output back.
inline constexpr std::string_view tickWord = "Такт ";
inline constexpr std::string_view beforeTickWord = "Перед тактом ";
inline constexpr std::string_view runsPrefix = "выполняется «";
inline constexpr std::string_view unblockedPrefix = "разблокирована «";

inline constexpr std::string_view lineWord = "строка ";
inline constexpr std::string_view tickTwice = "ответ на такт дан дважды: ";
inline constexpr std::string_view unreadableLine =
    "не понять строку: нужно «такт задача», например «3 A» или «3 —», или показатель";
inline constexpr std::string_view noTicks =
    "в ответе нет ни одного такта: нужны строки «такт задача», например «3 A» или «3 —»";

// The verdicts of a checked answer.
inline constexpr std::string_view ticksWord = "Такты ";
inline constexpr std::string_view noTask = "—";
inline constexpr std::string_view notAnswered = "нет ответа";
inline constexpr std::string_view answerIs = "в ответе ";
inline constexpr std::string_view rightIs = "верно ";
inline constexpr std::string_view pastTheEnd = "а выполнение кончилось на такте ";
inline constexpr std::string_view rightTicks = "Верно тактов: ";
inline constexpr std::string_view rightFigures = "Верно показателей: ";
inline constexpr std::string_view outOf = " из ";
inline constexpr std::string_view allRight = "Всё верно.";
inline constexpr std::string_view someWrong = "Есть ошибки.";

// The problem as handed out.
inline constexpr std::string_view problemTitle = "Упражнение: ";
inline constexpr std::string_view policyLine = "Политика: ";
inline constexpr std::string_view tickModelLine = "Счёт тактов: ";
inline constexpr std::string_view durationLine = "Длительность действия, мс: ";
inline constexpr std::string_view programTicks = "такт снятия после последнего действия задачи";
inline constexpr std::string_view textbookTicks = "без такта снятия, время от 0";
inline constexpr std::string_view tasksHeading = "Задачи";
inline constexpr std::string_view eventsHeading = "События (перед тактом)";
inline constexpr std::string_view taskColumn = "Задача";
inline constexpr std::string_view arrivalColumn = "Поступление";
inline constexpr std::string_view actionsColumn = "Действий";
inline constexpr std::string_view priorityColumn = "Приоритет";
inline constexpr std::string_view blockedColumn = "Заблокирована";
inline constexpr std::string_view tickColumn = "Такт";
inline constexpr std::string_view eventColumn = "Событие";
inline constexpr std::string_view yes = "да";
inline constexpr std::string_view no = "нет";
inline constexpr std::string_view eventAdd = "добавить ";
inline constexpr std::string_view eventInterrupt = "прервать выполняемую задачу";
inline constexpr std::string_view eventRemove = "снять ";
inline constexpr std::string_view eventUnblock = "разблокировать ";
inline constexpr std::string_view eventEdit = "изменить ";
inline constexpr std::string_view eventStop = "остановить моделирование";
inline constexpr std::string_view actionsWord = "действий ";
inline constexpr std::string_view priorityWord = "приоритет ";
inline constexpr std::string_view nameWord = "имя ";
inline constexpr std::string_view blockedWord = "заблокирована";
inline constexpr std::string_view toFind =
    "Найдите: какая задача выполняет действие на каждом такте (или «—», если ни одна), и "
    "показатели выполнения: среднее ожидание, средний оборот, средний отклик.";
inline constexpr std::string_view answerForm =
    "Ответ: строка на такт, «такт задача», например «1 A» или «4 —»; проверка: "
    "task-scheduler --check ФАЙЛ ОТВЕТ";
inline constexpr std::string_view csvProblemHeader = "раздел,1,2,3,4,5";
inline constexpr std::string_view csvExercise = "упражнение";
inline constexpr std::string_view csvPolicy = "политика";
inline constexpr std::string_view csvTickModel = "счёт тактов";
inline constexpr std::string_view csvTask = "задача";
inline constexpr std::string_view csvEvent = "событие";
inline constexpr std::string_view csvToFind = "найти";

} // namespace homework_words
