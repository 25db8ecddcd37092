// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/run_journal.h"

#include "core/record/choice_text.h"
#include "core/text/journal_words.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace journal = words::journal;

namespace {

// Seconds since midnight, at most 86399 for a normal time of day, which fits the 24 bits push()
// leaves for it. 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723.
constexpr std::uint32_t secondOfDay(const LocalTime& time) noexcept {
    return static_cast<std::uint32_t>((time.hour * 60 + time.minute) * 60 + time.second);
}

// The inverse of secondOfDay(): 3723 / 3600 = 1, 3723 / 60 % 60 = 2 and 3723 % 60 = 3 give
// 01:02:03.
constexpr LocalTime timeOfDay(std::uint32_t second) noexcept {
    return {static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
            static_cast<int>(second % 60)};
}

std::size_t nameBytes(const TaskName& name) noexcept {
    return name.bytesHeld();
}

} // namespace

// The tick plays no part: an entry gets the time at which it is pushed.
LocalTime wallClockAt(std::uint64_t) {
    return systemLocalTime();
}

// Time starts at midnight and wraps after a day. With 500 ms per tick, tick 7 is at 3500 ms, so
// 00:00:03.
JournalClock countedClock(std::uint32_t durationMs) {
    return [durationMs](std::uint64_t tick) {
        const std::uint64_t ms = tick * durationMs;
        return timeOfDay(static_cast<std::uint32_t>(ms / 1000 % 86400));
    };
}

// Rests on the order of the JournalKind values: where a new kind stands in the enum decides how
// its line is framed and whether indexOfTick() may return it.
bool isUserAction(JournalKind kind) noexcept {
    return kind >= JournalKind::Added;
}

// A bound of 0 becomes 1, so that a drop at the end of a tick keeps that tick's entries.
RunJournal::RunJournal(JournalClock clock, std::string timeSeparator, std::uint64_t bound)
    : clock_(std::move(clock)), timeSeparator_(std::move(timeSeparator)),
      bound_(std::max<std::uint64_t>(bound, 1)) {}

// Entries refer to snapshots, edits and reasons by number, so these are emptied together with
// their dropped counts. The clock, the time separator, the bound and scripted_ stay.
void RunJournal::clear() {
    entries_.clear();
    edits_.clear();
    editsDropped_ = 0;
    reasons_.clear();
    reasonsDropped_ = 0;
    snapshots_.clear();
    snapshotOfId_.clear();
    pending_ = {};
    tickBase_ = 0;
    firstTick_ = 1;
    lastTick_ = 0;
    droppedEntries_ = 0;
    started_ = false;
}

// Counts on top of what is already held. Edits that change a name or priority take further
// snapshots beyond one per task.
void RunJournal::reserve(std::size_t tasks) {
    snapshots_.reserve(snapshots_.size() + tasks);
    snapshotOfId_.reserveMore(tasks);
}

// Appends instead of updating, so that entries pointing to an earlier snapshot keep the name and
// priority they were written with. The id then leads to the newest one.
std::uint32_t RunJournal::newSnapshot(std::uint64_t id, const TaskName& name,
                                      std::int16_t priority) {
    const auto index = static_cast<std::uint32_t>(snapshots_.size());
    snapshots_.push_back({name, id, priority});
    snapshotOfId_.set(id, index);
    return index;
}

// A task met without a known snapshot, as when its add was not heard, gets one from its present
// name and priority.
std::uint32_t RunJournal::snapshotOf(const TTask& task) {
    if (const std::uint32_t found = snapshotOfId_.find(task.id); found != TaskIndex::none)
        return found;
    return newSnapshot(task.id, task.name, task.priority);
}

// Only the first call counts until clear(). firstTick_ measures the kept span, while tickBase_ is
// what the entries' 32-bit offsets count from, and the two move apart later.
void RunJournal::start(std::uint64_t tick) noexcept {
    if (started_)
        return;
    started_ = true;
    firstTick_ = tick;
    tickBase_ = tick;
}

