// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/journal_words.h"

#include "core/text/catalogue.h"

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words::journal {

namespace {

// Words the lines of the run's journal and the reasons for choosing a task, in two catalogue
// contexts: "Journal" through line and "Reasons" through reason. Sentences are built from the
// inside out: a caller quotes a name, makes a reason or an event text with it, and then wraps the
// result in an outer line such as the one with the tick number. The functions decide nothing about
// scheduling and do not check that the numbers bear out the sentence. Names are inserted as given,
// so quoting them through quotedName is left to the caller.
std::string line(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return text::say("Journal", source, arguments);
}

// The overload that hands the caller's string to the catalogue instead of returning a new one. The
// first argument selects it: a std::string picks this one, a source text the one above.
void line(std::string& out, const char* source,
          std::initializer_list<std::string_view> arguments = {}) {
    text::sayInto(out, "Journal", source, arguments);
}

// Looks texts up under "Reasons", so the macro at each call has to say "Reasons" as well. Moving a
// sentence between line and reason means changing both.
std::string reason(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return text::say("Reasons", source, arguments);
}

// For signed values such as priorities, which may be below 0. Unsigned ticks, passes and tickets
// go to std::to_string without passing through here, as a conversion to std::int64_t could turn a
// very large one negative.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

} // namespace

// Starts from an empty string and lets the two-argument overload do the work, so the form of the
// quotes is defined in one place.
std::string quotedName(std::string_view name) {
    std::string out;
    quotedName(out, name);
    return out;
}

// The quotation marks are part of the catalogue entry, so a translation can use its own. An empty
// name gives «»; callers that treat empty as "no task" must test for it first.
void quotedName(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "«%1»"), {name});
}

std::string tickLine(std::uint64_t tick, std::string_view what) {
    std::string out;
    tickLine(out, tick, what);
    return out;
}

// The outer wrapper for what happened on a tick; what is a text already made by another function
// here. With tick 3 and "прервана «A»" it gives "Такт 3: прервана «A»".
void tickLine(std::string& out, std::uint64_t tick, std::string_view what) {
    line(out, QT_TRANSLATE_NOOP("Journal", "Такт %1: %2"), {std::to_string(tick), what});
}

// For events that take effect ahead of the tick's own choice. Keeping it apart from tickLine lets
// a reader see that the change was in force when tick %1 ran.
void beforeTickLine(std::string& out, std::uint64_t tick, std::string_view what) {
    line(out, QT_TRANSLATE_NOOP("Journal", "Перед тактом %1: %2"), {std::to_string(tick), what});
}

// Adds the remark about the scenario to a finished event text, so it belongs inside the tick
// wrapper: mark the event first, then pass the result on as what.
void scripted(std::string& out, std::string_view text) {
    line(out, QT_TRANSLATE_NOOP("Journal", "%1 (по сценарию)"), {text});
}

void runOver(std::string& out) {
    line(out, QT_TRANSLATE_NOOP("Journal", "Конец: задач и событий сценария не осталось"));
}

// Used for a tick that needs no reason; chosen is the form that carries one.
void ran(std::string& out, std::string_view name, std::uint64_t actionsLeft) {
    line(out, QT_TRANSLATE_NOOP("Journal", "выполняется %1, осталось действий: %2"),
         {name, std::to_string(actionsLeft)});
}

// The reason is a finished text from the "Reasons" group. With «A» and chosenForPriority(5) the
// line reads "выполняется «A» — выбрана (приоритет 5)".
void chosen(std::string& out, std::string_view name, std::string_view why) {
    line(out, QT_TRANSLATE_NOOP("Journal", "выполняется %1 — %2"), {name, why});
}

void unblocked(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "все задачи заблокированы — разблокирована %1"), {name});
}

void finished(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "%1 завершена и снята"), {name});
}

// The priority arrives as text and is printed as it is, so nothing here insists on 0; the caller
// decides how it is worded.
void zeroPriority(std::string& out, std::string_view name, std::string_view priority) {
    line(out, QT_TRANSLATE_NOOP("Journal", "%1 снята: приоритет %2"), {name, priority});
}

