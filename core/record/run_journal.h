// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of a run: one entry per tick, saying which task ran and why, and one per user
// action between ticks, in Russian. Entries are kept compactly and their text is made on
// demand, so a run of a million ticks costs a few bytes per tick.
//
// Lines, with names in «» whole as typed (quotes, line breaks and markup kept):
//   «Такт 12: выполняется «Сеть» — вытеснила «Драйвер» (приоритет 500 > 200)»
//   «Такт 10: выполняется «Сеть» — выбрана (приоритет 500)»
//   (the reason in the policy's own terms, as choice_text.h words it)
//   «Такт 11: выполняется «Сеть», осталось действий: 4»
//   «Такт 20: все задачи заблокированы — разблокирована «Драйвер»»
//   «Такт 13: «Сеть» завершена и снята»
//   «Такт 13: «Сеть» снята: приоритет 0»
//   «Такт 7: «Фон» снята при выборе: приоритет 0» (or «…: действий нет»)
//   «Такт 4: пусто — задач нет»
//   «Такт 6: без действия — «Сеть» прервана»
//   «Такт 6: без действия — выполнявшаяся «Сеть» снята»
//   «Такт 6: выполняется «Сеть», осталось действий: 4; уходит на ввод-вывод»
//   «Такт 7: без действия — «Сеть» ушла на ввод-вывод» (the program's tick model)
//   «Такт 8: простой — готовых задач нет, идёт ввод-вывод»
//   «Перед тактом 9: «Сеть» вернулась с ввода-вывода»
//   «Перед тактом 5: добавлена «Сеть» (действий 10, приоритет 500)»
//   «Перед тактом 5: прервана «Сеть»»
//   «Перед тактом 5: изменена «Сеть»: имя «Сеть» → «Шина», приоритет 500 → 200, действий 10 →
//   4, заблокирована: нет → да» (only what changed; «без изменений» if nothing did)
//   «Перед тактом 5: снята «Сеть»»
// A user action made by an exercise script ends with « (по сценарию)»; so do the script's own
// notes, which the scheduler does not tell:
//   «Перед тактом 5: снять «Сеть» — такой задачи нет (по сценарию)» (or «изменить …»)
//   «Перед тактом 5: прервать нечего — ни одна задача не выполняется (по сценарию)»
//   «Перед тактом 5: разблокирована «Сеть»: ввод-вывод прерван (по сценарию)» (or
//   «…: прерывание снято»), «Перед тактом 5: разблокировать «Сеть» — она не заблокирована»
// and the last line of an exercise's run:
//   «Конец: задач и событий сценария не осталось»
//
// Beyond `bound` ticks the oldest entries are dropped, as in RunHistory.

#include "core/model/local_clock.h"
#include "core/model/scheduler_event.h"
#include "core/model/task.h"
#include "core/policies/choice_reason.h"
#include "core/record/task_index.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The time text of an entry, from the tick number it carries (user actions carry the tick to
// come). The window passes the wall clock, a run without a window a time counted by ticks.
using JournalClock = std::function<LocalTime(std::uint64_t tick)>;

// The local time of day, whatever the tick.
LocalTime wallClockAt(std::uint64_t tick);
// Tick n at n × duration from 00:00:00, round the clock after 24 hours.
JournalClock countedClock(std::uint32_t durationMs);

enum class JournalKind : std::uint8_t {
    // Ticks.
    Ran,          // went on with the current task
    Chosen,       // chose a task by priority, which did its first action
    Preempting,   // chose a task that took over from the running one, ranked above it
    TurnOver,     // chose a task that took its turn from the running one, whose quantum ran out
    Unblocked,    // every task was blocked: the fall-back unblocked one, which ran
    Finished,     // the removal tick after the last action
    ZeroPriority, // the current task left the list: priority below 1
    ZeroPriorityAtSelection,
    NoActionsAtSelection,
    EmptyList,
    IdleInterrupted, // the current task was interrupted since the last tick
    IdleRemoved,     // the current task was removed by the user since the last tick
    IdleInIo,        // the current task went away on I/O with its action of the tick before
    AwaitingIo,      // every task that could run is away on I/O
    // User actions between ticks, and what else comes before a tick.
    Added,
    Interrupted,
    Edited,
    RemovedByUser,
    IoDone,                // an I/O ended by itself
    ReleasedFromIo,        // an `unblock` ended an I/O
    ReleasedFromInterrupt, // an `unblock` ended an interrupt
    // Notes of an exercise's script, before a tick: an event that found no task of its name.
    NoTaskToRemove,
    NoTaskToEdit,
    // An interrupt that found no task running.
    NoTaskToInterrupt,
    // An `unblock` that found no task of its name, or found it not blocked.
    NoTaskToUnblock,
    NothingToUnblock,
    // An exercise's run is over: no task is listed and no event is left.
    RunOver,
};

bool isUserAction(JournalKind kind) noexcept;

struct JournalEntry {
    // A tick's number, or for a user action the number of the tick to come.
    std::uint64_t tick = 0;
    JournalKind kind = JournalKind::EmptyList;
    // The task the line is about, 0 for none.
    std::uint64_t taskId = 0;
    // With Preempting and TurnOver: the task that was running.
    std::uint64_t otherTaskId = 0;
    bool scripted = false;
    // With ZeroPriorityAtSelection and NoActionsAtSelection: the fall-back unblocked it first.
    bool unblocked = false;
    // An action line whose action started an I/O.
    bool startedIo = false;
    LocalTime time;

    bool operator==(const JournalEntry&) const = default;
};

class RunJournal : public SchedulerObserver {
public:
    static constexpr std::uint64_t defaultBound = 10'000'000;

