// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/homework_words.h"

#include "core/text/catalogue.h"

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace homework_words {

// Supplies the wording for generated exercises, for printed problems and for the checking of
// answers. Each function is a single catalogue lookup under the "Homework" context and keeps
// nothing between calls. Many of the texts are fragments: a trailing space or a leading comma
// marks where the caller joins on a number, a name or another fragment, so those edge characters
// belong to the contract and a translation must keep them. The tick labels at the end are
// different, since they take their numbers through placeholders. The context is written twice in
// each function, once for the lookup and once for lupdate, and the two must agree.
std::string generatedHeading() {
    return text::say("Homework",
                     QT_TRANSLATE_NOOP("Homework", "Упражнение для «Планировщика заданий»."));
}

// Ends in a space so that the seed can follow directly; with seed 42 the joined title reads
// "Случайное упражнение, зерно 42".
std::string generatedTitle() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Случайное упражнение, зерно "));
}

std::string generatedDescription() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP("Homework",
                          "Какая задача выполняется на каждом такте? Посчитайте и статистику."));
}

// Ends in a colon without a space, unlike the fragments that expect a value on the same line.
std::string madeBy() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP("Homework", "Сделано командой (та же команда даёт тот же файл):"));
}

std::string answerKey() {
    return text::say("Homework",
                     QT_TRANSLATE_NOOP("Homework", "Ответ: task-scheduler --run ЭТОТ_ФАЙЛ"));
}

// The lower limit 1 is part of the text, while the upper limit is left for the caller to add after
// the space. A change of the lower limit in the option's check has to be made here and in the
// translations too.
std::string badTaskCount() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "--tasks: число задач от 1 до "));
}

std::string badActions() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "--actions: действий от 1 до "));
}

// The range starts at 0 here, as it does for arrivals and interrupts, whereas task and action
// counts start at 1.
std::string badPriorities() {
    return text::say("Homework",
                     QT_TRANSLATE_NOOP("Homework", "--priorities: приоритеты от 0 до "));
}

std::string badArrivals() {
    return text::say("Homework",
                     QT_TRANSLATE_NOOP("Homework", "--arrivals: время поступления от 0 до "));
}

std::string badInterrupts() {
    return text::say("Homework",
                     QT_TRANSLATE_NOOP("Homework", "--interrupts: прерываний от 0 до "));
}

// Starts with a comma because it continues a range message after its upper limit. Joined to
// badPriorities() and 9 it gives "--priorities: приоритеты от 0 до 9, и меньшее не больше
// большего".
std::string rangeOrder() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", ", и меньшее не больше большего"));
}

// A complete message with nothing to append. The number in it is 2^64 - 1, the largest
// std::uint64_t, so it has to change if the seed's type does.
std::string badSeed() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP("Homework", "Зерно: целое число от 0 до 18446744073709551615"));
}

// Separate from badInterrupts: that one states a fixed range, this one a limit set by the number
// of ticks with an action. The limit follows the final space.
std::string interruptsBeyondTicks() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP(
            "Homework", "--interrupts: прерываний больше, чем тактов с действием, самое большее "));
}

std::string lineWord() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "строка "));
}

std::string tickTwice() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "ответ на такт дан дважды: "));
}

// The samples show both kinds of tick line, one with a task and one with a dash for a tick on
// which no task acts. They repeat the form given in noTicks and answerForm, so a change of the
// answer format touches all three.
std::string unreadableLine() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP(
            "Homework",
            "не понять строку: нужно «такт задача», например «3 A» или «3 —», или показатель"));
}

// Concerns the answer as a whole rather than one line of it, so it needs no line number before it.
std::string noTicks() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP(
            "Homework",
            "в ответе нет ни одного такта: нужны строки «такт задача», например «3 A» или «3 —»"));
}

// Has no trailing space, because it stands in place of a value instead of introducing one as
// answerIs and rightIs do.
std::string notAnswered() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "нет ответа"));
}

std::string answerIs() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "в ответе "));
}

std::string rightIs() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "верно "));
}

// Begins in lower case with a conjunction, so it has to follow other words; the last tick of the
// run goes after its space.
std::string pastTheEnd() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "а выполнение кончилось на такте "));
}

std::string rightTicks() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Верно тактов: "));
}

std::string rightFigures() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Верно показателей: "));
}

