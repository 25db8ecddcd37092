// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/words.h"

#include "core/figures/figure_table.h"
#include "core/text/catalogue.h"

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words {

namespace {

// Gives the fixed words of task states, figures and reports. A public function picks a marked
// source phrase, by a switch or as its only one, and passes it to text::say() through one of three
// helpers, each bound to one catalogue context; phrases with arguments call text::say() directly.
// The macro drops the context written in it, so that context has to match the helper's: lupdate
// files the phrase under the first, while text::say() is asked for it under the second.
std::string figureWord(const char* source) {
    return text::say("Figures", source);
}

std::string reportWord(const char* source) {
    return text::say("Report", source);
}

std::string stateWord(const char* source) {
    return text::say("States", source);
}

} // namespace

// Borrows the words of taskState(), so that a status and the matching state cannot come to read
// differently. Waiting takes the word of Blocked, «Ожидает»; None has no word and gives an empty
// string.
std::string taskStatus(TaskStatus status) {
    switch (status) {
    case TaskStatus::Running:
        return taskState(TaskState::Running);
    case TaskStatus::Waiting:
        return taskState(TaskState::Blocked);
    case TaskStatus::Ready:
        return taskState(TaskState::Ready);
    case TaskStatus::None:
        break;
    }
    return {};
}

// The switch has no default, so that a compiler which checks enum switches can point out a state
// added without a word. The empty string after it answers a value outside the enumerators.
std::string taskState(TaskState state) {
    switch (state) {
    case TaskState::Absent:
        return stateWord(QT_TRANSLATE_NOOP("States", "Нет в списке"));
    case TaskState::Ready:
        return stateWord(QT_TRANSLATE_NOOP("States", "Готов"));
    case TaskState::Blocked:
        return stateWord(QT_TRANSLATE_NOOP("States", "Ожидает"));
    case TaskState::Running:
        return stateWord(QT_TRANSLATE_NOOP("States", "Выполняется"));
    case TaskState::Ending:
        return stateWord(QT_TRANSLATE_NOOP("States", "Снимается без действия"));
    case TaskState::Gone:
        return stateWord(QT_TRANSLATE_NOOP("States", "Снята"));
    case TaskState::InIo:
        return stateWord(QT_TRANSLATE_NOOP("States", "Ввод-вывод"));
    }
    return {};
}

// Some of these marks are spelled like outcomes in taskOutcome(), such as «завершена», but they
// stand in the "States" context and the outcomes in "Figures". They are separate catalogue
// entries, so changing the wording of one leaves the other as it was.
std::string taskMark(TaskMarkKind kind) {
    switch (kind) {
    case TaskMarkKind::Preempted:
        return stateWord(QT_TRANSLATE_NOOP("States", "вытеснена"));
    case TaskMarkKind::Interrupted:
        return stateWord(QT_TRANSLATE_NOOP("States", "прервана"));
    case TaskMarkKind::Edited:
        return stateWord(QT_TRANSLATE_NOOP("States", "изменена"));
    case TaskMarkKind::Unblocked:
        return stateWord(QT_TRANSLATE_NOOP("States", "разблокирована"));
    case TaskMarkKind::Finished:
        return stateWord(QT_TRANSLATE_NOOP("States", "завершена"));
    case TaskMarkKind::ZeroPriority:
        return stateWord(QT_TRANSLATE_NOOP("States", "снята: приоритет 0"));
    case TaskMarkKind::NoActions:
        return stateWord(QT_TRANSLATE_NOOP("States", "снята: действий нет"));
    case TaskMarkKind::RemovedByUser:
        return stateWord(QT_TRANSLATE_NOOP("States", "снята пользователем"));
    case TaskMarkKind::IoStarted:
        return stateWord(QT_TRANSLATE_NOOP("States", "ушла на ввод-вывод"));
    case TaskMarkKind::Released:
        return stateWord(QT_TRANSLATE_NOOP("States", "блокировка снята досрочно"));
    }
    return {};
}

std::string taskEndMark() {
    return stateWord(QT_TRANSLATE_NOOP("States", "конец задачи"));
}

// Columns count from 0, so 2 gives «Статус». An int can hold any number, hence the default: -1 or
// 4 gives an empty string, not an error.
std::string statusColumn(int column) {
    switch (column) {
    case 0:
        return stateWord(QT_TRANSLATE_NOOP("States", "Имя"));
    case 1:
        return stateWord(QT_TRANSLATE_NOOP("States", "Приоритет"));
    case 2:
        return stateWord(QT_TRANSLATE_NOOP("States", "Статус"));
    case 3:
        return stateWord(QT_TRANSLATE_NOOP("States", "Время"));
    default:
        return {};
    }
}

// Names both the figures of one task and those of a whole run, from one enum. A new FigureId needs
// its case here, or its heading comes out empty.
std::string figure(FigureId id) {
    switch (id) {
    case FigureId::Task:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Задача"));
    case FigureId::Arrival:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Поступление"));
    case FigureId::FirstRun:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Первый запуск"));
    case FigureId::End:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Окончание"));
    case FigureId::Completion:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Завершение"));
    case FigureId::Outcome:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Исход"));
    case FigureId::Actions:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Действия"));
    case FigureId::Queued:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "В очереди"));
    case FigureId::Waiting:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Время ожидания"));
    case FigureId::Blocked:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Блокировка"));
    case FigureId::Io:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "I/O, тактов"));
    case FigureId::Turnaround:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Оборот"));
    case FigureId::Response:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Отклик"));
    case FigureId::Preempted:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Вытеснения"));
    case FigureId::Ticks:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Тактов"));
    case FigureId::ActionTicks:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Тактов с действием"));
    case FigureId::IdleTicks:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Простоев"));
    case FigureId::IoIdleTicks:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Простоев из-за I/O"));
    case FigureId::RemovalTicks:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Тактов снятия"));
    case FigureId::CpuUse:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Загрузка процессора, %"));
    case FigureId::Duration:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Длительность"));
    case FigureId::ContextSwitches:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Переключения контекста"));
    case FigureId::FinishedTasks:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Завершено задач"));
    case FigureId::AverageQueued:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Среднее в очереди"));
    case FigureId::AverageWaiting:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Среднее время ожидания"));
    case FigureId::AverageTurnaround:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Средний оборот"));
    case FigureId::AverageResponse:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Средний отклик"));
    case FigureId::RunEnd:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "Конец"));
    }
    return {};
}