void RunJournal::noteScript(JournalKind kind, std::uint64_t tick, const std::string& name) {
    start(tick);
    // A name that no listed task has: a snapshot of its own, of no task.
    const auto snapshot = static_cast<std::uint32_t>(snapshots_.size());
    // Not entered in snapshotOfId_, so no event of a real task is led to this snapshot.
    snapshots_.push_back({makeName(name), 0, 0});
    push(tick, kind, snapshot, 0, true, false);
}

void RunJournal::noteRunOver() {
    // Dated by the tick that does not come.
    const std::uint64_t tick = lastTick_ + 1;
    // Needed when nothing was told before: lastTick_ is then 0 and the line is dated 1.
    start(tick);
    push(tick, JournalKind::RunOver, noTask, 0, false, false);
}

// A tick's events come before the one that closes it. User actions and the end of an I/O are
// written at once, while a selection or a removal by the scheduler waits in pending_ until
// endTick() turns it into the tick's single line.
void RunJournal::schedulerEvent(const SchedulerEvent& event) {
    start(event.tick);
    const std::uint64_t tick = event.tick;
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, event::TaskAdded>) {
                const TTask& task = *detail.task;
                push(tick, JournalKind::Added, newSnapshot(task.id, task.name, task.priority),
                     static_cast<std::uint32_t>(task.opCount), scripted_, false);
            } else if constexpr (std::is_same_v<Detail, event::TaskSelected>) {
                pending_.selected = true;
                pending_.selectedTask = snapshotOf(*detail.task);
                pending_.selection = detail.kind;
                pending_.reason = {detail.reason, noTask, noTask};
                if (detail.tookOverFrom)
                    pending_.reason.tookOverFrom = snapshotOf(*detail.tookOverFrom);
                if (auto* higher = pending_.reason.why.get_if<reason::BlockedHigher>()) {
                    if (higher->blocked)
                        pending_.reason.blocked = snapshotOf(*higher->blocked);
                    // The task may be gone by the time the line is read.
                    higher->blocked = nullptr;
                }
            } else if constexpr (std::is_same_v<Detail, event::TaskBlocked>) {
                // "Прервать задачу" still reaches a current task the user has removed, but
                // nothing is interrupted then.
                const std::uint32_t listed = snapshotOfId_.find(detail.task->id);
                if (listed != TaskIndex::none)
                    push(tick, JournalKind::Interrupted, listed, 0, scripted_, false);
            } else if constexpr (std::is_same_v<Detail, event::TaskEdited>) {
                const TTask& task = *detail.task;
                const std::uint32_t known = snapshotOfId_.find(task.id);
                // The snapshot known so far serves as the state before the edit. Without one, it
                // is built from detail.before, so that the line can still show what changed.
                const std::uint32_t before =
                    known != TaskIndex::none
                        ? known
                        : newSnapshot(task.id, detail.before.name, detail.before.priority);
                const bool renamed = *detail.before.name != *detail.after.name;
                // Only a new name or priority needs a new snapshot; the action counts and blocked
                // flags are held in the Edit itself.
                const std::uint32_t after =
                    renamed || detail.before.priority != detail.after.priority
                        ? newSnapshot(task.id, detail.after.name, detail.after.priority)
                        : before;
                edits_.push_back({before, detail.before.opCount, detail.after.opCount,
                                  detail.before.blocked, detail.after.blocked});
                // The detail is a running number that stays valid when old edits are dropped. With
                // 10 dropped and 3 held the newest is 10 + 3 - 1 = 12, read back as edits_[12 -
                // 10].
                push(tick, JournalKind::Edited, after,
                     static_cast<std::uint32_t>(editsDropped_ + edits_.size() - 1), scripted_,
                     false);
            } else if constexpr (std::is_same_v<Detail, event::TaskUnblocked>) {
                const std::uint32_t task = snapshotOf(*detail.task);
                // An I/O that ends by itself is nobody's action, so its line is not marked as
                // scripted even while a script runs.
                if (!detail.early)
                    push(tick, JournalKind::IoDone, task, 0, false, false);
                else
                    push(tick,
                         detail.wasIo ? JournalKind::ReleasedFromIo
                                      : JournalKind::ReleasedFromInterrupt,
                         task, 0, scripted_, false);
            } else if constexpr (std::is_same_v<Detail, event::TaskRemoved>) {
                const std::uint32_t task = snapshotOf(*detail.task);
                // The id is forgotten but the snapshot stays for the entries that show it. A later
                // TaskBlocked for this id then finds nothing and writes no line.
                snapshotOfId_.erase(detail.task->id);
                // A removal by the user is a line of its own; any other is the outcome of the tick
                // and is told by endTick().
                if (detail.reason == RemovalReason::ByUser) {
                    push(tick, JournalKind::RemovedByUser, task, 0, scripted_, false);
                } else {
                    pending_.removed = true;
                    pending_.removal = detail.reason;
                    pending_.atSelection = detail.atSelection;
                    pending_.removedTask = task;
                }
            } else {
                // Expects ActionDone or IdleTick: endTick() reads whatever is not ActionDone with
                // std::get<event::IdleTick>, which throws on another type.
                endTick(event);
            }
        },
        event.detail);
}