// Carries a space on both sides, as it sits between two numbers. rightTicks(), 3, outOf() and 5
// join into "Верно тактов: 3 из 5", and rightFigures() takes the same tail.
std::string outOf() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", " из "));
}

std::string allRight() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Всё верно."));
}

std::string someWrong() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Есть ошибки."));
}

std::string problemTitle() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Упражнение: "));
}

std::string policyLine() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Политика: "));
}

std::string tickModelLine() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Счёт тактов: "));
}

std::string durationLine() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Длительность действия, мс: "));
}

// Describes the count in which a task's last action is followed by a further tick that removes it.
// It is worded to stand after tickModelLine, hence the lower case.
std::string programTicks() {
    return text::say("Homework",
                     QT_TRANSLATE_NOOP("Homework", "такт снятия после последнего действия задачи"));
}

// The counterpart of programTicks: no removal tick, and time starting at 0. The same tasks
// therefore get different tick numbers under the two counts.
std::string textbookTicks() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "без такта снятия, время от 0"));
}

std::string tasksHeading() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Задачи"));
}

// The bracketed words fix the order for the reader: an event listed for tick 4 takes effect before
// tick 4 runs.
std::string eventsHeading() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "События (перед тактом)"));
}

std::string taskColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Задача"));
}

std::string arrivalColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Поступление"));
}

std::string actionsColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Действий"));
}

std::string priorityColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Приоритет"));
}

std::string blockedColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Заблокирована"));
}

std::string tickColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Такт"));
}

std::string eventColumn() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Событие"));
}

std::string yes() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "да"));
}

std::string no() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "нет"));
}

// Ends in a space for the task's name, as the removing, unblocking and editing events do.
std::string eventAdd() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "добавить "));
}

// Has no trailing space, because this event names no task: it applies to whichever one is running.
std::string eventInterrupt() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "прервать выполняемую задачу"));
}

std::string eventRemove() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "снять "));
}

std::string eventUnblock() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "разблокировать "));
}

std::string eventEdit() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "изменить "));
}

std::string eventStop() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "остановить моделирование"));
}

// Written in lower case with a trailing space for use inside an event's description. The heading
// in actionsColumn is a separate catalogue entry, so both need translating.
std::string actionsWord() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "действий "));
}

std::string priorityWord() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "приоритет "));
}

std::string nameWord() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "имя "));
}

// A flag rather than a label, so no value follows and there is no trailing space.
std::string blockedWord() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "заблокирована"));
}

// Names the three averages asked for and the dash for an idle tick. The dash must stay the same
// character as in answerForm, or a student would be told two different signs.
std::string toFind() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP(
            "Homework",
            "Найдите: какая задача выполняет действие на каждом такте (или «—», если ни одна), и "
            "показатели выполнения: среднее ожидание, средний оборот, средний отклик."));
}

// The sample is split across two literals that the compiler joins, and the space closing the first
// one is what separates the 4 from the dash.
std::string answerForm() {
    return text::say(
        "Homework",
        QT_TRANSLATE_NOOP("Homework", "Ответ: строка на такт, «такт задача», например «1 A» или «4 "
                                      "—»; проверка: task-scheduler --check ФАЙЛ ОТВЕТ"));
}

// The commas are part of the translatable text. A translation has to keep all five, or the header
// no longer has six columns.
std::string csvProblemHeader() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "раздел,1,2,3,4,5"));
}

// The csv words are lower-case tags without a colon or trailing space, so they can fill a cell on
// their own. They are separate entries from the printed labels such as problemTitle.
std::string csvExercise() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "упражнение"));
}

std::string csvPolicy() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "политика"));
}

std::string csvTickModel() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "счёт тактов"));
}

std::string csvTask() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "задача"));
}

std::string csvEvent() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "событие"));
}

std::string csvToFind() {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "найти"));
}

std::string tick(std::uint64_t tick) {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Такт %1"), {std::to_string(tick)});
}

// The numbers go in as given, with no check of their order or of equality: ticks(3, 5) gives
// "Такты 3–5" and ticks(4, 4) gives "Такты 4–4". A single tick is better served by tick.
std::string ticks(std::uint64_t first, std::uint64_t last) {
    return text::say("Homework", QT_TRANSLATE_NOOP("Homework", "Такты %1–%2"),
                     {std::to_string(first), std::to_string(last)});
}

} // namespace homework_words