// The reason is meant to come from priorityAtSelection or noActionsAtSelection, whose texts fit
// after the colon: «A» with no actions gives "«A» снята при выборе: действий нет". Inside this
// body the parameter unblocked hides the function of that name.
void removedAtSelection(std::string& out, std::string_view name, bool unblocked,
                        std::string_view why) {
    // When the task was first unblocked because all were blocked, both facts go into one sentence
    // instead of two journal lines. Returning the call is legal because both functions return
    // void.
    if (unblocked)
        return line(out,
                    QT_TRANSLATE_NOOP("Journal", "все задачи заблокированы — разблокирована %1, "
                                                 "снята при выборе: %2"),
                    {name, why});
    line(out, QT_TRANSLATE_NOOP("Journal", "%1 снята при выборе: %2"), {name, why});
}

std::string priorityAtSelection(std::string_view priority) {
    return line(QT_TRANSLATE_NOOP("Journal", "приоритет %1"), {priority});
}

std::string noActionsAtSelection() {
    return line(QT_TRANSLATE_NOOP("Journal", "действий нет"));
}

void emptyList(std::string& out) {
    line(out, QT_TRANSLATE_NOOP("Journal", "пусто — задач нет"));
}

// One of three idle forms that say what became of the task that had been running: interrupted,
// removed, or gone to input and output. They need its name, unlike emptyList and awaitingIo.
void idleInterrupted(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "без действия — %1 прервана"), {name});
}

void idleRemoved(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "без действия — выполнявшаяся %1 снята"), {name});
}

// The count is a number formatted here, while the priority comes as ready text. Passing them in
// the wrong order therefore fails to compile.
void added(std::string& out, std::string_view name, std::int64_t actions,
           std::string_view priority) {
    line(out, QT_TRANSLATE_NOOP("Journal", "добавлена %1 (действий %2, приоритет %3)"),
         {name, number(actions), priority});
}

void interrupted(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "прервана %1"), {name});
}

// An edit that changed nothing still gets a line, with its own wording, since an empty list would
// leave the other sentence ending at the colon.
void edited(std::string& out, std::string_view name, std::string_view changes) {
    if (changes.empty())
        return line(out, QT_TRANSLATE_NOOP("Journal", "изменена %1: без изменений"), {name});
    line(out, QT_TRANSLATE_NOOP("Journal", "изменена %1: %2"), {name, changes});
}

// Builds the list for edited one change at a time, starting from an empty string. The first call
// returns the change alone, so no comma leads the list; a second turns "имя «A» → «B»" and
// "приоритет 1 → 2" into "имя «A» → «B», приоритет 1 → 2". The separator sits in the catalogue and
// can be translated.
std::string changeList(std::string_view list, std::string_view change) {
    if (list.empty())
        return std::string(change);
    return line(QT_TRANSLATE_NOOP("Journal", "%1, %2"), {list, change});
}

// Both names are inserted without quotes of their own, so the caller quotes them to match the rest
// of the journal.
std::string nameChange(std::string_view before, std::string_view after) {
    return line(QT_TRANSLATE_NOOP("Journal", "имя %1 → %2"), {before, after});
}

std::string priorityChange(std::int64_t before, std::int64_t after) {
    return line(QT_TRANSLATE_NOOP("Journal", "приоритет %1 → %2"), {number(before), number(after)});
}

std::string actionsChange(std::int64_t before, std::int64_t after) {
    return line(QT_TRANSLATE_NOOP("Journal", "действий %1 → %2"), {number(before), number(after)});
}

// The yes and no here are "Journal" entries, separate from the "Homework" ones, so a translation
// has to cover both. The temporary strings from yesNo last until the return statement ends, which
// covers the call that reads them.
std::string blockedChange(bool before, bool after) {
    const auto yesNo = [](bool value) {
        return value ? line(QT_TRANSLATE_NOOP("Journal", "да"))
                     : line(QT_TRANSLATE_NOOP("Journal", "нет"));
    };
    return line(QT_TRANSLATE_NOOP("Journal", "заблокирована: %1 → %2"),
                {yesNo(before), yesNo(after)});
}

// Extends a finished sentence about the same tick, typically one from ran or chosen, instead of
// starting a new line. The semicolon comes from the entry, so the text passed in should have no
// closing punctuation.
void startsIo(std::string& out, std::string_view text) {
    line(out, QT_TRANSLATE_NOOP("Journal", "%1; уходит на ввод-вывод"), {text});
}

void idleInIo(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "без действия — %1 ушла на ввод-вывод"), {name});
}