void RunJournal::endTick(const SchedulerEvent& event) {
    const std::uint64_t tick = event.tick;
    // Taken and emptied in one step, so that this tick's selection or removal cannot show up in
    // the next line.
    const Pending pending = std::exchange(pending_, {});
    JournalKind kind = JournalKind::EmptyList;
    std::uint32_t task = noTask;
    std::uint32_t detail = 0;
    bool unblocked = false;
    if (const auto* done = std::get_if<event::ActionDone>(&event.detail)) {
        // Without a selection the turn simply went on, and the detail holds the actions left.
        if (!pending.selected) {
            kind = JournalKind::Ran;
            task = snapshotOf(*done->task);
            detail = static_cast<std::uint32_t>(done->remaining);
        } else {
            task = pending.selectedTask;
            switch (pending.selection) {
            case SelectionKind::Chosen:
                kind = JournalKind::Chosen;
                break;
            case SelectionKind::Preemption:
                kind = JournalKind::Preempting;
                break;
            case SelectionKind::TurnOver:
                kind = JournalKind::TurnOver;
                break;
            case SelectionKind::Fallback:
                kind = JournalKind::Unblocked;
                break;
            }
            // Here the detail is the reason's running number, counted as for edits. Each such
            // entry must add exactly one reason, because dropBefore() removes them in pairs.
            if (hasReason(kind)) {
                reasons_.push_back(pending.reason);
                detail = static_cast<std::uint32_t>(reasonsDropped_ + reasons_.size() - 1);
            }
        }
    } else {
        const auto& idle = std::get<event::IdleTick>(event.detail);
        switch (idle.reason) {
        // Both causes are told by the same line.
        case IdleReason::NegativePriorities:
        case IdleReason::EmptyList:
            kind = JournalKind::EmptyList;
            break;
        case IdleReason::RemovalTick:
            // The removal event came earlier in this tick and left the task and the cause in
            // pending_.
            task = pending.removedTask;
            // True when the fall-back picked the task and it was removed at that same selection.
            unblocked = pending.atSelection && pending.selection == SelectionKind::Fallback;
            if (pending.removal == RemovalReason::Finished)
                kind = JournalKind::Finished;
            else if (pending.removal == RemovalReason::NoActions)
                kind = JournalKind::NoActionsAtSelection;
            else
                kind = pending.atSelection ? JournalKind::ZeroPriorityAtSelection
                                           : JournalKind::ZeroPriority;
            break;
        case IdleReason::CurrentRemoved:
            kind = JournalKind::IdleRemoved;
            if (idle.task) {
                task = snapshotOf(*idle.task);
                // The removal had already erased the id, so snapshotOf() may have entered it again
                // for a task that is off the list.
                snapshotOfId_.erase(idle.task->id);
            }
            break;
        case IdleReason::CurrentBlocked:
            kind = JournalKind::IdleInterrupted;
            if (idle.task)
                task = snapshotOf(*idle.task);
            break;
        case IdleReason::CurrentInIo:
            kind = JournalKind::IdleInIo;
            if (idle.task)
                task = snapshotOf(*idle.task);
            break;
        case IdleReason::AwaitingIo:
            kind = JournalKind::AwaitingIo;
            break;
        }
    }
    // A tick's own line is the scheduler's doing, so it is not marked as scripted.
    push(tick, kind, task, detail, false, unblocked);
    // push() takes no flag for bit 7, so it is set on the entry just added; nothing may be pushed
    // in between.
    if (const auto* done = std::get_if<event::ActionDone>(&event.detail); done && done->startedIo)
        entries_.back().packed |= 1u << 7;
    lastTick_ = tick;
    // With a bound of 1600 the drop comes at 1701 kept ticks and leaves 1600, so the work is done
    // in batches.
    if (lastTick_ - firstTick_ + 1 > bound_ + bound_ / 16)
        dropBefore(lastTick_ - bound_ + 1);
}

