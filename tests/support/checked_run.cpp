// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_run.h"

#include "table_rows.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <utility>

// Drives a TaskScheduler and a ReferenceModel through the same actions and reports in words where
// they part. An action with a valid position goes to the scheduler and then to the model; one
// outside the list goes to the scheduler alone, which must throw. Failed refusals gather in a
// string, and the next full comparison hands them out along with the differing events and state.
// Both sides take their time from one tick counter, which has to advance before either of them
// ticks. An empty report means that no difference was found.
std::string describe(const UserAction& action) {
    std::ostringstream out;
    switch (action.kind) {
    case UserAction::Kind::Add:
        out << "add \"" << action.name << "\", " << action.opCount << " actions, priority "
            << action.priority;
        if (action.ioEvery != 0)
            out << ", I/O of " << action.ioTicks << " ticks every " << action.ioEvery << " actions";
        break;
    case UserAction::Kind::Unblock:
        out << "unblock " << action.position;
        break;
    case UserAction::Kind::Remove:
        out << "remove " << action.position;
        break;
    case UserAction::Kind::Block:
        out << "block";
        break;
    case UserAction::Kind::Edit:
        out << "edit " << action.position << " to \"" << action.name << "\", " << action.opCount
            << " actions, priority " << action.priority << (action.blocked ? ", blocked" : "");
        break;
    case UserAction::Kind::Start:
        out << "start";
        break;
    case UserAction::Kind::Tick:
        out << "tick";
        break;
    }
    return out.str();
}

// The remainders wrap the clock at midnight: tick 3661 gives 1, 1, 1, and tick 86400 gives 0, 0, 0
// again.
LocalTime timeOf(std::uint64_t tick) {
    return {static_cast<int>(tick / 3600 % 24), static_cast<int>(tick / 60 % 60),
            static_cast<int>(tick % 60)};
}

// The model is given this text while the scheduler's clock reads timeOf, so the arithmetic of the
// two must stay in step. The parts are at most 23, 59 and 59, so the text takes eight characters
// and its terminator.
std::string timeTextOf(std::uint64_t tick) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(tick / 3600 % 24),
                  static_cast<int>(tick / 60 % 60), static_cast<int>(tick % 60));
    return text;
}

// The clock captures this and reads ticks_ afresh at each call, so the object must stay where it
// was built. ticks_ is declared before scheduler_ and therefore has its value before the scheduler
// can ask for the time.
CheckedRun::CheckedRun(Depth depth)
    : depth_(depth), scheduler_([this] { return timeOf(ticks_); }),
      model_(depth == Depth::Everything ? ReferenceModel::Table::Kept
                                        : ReferenceModel::Table::NotKept) {
    // The view is made after this call, so it starts from the table as the header left it.
    scheduler_.writeHeader();
    if (depth_ == Depth::Everything)
        view_ = std::make_unique<MirrorView>(scheduler_.taskList(), scheduler_.table());
}

void CheckedRun::apply(const UserAction& action) {
    const int count = scheduler_.taskList().count();
    // Judged against the list before the action: with three entries, 0 to 2 are inside, while -1
    // and 3 must be refused.
    const bool inside = action.position >= 0 && action.position < count;
    // Only std::out_of_range counts as a refusal; any other exception leaves apply. The model is
    // not touched on this path, so a scheduler that changes something before it throws shows up as
    // a difference.
    const auto refused = [&](auto change) {
        try {
            change();
        } catch (const std::out_of_range&) {
            return;
        }
        refusals_ += describe(action) + " was not refused; ";
    };
    // The priority comes before the number of actions here, the reverse of the order in addTask.
    TaskEdit edit{action.name, action.priority, action.opCount, action.blocked};
    switch (action.kind) {
    case UserAction::Kind::Add:
        scheduler_.addTask(action.name, action.opCount, action.priority,
                           {action.ioEvery, action.ioTicks});
        model_.addTask(action.name, action.opCount, action.priority, action.ioEvery,
                       action.ioTicks);
        break;
    case UserAction::Kind::Unblock:
        if (!inside) {
            refused([&] { scheduler_.unblockTask(action.position); });
            break;
        }
        scheduler_.unblockTask(action.position);
        model_.unblockTask(action.position);
        break;
    case UserAction::Kind::Remove:
        if (!inside) {
            refused([&] { scheduler_.removeTask(action.position); });
            break;
        }
        scheduler_.removeTask(action.position);
        model_.removeTask(action.position);
        break;
    case UserAction::Kind::Block:
        scheduler_.blockCurrent();
        model_.blockCurrent();
        break;
    case UserAction::Kind::Edit:
        if (!inside) {
            refused([&] { scheduler_.editTask(action.position, edit); });
            break;
        }
        scheduler_.editTask(action.position, edit);
        model_.editTask(action.position, edit);
        break;
    case UserAction::Kind::Start:
        scheduler_.requestSelection();
        model_.requestSelection();
        break;
    case UserAction::Kind::Tick:
        // Counted first, so that the scheduler's clock and the text given to the model name the
        // same second: the first tick is 00:00:01 for both.
        ++ticks_;
        scheduler_.tick();
        model_.tick(timeTextOf(ticks_));
        break;
    }
}