    explicit RunJournal(JournalClock clock = wallClockAt, std::string timeSeparator = ":",
                        std::uint64_t bound = defaultBound);

    void schedulerEvent(const SchedulerEvent& event) override;

    // The user-action events from now on come from an exercise script.
    void setScripted(bool scripted) noexcept { scripted_ = scripted; }
    bool scripted() const noexcept { return scripted_; }

    // A note of the script before tick `tick` about the task named `name`: NoTaskToRemove,
    // NoTaskToEdit, NoTaskToUnblock or NothingToUnblock.
    void noteScript(JournalKind kind, std::uint64_t tick, const std::string& name);
    // The exercise's run ended after its last tick.
    void noteRunOver();

    // Forgets every entry, for a new run; clock, separator and bound stay.
    void clear();
    // Room for `tasks` more tasks to be named.
    void reserve(std::size_t tasks);

    // Entries kept, oldest first; index 0 is the oldest kept.
    std::size_t size() const noexcept { return entries_.size(); }
    JournalEntry entry(std::size_t index) const;
    // "Такт 12: …", without the time.
    std::string lineText(std::size_t index) const;
    // The same, appended to `out`.
    void appendLineText(std::size_t index, std::string& out) const;
    // "hh:nn:ss" with the separator.
    std::string timeText(std::size_t index) const;
    // The same time as the second of its day: entries of one second share their time text.
    std::uint32_t timeSecond(std::size_t index) const { return entries_.at(index).packed >> 8; }
    // The entry of that tick itself (not of the user actions before it); size() if none kept.
    std::size_t indexOfTick(std::uint64_t tick) const noexcept;

    std::uint64_t lastTick() const noexcept { return lastTick_; }
    // Entries are kept from this tick on.
    std::uint64_t droppedBefore() const noexcept { return firstTick_; }
    // Entries dropped so far: a view that numbers entries from the start adds this.
    std::uint64_t droppedEntries() const noexcept { return droppedEntries_; }
    std::uint64_t bound() const noexcept { return bound_; }

    // The heap and object bytes held, the shared names not counted.
    std::size_t memoryBytes() const noexcept;

private:
    // A task as an entry names it: its name and priority at that moment.
    struct Snapshot {
        TaskName name;
        std::uint64_t id = 0;
        std::int16_t priority = 0;
    };
    struct Edit {
        std::uint32_t before = 0;
        std::int32_t countBefore = 0;
        std::int32_t countAfter = 0;
        bool blockedBefore = false;
        bool blockedAfter = false;
    };
    // Why a task was chosen, with the tasks the reason names as snapshots.
    struct Reason {
        ChoiceReason why;
        std::uint32_t tookOverFrom = 0xFFFFFFFF;
        std::uint32_t blocked = 0xFFFFFFFF;
    };
    struct Stored {
        // From tickBase_.
        std::uint32_t tickOffset = 0;
        // Into snapshots_.
        std::uint32_t task = 0;
        // Chosen, Preempting and TurnOver: index into reasons_ from reasonsDropped_; Ran:
        // actions left; Edited: index into edits_ from editsDropped_; Added: the action count.
        std::uint32_t detail = 0;
        // kind (5 bits) | scripted << 5 | unblocked << 6 | startedIo << 7 | second of day << 8.
        std::uint32_t packed = 0;
    };
    // What a tick told before it ended.
    struct Pending {
        bool selected = false;
        SelectionKind selection = SelectionKind::Chosen;
        std::uint32_t selectedTask = 0;
        Reason reason;
        bool removed = false;
        RemovalReason removal = RemovalReason::Finished;
        bool atSelection = false;
        std::uint32_t removedTask = 0;
    };

    static constexpr std::uint32_t noTask = 0xFFFFFFFF;

    // The snapshot that names the task now, made if it has none.
    std::uint32_t snapshotOf(const TTask& task);
    std::uint32_t newSnapshot(std::uint64_t id, const TaskName& name, std::int16_t priority);
    void start(std::uint64_t tick) noexcept;
    void push(std::uint64_t tick, JournalKind kind, std::uint32_t task, std::uint32_t detail,
              bool scripted, bool unblocked);
    void endTick(const SchedulerEvent& event);
    void dropBefore(std::uint64_t tick);
    std::uint64_t tickOf(const Stored& stored) const noexcept {
        return tickBase_ + stored.tickOffset;
    }
    static JournalKind kindOf(const Stored& stored) noexcept {
        return static_cast<JournalKind>(stored.packed & 0x1F);
    }
    static bool hasReason(JournalKind kind) noexcept {
        return kind == JournalKind::Chosen || kind == JournalKind::Preempting ||
               kind == JournalKind::TurnOver;
    }
    const Reason& reasonOf(const Stored& stored) const {
        return reasons_[stored.detail - reasonsDropped_];
    }
    std::string quoted(std::uint32_t snapshot) const;
    void quoteInto(std::string& out, std::uint32_t snapshot) const;

    JournalClock clock_;
    std::string timeSeparator_;
    std::uint64_t bound_;
    std::deque<Stored> entries_;
    std::deque<Edit> edits_;
    std::uint64_t editsDropped_ = 0;
    std::deque<Reason> reasons_;
    std::uint64_t reasonsDropped_ = 0;
    std::vector<Snapshot> snapshots_;
    // The snapshot that names each listed task now.
    TaskIndex snapshotOfId_;
    Pending pending_;
    std::uint64_t tickBase_ = 0;
    std::uint64_t firstTick_ = 1;
    std::uint64_t lastTick_ = 0;
    std::uint64_t droppedEntries_ = 0;
    bool started_ = false;
    bool scripted_ = false;
};