// The kind takes bits 0 to 4 of `packed`, so its value must stay below 32; scripted is bit 5,
// unblocked bit 6, and the second of the day starts at bit 8. Entries have to come in tick order,
// which the binary search of indexOfTick() needs.
void RunJournal::push(std::uint64_t tick, JournalKind kind, std::uint32_t task,
                      std::uint32_t detail, bool scripted, bool unblocked) {
    if (tick - tickBase_ > std::numeric_limits<std::uint32_t>::max()) {
        // Offsets count from the oldest kept entry again.
        const std::uint64_t base = entries_.empty() ? tick : tickOf(entries_.front());
        for (Stored& stored : entries_)
            stored.tickOffset = static_cast<std::uint32_t>(tickOf(stored) - base);
        // Moved only after the loop, since the old offsets count from the old base.
        tickBase_ = base;
    }
    const std::uint32_t second = secondOfDay(clock_(tick));
    entries_.push_back({static_cast<std::uint32_t>(tick - tickBase_), task, detail,
                        static_cast<std::uint32_t>(kind) | (scripted ? 1u << 5 : 0u) |
                            (unblocked ? 1u << 6 : 0u) | second << 8});
}

// Edits and reasons lie in the same order as the entries that own them, so the front one belongs
// to the oldest entry of its kind. Snapshots are not dropped: kept entries point to them by index,
// and removing any would shift the rest.
void RunJournal::dropBefore(std::uint64_t tick) {
    while (!entries_.empty() && tickOf(entries_.front()) < tick) {
        const JournalKind kind = kindOf(entries_.front());
        if (kind == JournalKind::Edited) {
            edits_.pop_front();
            // Counting the drop keeps the running numbers in later entries right.
            ++editsDropped_;
        } else if (hasReason(kind)) {
            reasons_.pop_front();
            ++reasonsDropped_;
        }
        entries_.pop_front();
        ++droppedEntries_;
    }
    firstTick_ = tick;
}

JournalEntry RunJournal::entry(std::size_t index) const {
    const Stored& stored = entries_.at(index);
    JournalEntry entry;
    entry.tick = tickOf(stored);
    entry.kind = kindOf(stored);
    if (stored.task != noTask)
        entry.taskId = snapshots_[stored.task].id;
    // Checked first because `detail` is a reason's number only for these kinds; elsewhere it may
    // be an action count or an edit's number.
    if (hasReason(entry.kind)) {
        const std::uint32_t other = reasonOf(stored).tookOverFrom;
        if (other != noTask)
            entry.otherTaskId = snapshots_[other].id;
    }
    entry.scripted = (stored.packed & 1u << 5) != 0;
    entry.unblocked = (stored.packed & 1u << 6) != 0;
    entry.startedIo = (stored.packed & 1u << 7) != 0;
    entry.time = timeOfDay(stored.packed >> 8);
    return entry;
}

// noTask is quoted as an empty name, so it is not used as an index.
void RunJournal::quoteInto(std::string& out, std::uint32_t snapshot) const {
    journal::quotedName(out, snapshot == noTask ? std::string_view()
                                                : std::string_view(*snapshots_[snapshot].name));
}

std::string RunJournal::quoted(std::uint32_t snapshot) const {
    std::string out;
    quoteInto(out, snapshot);
    return out;
}