// An empty optional means that the task has not been removed, which is an outcome with words of
// its own, unlike an unknown reason, which gives an empty string.
std::string taskOutcome(std::optional<RemovalReason> reason) {
    if (!reason)
        return figureWord(QT_TRANSLATE_NOOP("Figures", "в списке"));
    // Dereferencing is allowed only after the check above, since reading an empty optional is
    // undefined.
    switch (*reason) {
    case RemovalReason::Finished:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "завершена"));
    case RemovalReason::NoActions:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "действий нет"));
    case RemovalReason::ZeroPriority:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "приоритет 0"));
    case RemovalReason::ByUser:
        return figureWord(QT_TRANSLATE_NOOP("Figures", "снята пользователем"));
    }
    return {};
}

// `ticks` is put into the phrase for the two endings that cut a run short; a run that is Done
// ignores it.
std::string runEnding(RunEnd end, std::uint64_t ticks) {
    switch (end) {
    case RunEnd::Done:
        break;
    case RunEnd::Stopped:
        // The phrase names the tick that did not run, hence the one added: a run stopped after 7
        // ticks reads «перед тактом 8». The temporary string lives until the call has returned, so
        // a view of it holds that long.
        return text::say("Figures",
                         QT_TRANSLATE_NOOP("Figures", "остановка по сценарию перед тактом %1"),
                         {std::to_string(ticks + 1)});
    // Here the count itself is named, with nothing added: 1000 ticks read «предел в 1000 тактов».
    case RunEnd::TickLimit:
        return text::say("Figures", QT_TRANSLATE_NOOP("Figures", "предел в %1 тактов"),
                         {std::to_string(ticks)});
    }
    // Done leaves the switch to arrive here, and so would a value outside the enumerators: unlike
    // the other functions, this one has no empty answer.
    return figureWord(QT_TRANSLATE_NOOP("Figures", "задач и событий сценария не осталось"));
}