// Differs from emptyList: tasks exist, but none is ready while input and output go on.
void awaitingIo(std::string& out) {
    line(out, QT_TRANSLATE_NOOP("Journal", "простой — готовых задач нет, идёт ввод-вывод"));
}

void ioDone(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "%1 вернулась с ввода-вывода"), {name});
}

// Unblocking can end two kinds of waiting, and the journal tells them apart: here the input and
// output are cut short, in releasedFromInterrupt an interrupt is lifted. A return in the normal
// way is ioDone.
void releasedFromIo(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "разблокирована %1: ввод-вывод прерван"), {name});
}

void releasedFromInterrupt(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "разблокирована %1: прерывание снято"), {name});
}

// A request that found no task with that name. nothingToUnblock covers the other failure, where
// the task exists but is not blocked; both are still recorded in the journal.
void noTaskToUnblock(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "разблокировать %1 — такой задачи нет"), {name});
}

void nothingToUnblock(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "разблокировать %1 — она не заблокирована"), {name});
}

void removed(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "снята %1"), {name});
}

void noTaskToRemove(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "снять %1 — такой задачи нет"), {name});
}

void noTaskToEdit(std::string& out, std::string_view name) {
    line(out, QT_TRANSLATE_NOOP("Journal", "изменить %1 — такой задачи нет"), {name});
}

// Takes no name, because an interrupt is aimed at the running task and here there is none.
void nothingToInterrupt(std::string& out) {
    line(out, QT_TRANSLATE_NOOP("Journal", "прервать нечего — ни одна задача не выполняется"));
}

std::string chosenForPriority(std::int64_t priority) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана (приоритет %1)"), {number(priority)});
}

std::string tookOverForPriority(std::string_view over, std::int64_t priority) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (приоритет %2)"),
                  {over, number(priority)});
}

// The > sign is fixed text and nothing is compared here, so the caller must pass own above other.
// With «B», 7 and 5 it gives "вытеснила «B» (приоритет 7 > 5)".
std::string tookOverForHigherPriority(std::string_view over, std::int64_t own, std::int64_t other) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (приоритет %2 > %3)"),
                  {over, number(own), number(other)});
}

// For a choice made afresh that fell on the same task: a blocked task of another priority is named
// as the cause. The two priorities belong to different tasks, so their order matters.
std::string chosenAgainForBlocked(std::int64_t priority, std::string_view blocked,
                                  std::int64_t blockedPriority) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана снова (приоритет %1): заблокированная %2 "
                                               "(приоритет %3) заставила выбрать заново"),
                  {number(priority), blocked, number(blockedPriority)});
}

// The entry uses %2 twice, because the two tasks have equal priority and the place in the list
// settled it; a single argument fills both sides. With «A», 5, «B» and 7 it says that «A» was
// displaced at "приоритет 5 = 5" and that blocked «B» with priority 7 forced the new choice. A
// caller must not use it for unequal priorities.
std::string tookOverForBlocked(std::string_view over, std::int64_t priority,
                               std::string_view blocked, std::int64_t blockedPriority) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (приоритет %2 = %2, выше в списке): "
                                               "заблокированная %3 (приоритет %4) заставила "
                                               "выбрать заново"),
                  {over, number(priority), blocked, number(blockedPriority)});
}

std::string chosenAgainForAwayOnIo(std::int64_t priority, std::string_view away,
                                   std::int64_t awayPriority) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана снова (приоритет %1): ушедшая на "
                                               "ввод-вывод %2 (приоритет %3) заставила выбрать "
                                               "заново"),
                  {number(priority), away, number(awayPriority)});
}

// Repeats %2 for the equal priorities just as tookOverForBlocked does, so %3 and %4 are the task
// away on input and output and its priority.
std::string tookOverForAwayOnIo(std::string_view over, std::int64_t priority, std::string_view away,
                                std::int64_t awayPriority) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (приоритет %2 = %2, выше в списке): "
                                               "ушедшая на ввод-вывод %3 (приоритет %4) "
                                               "заставила выбрать заново"),
                  {over, number(priority), away, number(awayPriority)});
}

// Takes no name: it is a reason, and the line that it is placed in already names the task.
std::string fallback() {
    return reason(QT_TRANSLATE_NOOP("Reasons", "разблокирована: все задачи заблокированы"));
}

std::string chosenFirstCome() {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана (первая в очереди)"));
}