namespace {

// The parts a line is made of, kept from one line to the next, so that a printed journal of
// a million lines makes no allocation per line.
struct LineParts {
    std::string name;
    // The quoted name of the task taken over from, or an edited task's earlier name.
    std::string other;
    // The wording of the event, before the tick is put to it.
    std::string what;
    // Room for wrapping the text once more, for an I/O start or a scripted line.
    std::string framed;
};

// One set per thread, so that threads building lines do not write into each other's buffers.
thread_local LineParts lineParts;

// A long name leaves no lasting buffer of its size behind.
void release(std::string& part) {
    // Up to 65536 bytes are kept for reuse. Above that the string is swapped with an empty one, as
    // clear() alone would keep the capacity.
    constexpr std::size_t kept = 1 << 16;
    if (part.capacity() > kept)
        std::string().swap(part);
    else
        part.clear();
}

} // namespace

std::string RunJournal::lineText(std::size_t index) const {
    std::string text;
    appendLineText(index, text);
    return text;
}

void RunJournal::appendLineText(std::size_t index, std::string& out) const {
    const Stored& stored = entries_.at(index);
    const JournalKind kind = kindOf(stored);
    // Needs neither a task nor the shared parts, so it is done before they are touched.
    if (kind == JournalKind::RunOver)
        return journal::runOver(out);
    LineParts& parts = lineParts;
    // Empties the parts on every way out, an exception included, so that no text is carried into
    // the next line.
    struct Released {
        LineParts& parts;
        ~Released() {
            release(parts.name);
            release(parts.other);
            release(parts.what);
            release(parts.framed);
        }
    } released{parts};
    quoteInto(parts.name, stored.task);
    // A view into parts.name, which must not change until the line is done.
    const std::string_view name = parts.name;
    const auto priority = [&](std::uint32_t snapshot) {
        return snapshot == noTask ? std::string("0")
                                  : std::to_string(snapshots_[snapshot].priority);
    };
    const bool unblocked = (stored.packed & 1u << 6) != 0;

    std::string& what = parts.what;
    switch (kind) {
    case JournalKind::Ran:
        journal::ran(what, name, stored.detail);
        break;
    case JournalKind::Chosen:
    case JournalKind::Preempting:
    case JournalKind::TurnOver: {
        const Reason& reason = reasonOf(stored);
        if (reason.tookOverFrom != noTask)
            quoteInto(parts.other, reason.tookOverFrom);
        journal::chosen(
            what, name,
            choiceText(reason.why, parts.other,
                       reason.blocked == noTask ? std::string() : quoted(reason.blocked)));
        break;
    }
    case JournalKind::Unblocked:
        journal::unblocked(what, name);
        break;
    case JournalKind::Finished:
        journal::finished(what, name);
        break;
    case JournalKind::ZeroPriority:
        journal::zeroPriority(what, name, priority(stored.task));
        break;
    case JournalKind::ZeroPriorityAtSelection:
        journal::removedAtSelection(what, name, unblocked,
                                    journal::priorityAtSelection(priority(stored.task)));
        break;
    case JournalKind::NoActionsAtSelection:
        journal::removedAtSelection(what, name, unblocked, journal::noActionsAtSelection());
        break;
    case JournalKind::EmptyList:
        journal::emptyList(what);
        break;
    case JournalKind::IdleInterrupted:
        journal::idleInterrupted(what, name);
        break;
    case JournalKind::IdleRemoved:
        journal::idleRemoved(what, name);
        break;
    case JournalKind::IdleInIo:
        journal::idleInIo(what, name);
        break;
    case JournalKind::AwaitingIo:
        journal::awaitingIo(what);
        break;
    case JournalKind::IoDone:
        journal::ioDone(what, name);
        break;
    case JournalKind::ReleasedFromIo:
        journal::releasedFromIo(what, name);
        break;
    case JournalKind::ReleasedFromInterrupt:
        journal::releasedFromInterrupt(what, name);
        break;
    case JournalKind::NoTaskToUnblock:
        journal::noTaskToUnblock(what, name);
        break;
    case JournalKind::NothingToUnblock:
        journal::nothingToUnblock(what, name);
        break;
    case JournalKind::Added:
        // The count was stored as unsigned, and the cast brings a negative one back: -1 is held as
        // 4294967295 and read as -1.
        journal::added(what, name, static_cast<std::int32_t>(stored.detail), priority(stored.task));
        break;
    case JournalKind::Interrupted:
        journal::interrupted(what, name);
        break;
    case JournalKind::Edited: {
        const Edit& edit = edits_[stored.detail - editsDropped_];
        const Snapshot& before = snapshots_[edit.before];
        const Snapshot& after = snapshots_[stored.task];
        quoteInto(parts.other, edit.before);
        // Filled in a fixed order: name, priority, actions, blocked flag. An edit that changed
        // none of them leaves it empty.
        std::string changes;
        if (*before.name != *after.name)
            changes = journal::changeList(changes, journal::nameChange(parts.other, name));
        if (before.priority != after.priority)
            changes = journal::changeList(changes,
                                          journal::priorityChange(before.priority, after.priority));
        if (edit.countBefore != edit.countAfter)
            changes = journal::changeList(
                changes, journal::actionsChange(edit.countBefore, edit.countAfter));
        if (edit.blockedBefore != edit.blockedAfter)
            changes = journal::changeList(
                changes, journal::blockedChange(edit.blockedBefore, edit.blockedAfter));
        // The line calls the task by its earlier name; a new name appears only among the changes.
        journal::edited(what, parts.other, changes);
        break;
    }
    case JournalKind::RemovedByUser:
        journal::removed(what, name);
        break;
    case JournalKind::NoTaskToRemove:
        journal::noTaskToRemove(what, name);
        break;
    case JournalKind::NoTaskToEdit:
        journal::noTaskToEdit(what, name);
        break;
    case JournalKind::NoTaskToInterrupt:
        journal::nothingToInterrupt(what);
        break;
    case JournalKind::RunOver:
        break;
    }
    // The result goes to a second buffer because `what` is the input. The swap puts it back, and
    // `framed` is emptied for the scripted case below.
    if ((stored.packed & 1u << 7) != 0) {
        journal::startsIo(parts.framed, what);
        std::swap(parts.framed, what);
        parts.framed.clear();
    }
    const bool scripted = (stored.packed & 1u << 5) != 0;
    // A scripted line is built aside and then wrapped into `out`; any other is written straight to
    // `out`.
    std::string& line = scripted ? parts.framed : out;
    if (isUserAction(kind))
        journal::beforeTickLine(line, tickOf(stored), what);
    else
        journal::tickLine(line, tickOf(stored), what);
    if (scripted)
        journal::scripted(out, parts.framed);
}