std::string exerciseLine(std::string_view title) {
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "Упражнение: %1"), {title});
}

// The gap is part of the phrase: «Время» and five spaces put «Запись» ten characters in. A
// translation has to bring its own spaces to keep that column.
std::string journalHeading() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "Время     Запись"));
}

std::string taskFiguresHeading() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "Статистика по задачам"));
}

std::string textbookTaskFiguresHeading() {
    return reportWord(
        QT_TRANSLATE_NOOP("Report", "Статистика по задачам (такты учебника: время от 0)"));
}

std::string runFiguresHeading() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "Итог"));
}

// The dash goes through the catalogue like a word, so a caller should compare with this function's
// result and not with a literal dash.
std::string noValue() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "—"));
}

// The CSV words are looked up in the catalogue as well, so the labels in the output can change
// with the translation.
std::string csvSection() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "раздел"));
}

std::string csvTick() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "такт"));
}

std::string csvTime() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "время"));
}

std::string csvTask() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "задача"));
}

std::string csvFigure() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "показатель"));
}

std::string csvValue() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "значение"));
}

std::string csvExerciseSection() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "упражнение"));
}

std::string csvTitle() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "название"));
}

std::string csvJournalSection() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "журнал"));
}

std::string csvEntry() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "запись"));
}

// The same source and context as csvTask(), so the two share one catalogue entry and cannot be
// translated apart. Telling the column from the section would take a different source text.
std::string csvTaskSection() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "задача"));
}

std::string csvRunSection() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "итог"));
}

// Differs from csvFigure() only in its capital letter, which is enough to make it a separate
// catalogue entry.
std::string figureHeader() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "Показатель"));
}

std::string valueHeader() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "Значение"));
}

std::string tickCount(std::uint64_t count) {
    // Russian takes one form after 1 (but 11), another after 2–4 (but 12–14), and a third
    // otherwise. A language whose forms follow other rules (English: 21 ticks) needs the count
    // itself through Qt's plural forms, which these three phrases do not give it.
    const std::uint64_t last = count % 10;
    // Two remainders are needed because the last digit alone cannot tell 11 from 21, nor 12 from
    // 22.
    const std::uint64_t lastTwo = count % 100;
    const std::string number = std::to_string(count);
    // 21 and 101 end in 1 and give «21 такт» and «101 такт»; 11 and 111 leave 11 as the last two
    // digits and fall through to the third form.
    if (last == 1 && lastTwo != 11)
        return text::say("Report", QT_TRANSLATE_NOOP("Report", "%1 такт"), {number});
    // 22 gives «22 такта». 12 and 112 pass the test of the last digit but have 12 as the last two,
    // so they go on to the third form.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return text::say("Report", QT_TRANSLATE_NOOP("Report", "%1 такта"), {number});
    // Takes 0, the last digits 5 to 9, and the numbers from 11 to 14 turned away above: «0
    // тактов», «12 тактов».
    return text::say("Report", QT_TRANSLATE_NOOP("Report", "%1 тактов"), {number});
}

std::string policyHeader() {
    return reportWord(QT_TRANSLATE_NOOP("Report", "Политика"));
}

// One phrase with a line break inside, so the result is two lines and a translation has to keep
// the break. In this count a task leaves on the tick after its last action.
std::string programTicksExplained() {
    return reportWord(QT_TRANSLATE_NOOP(
        "Report", "Такты программы: задача снимается на такте после последнего действия; "
                  "время в тактах с 1.\nПо задачам — такт, на котором задача снята."));
}

// The counterpart of programTicksExplained(): here the task leaves within the tick of its last
// action and time starts at 0, so the same run shows different times under the two explanations.
std::string textbookTicksExplained() {
    return reportWord(QT_TRANSLATE_NOOP("Report",
                                        "Такты учебника: задача уходит в такте последнего "
                                        "действия; время от 0.\nПо задачам — время завершения."));
}

} // namespace words