// Takes the events from both sides even when they agree, so the next call covers only what
// happened in between. The order of the events matters as well as their content.
std::string CheckedRun::eventDifferences() {
    const std::vector<RecordedEvent> told = recorder_.takeEvents();
    const std::vector<RecordedEvent> expected = model_.takeEvents();
    if (told == expected)
        return {};
    return "the events were\n" + describe(told) + "instead of\n" + describe(expected);
}

namespace {

// The two sides hold separate task objects, so their addresses can't be compared. These overloads
// turn either kind of pointer into its id, or "none" for null, and the texts are compared instead.
std::string describe(const TTask* task) {
    return task ? std::to_string(task->id) : "none";
}

std::string describe(const ReferenceModel::TaskPtr& task) {
    return task ? std::to_string(task->id) : "none";
}

} // namespace

// Refusals and events are used up by the call, but the state is compared as it stands, so a
// lasting difference is reported again each time.
std::string CheckedRun::differences() {
    std::ostringstream out;
    out << std::exchange(refusals_, {}) << eventDifferences();
    // There is no view when the run was made without the table.
    if (view_)
        out << view_->faults();

    const TaskList& list = scheduler_.taskList();
    if (list.count() != model_.count()) {
        out << "the list holds " << list.count() << " entries instead of " << model_.count()
            << "; ";
    } else {
        // Reached only with equal counts, since the index is used on both lists and would
        // otherwise run past the shorter one.
        for (int i = 0; i < list.count(); ++i) {
            const ReferenceModel::Entry& entry = model_.list[static_cast<std::size_t>(i)];
            const TTask& task = list.taskAt(i);
            const ReferenceModel::Task& same = *entry.task;
            if (list.textAt(i) != entry.text || task.id != same.id || *task.name != same.name ||
                task.opCount != same.opCount || task.priority != same.priority ||
                task.blocked != same.blocked || task.ioUntil != same.ioUntil) {
                out << "entry " << i << " is \"" << list.textAt(i) << "\", task " << task.id
                    << " {\"" << *task.name << "\", " << task.opCount << ", " << task.priority
                    << ", " << task.blocked << ", away to " << task.ioUntil << "} instead of \""
                    << entry.text << "\", task " << same.id << " {\"" << same.name << "\", "
                    << same.opCount << ", " << same.priority << ", " << same.blocked << ", away to "
                    << same.ioUntil << "}; ";
            }
        }
    }

    // Comparing the texts also covers the case where only one side has a current task, such as "4"
    // against "none".
    if (describe(scheduler_.currentTask()) != describe(model_.currentTask))
        out << "the current task is " << describe(scheduler_.currentTask()) << " instead of "
            << describe(model_.currentTask) << "; ";
    if (scheduler_.taskActive() != model_.taskActive)
        out << "taskActive is " << scheduler_.taskActive() << "; ";
    if (scheduler_.shownName() != model_.shownName ||
        scheduler_.shownPriority() != model_.shownPriority ||
        scheduler_.shownRemaining() != model_.shownRemaining)
        out << "the shown values are \"" << scheduler_.shownName() << "\", "
            << scheduler_.shownPriority() << ", " << scheduler_.shownRemaining() << " instead of \""
            << model_.shownName << "\", " << model_.shownPriority << ", " << model_.shownRemaining
            << "; ";
    if (scheduler_.tickCount() != model_.tickCount)
        out << "the tick count is " << scheduler_.tickCount() << "; ";

    // The model keeps its table only at this depth. Otherwise just the number of rows is checked,
    // one more than the entries: five entries need six rows.
    if (depth_ == Depth::Everything) {
        const std::vector<Row> rows = tableRows(scheduler_.table());
        if (rows != model_.table) {
            out << "the table reads\n";
            for (const Row& row : rows)
                out << "  " << row[0] << " | " << row[1] << " | " << row[2] << " | " << row[3]
                    << "\n";
            out << "instead of\n";
            for (const Row& row : model_.table)
                out << "  " << row[0] << " | " << row[1] << " | " << row[2] << " | " << row[3]
                    << "\n";
        }
    } else if (scheduler_.table().rowCount() != list.count() + 1) {
        out << "the table has " << scheduler_.table().rowCount() << " rows; ";
    }
    return out.str();
}