std::string RunJournal::timeText(std::size_t index) const {
    return formatTime(timeOfDay(entries_.at(index).packed >> 8), timeSeparator_);
}

std::size_t RunJournal::indexOfTick(std::uint64_t tick) const noexcept {
    // User actions before a tick carry its number and come first: the tick's own entry is
    // the last with that number.
    const auto after = std::upper_bound(
        entries_.begin(), entries_.end(), tick,
        [this](std::uint64_t t, const Stored& stored) { return t < tickOf(stored); });
    if (after == entries_.begin())
        return size();
    const auto found = std::prev(after);
    // With Added at 5, Ran at 5 and Added at 6, tick 5 finds Ran, while tick 6 has only a user
    // action and gives size(), the value for not found.
    if (tickOf(*found) != tick || isUserAction(kindOf(*found)))
        return size();
    return static_cast<std::size_t>(found - entries_.begin());
}

// Entries, edits and reasons count by size, snapshots by capacity. A name shared by several
// snapshots is counted once for each of them.
std::size_t RunJournal::memoryBytes() const noexcept {
    std::size_t bytes = sizeof(*this) + entries_.size() * sizeof(Stored) +
                        edits_.size() * sizeof(Edit) + reasons_.size() * sizeof(Reason) +
                        snapshots_.capacity() * sizeof(Snapshot) + snapshotOfId_.memoryBytes();
    for (const Snapshot& snapshot : snapshots_)
        bytes += nameBytes(snapshot.name);
    return bytes;
}