std::string tookOverFirstCome(std::string_view over) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (первая в очереди)"), {over});
}

std::string chosenForFewestActions(std::int64_t actions) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана (меньше всех действий: %1)"),
                  {number(actions)});
}

// States a minimum over the tasks, whereas tookOverForFewerLeft compares the remaining actions of
// two tasks and prints both numbers.
std::string tookOverForFewestActions(std::string_view over, std::int64_t actions) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (меньше всех действий: %2)"),
                  {over, number(actions)});
}

// Here the smaller number wins, so the sign in the text is < and own must be below other, the
// reverse of the priority form.
std::string tookOverForFewerLeft(std::string_view over, std::int64_t own, std::int64_t other) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (осталось действий %2 < %3)"),
                  {over, number(own), number(other)});
}

// The quantum comes as text, so its unit and grammatical form are settled by the caller. The verb
// differs from the one for displacement: the earlier task's turn had run out.
std::string quantumUsedUp(std::string_view over, std::string_view quantum) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "сменила %1: квант %2 истёк"), {over, quantum});
}

std::string chosenForLowestPass(std::uint64_t pass, std::uint64_t stride) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана (наименьший проход %1, шаг %2)"),
                  {std::to_string(pass), std::to_string(stride)});
}

// Mind the order of the three numbers: own pass, the other task's pass, then the stride. All are
// std::uint64_t, so swapping them compiles and merely prints a false comparison. With 20, 30 and
// 10 the bracket reads "проход 20 < 30, шаг 10".
std::string tookOverForLowerPass(std::string_view over, std::uint64_t pass, std::uint64_t other,
                                 std::uint64_t stride) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "сменила %1 (проход %2 < %3, шаг %4)"),
                  {over, std::to_string(pass), std::to_string(other), std::to_string(stride)});
}

// The arguments are the ticket drawn, the number of tickets in the draw and the tickets held by
// the winner. They share one type, so the order has to be watched: 7, 10, 4 reads as ticket 7 of
// 10, with 4 of its own.
std::string chosenByDraw(std::uint64_t ticket, std::uint64_t total, std::uint64_t tickets) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана жребием (билет %1 из %2, своих %3)"),
                  {std::to_string(ticket), std::to_string(total), std::to_string(tickets)});
}

std::string chosenAgainByDraw(std::uint64_t ticket, std::uint64_t total, std::uint64_t tickets) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана снова жребием (билет %1 из %2, своих %3)"),
                  {std::to_string(ticket), std::to_string(total), std::to_string(tickets)});
}

// The displaced task comes first, which shifts the numbers to %2, %3 and %4, one place further
// than in chosenByDraw.
std::string tookOverByDraw(std::string_view over, std::uint64_t ticket, std::uint64_t total,
                           std::uint64_t tickets) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "сменила %1 по жребию (билет %2 из %3, своих %4)"),
                  {over, std::to_string(ticket), std::to_string(total), std::to_string(tickets)});
}

// Makes the inner text for the three functions below. A gain of 0 drops the second part, so a task
// that has gained nothing reads "приоритет 3", while a gain of 2 gives "приоритет 3 + 2 за
// ожидание". The plus is fixed text and the sum is not worked out.
std::string agedPriority(std::int64_t base, std::int64_t gain) {
    if (gain == 0)
        return reason(QT_TRANSLATE_NOOP("Reasons", "приоритет %1"), {number(base)});
    return reason(QT_TRANSLATE_NOOP("Reasons", "приоритет %1 + %2 за ожидание"),
                  {number(base), number(gain)});
}

// Expects the text of agedPriority and adds only the brackets, giving for example "выбрана
// (приоритет 3 + 2 за ожидание)".
std::string chosenForAged(std::string_view aged) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "выбрана (%1)"), {aged});
}

std::string tookOverForAged(std::string_view over, std::string_view aged) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (%2)"), {over, aged});
}

// Sets the two parts of the winner's priority against a single number for the other task:
// "приоритет 3 + 2 за ожидание > 4" holds because 3 + 2 is 5. The caller makes sure that the sum
// is the greater.
std::string tookOverForAgedAgainst(std::string_view over, std::string_view aged,
                                   std::int64_t other) {
    return reason(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (%2 > %3)"),
                  {over, aged, number(other)});
}

} // namespace words::journal
