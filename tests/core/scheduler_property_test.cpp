// Random sequences of what the user can do between ticks, and ticks. The scheduler must
// keep its table consistent with its list throughout, tell its observers of every change
// and, as long as every name singles out its own entry, produce exactly what a literal
// rendering of the tick's rules produces.

#include "task_scheduler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <rapidcheck.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::array<std::string, 4>;
// Row 0 of the table, which also fixes the column order for every Row here: name, priority,
// status, time.
const Row header{"Имя", "Приоритет", "Статус", "Время"};
const std::string running = "Выполняется";
const std::string waiting = "Ожидает";
const std::string ready = "Готов";

// ---------------------------------------------------------------------------------------
// Steps

enum class Action { Add, Remove, Block, Edit, Tick, Start };

// Each step carries values for every field, and an action ignores those it has no use for.
// Positions and names are resolved against the list when the step is played, so a sequence stays
// playable after shrinking has dropped some of its steps.
struct Step {
    Action action = Action::Tick;
    int name = 0;     // index into the name pool
    int form = 0;     // which letter-case form of that name
    int position = 0; // taken modulo the list's count
    std::int32_t opCount = 0;
    std::int64_t priority = 0;
    bool blocked = false;
    bool rename = false;
};

// RapidCheck finds this overload by argument-dependent lookup when it prints a failing sequence.
// Block, Tick and Start have no values worth showing, so just their names appear.
void showValue(const Step& step, std::ostream& out) {
    // Indexed by the value of Action, so the order must follow the enumerators.
    static const char* const names[] = {"Add", "Remove", "Block", "Edit", "Tick", "Start"};
    out << names[static_cast<int>(step.action)];
    switch (step.action) {
    case Action::Add:
        out << "(name " << step.name << "/" << step.form << ", ops " << step.opCount << ", prio "
            << step.priority << ")";
        break;
    case Action::Remove:
        out << "(" << step.position << ")";
        break;
    case Action::Edit:
        out << "(" << step.position << ", rename " << step.rename << " " << step.name << "/"
            << step.form << ", ops " << step.opCount << ", prio " << step.priority << ", blocked "
            << step.blocked << ")";
        break;
    default:
        break;
    }
}

rc::Gen<Step> steps(int namePoolSize) {
    using rc::gen::set;
    // The weights make about 7 steps in 15 a tick and 3 an addition, so that lists grow and tasks
    // get to run. The rarer values lie outside the limits: 2000000 actions exceed the 1000000
    // shown, priority 1000 is the most shown, 40000 does not fit 16 bits, and -1 equals the
    // placeholder's priority. inRange leaves out its upper end, so forms are 0 to 2 and positions
    // 0 to 15.
    return rc::gen::build<Step>(
        set(&Step::action, rc::gen::weightedElement<Action>({{3, Action::Add},
                                                             {1, Action::Remove},
                                                             {1, Action::Block},
                                                             {2, Action::Edit},
                                                             {7, Action::Tick},
                                                             {1, Action::Start}})),
        set(&Step::name, rc::gen::inRange(0, namePoolSize)),
        set(&Step::form, rc::gen::inRange(0, 3)), set(&Step::position, rc::gen::inRange(0, 16)),
        set(&Step::opCount, rc::gen::weightedElement<std::int32_t>(
                                {{2, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 6}, {1, -1}, {1, 2000000}})),
        set(&Step::priority,
            rc::gen::weightedElement<std::int64_t>(
                {{2, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 7}, {1, 1000}, {1, -1}, {1, 40000}})),
        set(&Step::blocked, rc::gen::weightedElement<bool>({{3, false}, {1, true}})),
        set(&Step::rename, rc::gen::arbitrary<bool>()));
}

// Up to 60 steps; a failing sequence shrinks to fewer.
rc::Gen<std::vector<Step>> sequences(int namePoolSize) {
    return rc::gen::resize(60, rc::gen::container<std::vector<Step>>(steps(namePoolSize)));
}

// Names in three letter-case forms each; forms of one name are equal ignoring case, forms of
// different names are not (е and ё, a name and its prefix, Latin and Cyrillic look-alikes).
const std::vector<std::array<std::string, 3>> caseForms = {
    {"alpha", "Alpha", "ALPHA"},    {"alp", "Alp", "ALP"},
    {"задача", "Задача", "ЗАДАЧА"}, {"ёжик", "Ёжик", "ЁЖИК"},
    {"ежик", "Ежик", "ЕЖИК"},       {"λόγος", "Λόγος", "ΛΌΓΟΣ"},
    {"ærø", "Ærø", "ÆRØ"},          {"cat", "Cat", "CAT"},
    {"сат", "Сат", "САТ"},          {"отчёт 2", "Отчёт 2", "ОТЧЁТ 2"},
};

// Which name of caseForms a text is a form of.
int nameOf(const std::string& text) {
    // The comparison is exact, since each form is listed. A text that is not in caseForms gives
    // -1, and two such texts would count as the same name in Model::positionOfText, so the model
    // must be fed names from caseForms.
    for (std::size_t i = 0; i < caseForms.size(); ++i) {
        if (std::find(caseForms[i].begin(), caseForms[i].end(), text) != caseForms[i].end())
            return static_cast<int>(i);
    }
    return -1;
}

// Names for the run with duplicates and free renames.
const std::vector<std::string> loosePool = {"a", "A", "b", "задача", "ЗАДАЧА", "ёж", "Ёж", "ЕЖ"};

std::string timeText(int tick) {
    // Eight characters and the terminator are needed; the hours wrap at 24. Tick 75 gives
    // 00:01:15.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", tick / 3600 % 24, tick / 60 % 60, tick % 60);
    return text;
}

// Must split a tick just as timeText does: the scheduler's clock returns this value, and the
// expected table cells are made with timeText.
LocalTime timeOf(int tick) {
    return {tick / 3600 % 24, tick / 60 % 60, tick % 60};
}

// ---------------------------------------------------------------------------------------
// The reference: the tick's rules as they read, on plain vectors.

struct Model {
    struct Task {
        std::string name;
        std::int32_t opCount;
        std::int16_t priority;
        bool blocked;
    };
    using TaskPtr = std::shared_ptr<Task>;
    // The text is fixed when the entry is added, while an edit renames the task alone, so the two
    // can differ. Rows are looked up by this text ignoring case, which is why the model allows
    // renames in letter case only.
    struct Entry {
        std::string text;
        TaskPtr task;
    };

    std::vector<Entry> list;
    // Entry i of the list has row i + 1, and the table has one row more than the list after every
    // operation.
    std::vector<Row> table{header};
    // Where selection starts from. With priority -1 it loses to an unblocked task of priority 0 or
    // more, and a task of priority -1 or less cannot replace it. It is not in the list, so a tick
    // that ends up with it does no action.
    TaskPtr placeholder = std::make_shared<Task>(Task{"", 0, -1, false});
    // Null until the first tick. It is kept when taskActive turns false and when the task is
    // removed from the list, so it may point to a task that has no entry.
    TaskPtr currentTask;
    bool taskActive = false;
    // The shown values are set when a tick chooses a task and stay as they are after that task has
    // left, until another choice.
    std::string shownName;
    int shownPriority = 0;
    int shownRemaining = 0;

    // Priorities are stored in 16 bits and cut to the nearest limit rather than wrapped: 40000
    // becomes 32767.
    static std::int16_t priorityOf(std::int64_t value) {
        return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
    }

    int count() const { return static_cast<int>(list.size()); }

    // Compares identity, not names, so it gives -1 for the placeholder and for a current task that
    // has been removed.
    int positionOfTask(const TaskPtr& task) const {
        for (int i = 0; i < count(); ++i) {
            if (list[i].task == task)
                return i;
        }
        return -1;
    }

    int positionOfText(const std::string& text) const {
        for (int i = 0; i < count(); ++i) {
            if (nameOf(list[i].text) == nameOf(text))
                return i;
        }
        return -1;
    }

    // Being current comes before being blocked: a current task that was just blocked is still
    // written as running by the next tick if that tick does not choose another.
    std::string statusOf(const TaskPtr& task) const {
        if (task == currentTask)
            return running;
        if (task->blocked)
            return waiting;
        return ready;
    }

    void resizeTable() { table.resize(list.size() + 1); }

    void add(const std::string& name, std::int32_t opCount, std::int64_t priority) {
        TaskPtr task = std::make_shared<Task>(Task{name, opCount, priorityOf(priority), false});
        list.push_back({name, task});
        // The time cell stays empty until a tick writes the row.
        table.push_back({});
        table.back()[0] = task->name;
        table.back()[1] = std::to_string(task->priority);
        table.back()[2] = statusOf(task);
    }

    void remove(int position) {
        // Erasing the entry drops the last row of the table, not the row of the entry. With A, B,
        // C listed, removing A leaves the rows of A and B on view until the next tick rewrites
        // them for B and C.
        list.erase(list.begin() + position);
        resizeTable();
    }

    void edit(int position, const std::string& name, std::int64_t priority, std::int32_t opCount,
              bool blocked) {
        Task& task = *list[position].task;
        // An empty name means "keep the present one". Nothing is written to the table here, so its
        // row shows the old values until the next tick.
        if (!name.empty())
            task.name = name;
        task.priority = priorityOf(priority);
        task.opCount = opCount;
        task.blocked = blocked;
    }

    void blockCurrent() {
        // Between turns there is nothing to block, though currentTask may still point to the last
        // task that ran.
        if (taskActive)
            currentTask->blocked = true;
    }

    void writeTaskToTable(const TaskPtr& task, const std::string& time) {
        // The row is found by name and not by position, so two entries of one name would both be
        // written to the first one's row. That is why the model is limited to unique names.
        const int row = positionOfText(task->name) + 1;
        RC_ASSERT(row >= 1); // the run keeps every name its own entry's
        table[row] = {task->name, std::to_string(task->priority), statusOf(task), time};
    }

    void writeToTable(const std::string& time) {
        for (int i = 0; i < count(); ++i)
            writeTaskToTable(list[i].task, time);
    }

    TaskPtr selectNextTask() {
        TaskPtr best = placeholder;
        for (const Entry& entry : list) {
            // The comparison is strict, so among equal priorities the first in the list wins.
            if (entry.task->priority > best->priority && !entry.task->blocked)
                best = entry.task;
        }
        // An unblocked task was found, as it must have beaten -1.
        if (best->priority != -1)
            return best;
        // With no unblocked candidate, blocked tasks compete too and the winner is unblocked: of
        // two blocked tasks with priorities 3 and 5, the second is chosen and can act in this same
        // tick. If nothing beats the placeholder, it is returned unchanged.
        for (const Entry& entry : list) {
            if (entry.task->priority > best->priority)
                best = entry.task;
        }
        best->blocked = false;
        return best;
    }

    bool hasGreaterTask() const {
        for (const Entry& entry : list) {
            // Blocked tasks count here although selection passes over them. A blocked task of
            // higher priority therefore forces a new choice at each tick, which may pick the same
            // task again or an equal one that stands earlier in the list.
            if (entry.task->priority > currentTask->priority)
                return true;
        }
        return false;
    }

    void tick(const std::string& time) {
        // currentTask is read by hasGreaterTask, and the order of this condition keeps it from
        // being read while still null: taskActive is set to true just after a task has been
        // chosen.
        if (!taskActive || hasGreaterTask()) {
            currentTask = selectNextTask();
            taskActive = true;
            shownName = currentTask->name;
            // The shown count is limited, the task's own is not yet: 2000000 actions show as
            // 1000000, and the first action then leaves the task with 999999.
            shownRemaining = std::clamp<int>(currentTask->opCount, 0, 1000000);
            shownPriority = std::clamp<int>(currentTask->priority, 0, 1000);
        }
        // Written after the choice and before any removal, so the table shows the new task as
        // running and a finishing task still gets its row for this tick.
        writeToTable(time);
        const int p = positionOfTask(currentTask);
        // A tick without an action. A blocked task loses its turn but stays listed; one of
        // priority below 1 or with no actions left is removed. A task with 1 action thus acts at
        // one tick and leaves at the next.
        if (p == -1 || currentTask->priority < 1 || currentTask->opCount < 1 ||
            currentTask->blocked) {
            if (p >= 0 && !currentTask->blocked)
                remove(p);
            taskActive = false;
        } else {
            // The task's count follows the shown one, not the other way round. If the running task
            // showing 3 is edited to 6 and not chosen anew, this tick leaves it with 2.
            shownRemaining = std::clamp(shownRemaining - 1, 0, 1000000);
            currentTask->opCount = shownRemaining;
        }
    }
};

// ---------------------------------------------------------------------------------------
// A view that knows only what the notifications tell it, as the window's models do.

class MirrorView : public TaskListObserver, public StatusTableObserver {
public:
    // Rows already in the table are copied, but entries of the list are not, so the view has to be
    // attached while the list is still empty.
    explicit MirrorView(TaskScheduler& scheduler) : scheduler_(scheduler) {
        for (int r = 0; r < table().rowCount(); ++r)
            rows_.push_back(readRow(r));
        scheduler.taskList().addObserver(*this);
        scheduler.table().addObserver(*this);
    }
    ~MirrorView() {
        scheduler_.taskList().removeObserver(*this);
        scheduler_.table().removeObserver(*this);
    }
    // The observers are registered by address, so a copy would be unknown to the scheduler and yet
    // try to detach itself.
    MirrorView(const MirrorView&) = delete;
    MirrorView& operator=(const MirrorView&) = delete;

    // What went wrong so far, empty if nothing; also checks that the view is up to date.
    std::string faults() {
        // Meant to be called between steps, when each announced change must have been completed.
        // Faults pile up and are not cleared, so an early one is still reported later.
        if (pending_ != Pending{})
            fault("a change was announced but never finished");
        std::vector<std::string> texts;
        for (int i = 0; i < list().count(); ++i)
            texts.emplace_back(list().textAt(i));
        if (texts != texts_)
            fault("the list view is out of date");
        std::vector<Row> rows;
        for (int r = 0; r < table().rowCount(); ++r)
            rows.push_back(readRow(r));
        if (rows != rows_)
            fault("the table view is out of date");
        return faults_.str();
    }

    void entryAboutToBeAppended(int position) override {
        // At this moment the list must not have grown yet, and an entry can be added at the end
        // alone.
        announce(Kind::Append, position, position, position == list().count());
    }
    void entryAppended(int position) override {
        finish(Kind::Append, position, position, list().count() == position + 1);
        if (position >= 0 && position <= static_cast<int>(texts_.size()))
            texts_.insert(texts_.begin() + position, std::string(list().textAt(position)));
    }
    void entryAboutToBeRemoved(int position) override {
        announce(Kind::RemoveEntry, position, position, position >= 0 && position < list().count());
    }
    void entryRemoved(int position) override {
        // texts_ still has its old size here, so the list must already be one shorter than the
        // view.
        finish(Kind::RemoveEntry, position, position,
               list().count() == static_cast<int>(texts_.size()) - 1);
        if (position >= 0 && position < static_cast<int>(texts_.size()))
            texts_.erase(texts_.begin() + position);
    }

    void rowsAboutToBeInserted(int first, int last) override {
        announce(Kind::Insert, first, last,
                 first >= 0 && first <= table().rowCount() && first <= last);
    }
    void rowsInserted(int first, int last) override {
        // Both ends are included: inserting rows 3..4 into a view of 3 rows must leave the table
        // with 5.
        finish(Kind::Insert, first, last,
               table().rowCount() == static_cast<int>(rows_.size()) + last - first + 1);
        for (int r = first; r <= last && r <= static_cast<int>(rows_.size()); ++r)
            rows_.insert(rows_.begin() + r, readRow(r));
    }
    void rowsAboutToBeRemoved(int first, int last) override {
        // Row 0 is the header and must not be removed; the rows announced must still exist.
        announce(Kind::RemoveRows, first, last,
                 first >= 1 && first <= last && last < table().rowCount());
    }
    void rowsRemoved(int first, int last) override {
        finish(Kind::RemoveRows, first, last,
               table().rowCount() == static_cast<int>(rows_.size()) - (last - first + 1));
        if (first >= 0 && first <= last && last < static_cast<int>(rows_.size()))
            rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    }
    void rowsChanged(int first, int last) override {
        // Changed rows are reported by this one call without an announcement, and it must not come
        // between the two halves of an insertion or removal.
        if (pending_ != Pending{} || first < 0 || first > last || last >= table().rowCount()) {
            fault("rows changed " + range(first, last));
            return;
        }
        for (int r = first; r <= last; ++r)
            rows_[static_cast<std::size_t>(r)] = readRow(r);
    }

private:
    enum class Kind { None, Append, RemoveEntry, Insert, RemoveRows };
    // The default value means that no change is under way, which is why the checks compare with
    // Pending{}.
    struct Pending {
        Kind kind = Kind::None;
        int first = 0;
        int last = 0;
        bool operator==(const Pending&) const = default;
    };

    const TaskList& list() const { return scheduler_.taskList(); }
    const StatusTable& table() const { return scheduler_.table(); }
    Row readRow(int r) const {
        Row row;
        // cell() takes the column first and the row second.
        for (int c = 0; c < 4; ++c)
            row[static_cast<std::size_t>(c)] = table().cell(c, r);
        return row;
    }
    static std::string range(int first, int last) {
        return std::to_string(first) + ".." + std::to_string(last);
    }
    void fault(const std::string& what) { faults_ << what << "; "; }
    void announce(Kind kind, int first, int last, bool valid) {
        // A faulty announcement is still remembered, so its completion is matched against it and
        // not against an older one.
        if (pending_ != Pending{} || !valid)
            fault("bad announcement " + range(first, last));
        pending_ = {kind, first, last};
    }
    void finish(Kind kind, int first, int last, bool valid) {
        if (pending_ != Pending{kind, first, last} || !valid)
            fault("unmatched completion " + range(first, last));
        // Reset even after a mismatch, so that one fault does not make every later notification
        // look wrong.
        pending_ = {};
    }

    TaskScheduler& scheduler_;
    std::vector<std::string> texts_;
    std::vector<Row> rows_;
    Pending pending_;
    std::ostringstream faults_;
};

// ---------------------------------------------------------------------------------------
// Running a sequence

struct Session {
    // The order of the members matters: the scheduler's clock reads ticks, and the view refers to
    // the scheduler. Destruction runs backwards, so the view detaches while the scheduler still
    // exists.
    int ticks = 0;
    TaskScheduler scheduler{[this] {
        return timeOf(ticks);
    }};
    MirrorView view{scheduler};

    // The view is attached by now, so it has to learn of the header through notifications like any
    // other change.
    Session() { scheduler.writeHeader(); }

    std::vector<Row> rows() const {
        std::vector<Row> result;
        for (int r = 0; r < scheduler.table().rowCount(); ++r) {
            Row row;
            for (int c = 0; c < 4; ++c)
                row[static_cast<std::size_t>(c)] = scheduler.table().cell(c, r);
            result.push_back(row);
        }
        return result;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (int i = 0; i < scheduler.taskList().count(); ++i)
            result.emplace_back(scheduler.taskList().textAt(i));
        return result;
    }

    // A tick, and what must hold after any tick whatever the names.
    void tick() {
        const TaskList& list = scheduler.taskList();
        // Taken before the tick because the checks below also need a task that the tick removes
        // from the list.
        std::vector<TaskRef> before;
        for (int i = 0; i < list.count(); ++i)
            before.push_back(list.sharedTaskAt(i));

        // Advanced first, so the clock gives the scheduler the same time that the expected rows
        // are made with.
        ++ticks;
        scheduler.tick();

        const StatusTable& table = scheduler.table();
        RC_ASSERT(table.rowCount() == list.count() + 1);
        RC_ASSERT(rows()[0] == header);
        // Selection measures tasks against the placeholder, so a tick must neither list it nor
        // change its name, priority or count.
        const TTask& placeholder = scheduler.placeholder();
        RC_ASSERT(list.positionOfTask(&placeholder) == -1);
        RC_ASSERT(placeholder.name->empty());
        RC_ASSERT(placeholder.priority == -1);
        RC_ASSERT(placeholder.opCount == 0);
        RC_ASSERT(scheduler.shownPriority() >= 0);
        RC_ASSERT(scheduler.shownPriority() <= 1000);
        RC_ASSERT(scheduler.shownRemaining() >= 0);
        RC_ASSERT(scheduler.shownRemaining() <= 1000000);
        // Every row was written by this tick for the task that stood at its position,
        // before a finished task left.
        for (int r = 1; r < table.rowCount(); ++r) {
            // Row r belongs to position r - 1 of the old list. If A of A, B, C finishes, the two
            // rows left are those of A and B, and C's row is gone. The number of actions is not in
            // the table, so its change after the writing does not matter here.
            const TTask& task = *before[static_cast<std::size_t>(r - 1)];
            const std::string status = &task == scheduler.currentTask() ? running
                                       : task.blocked                   ? waiting
                                                                        : ready;
            const Row expected{*task.name, std::to_string(task.priority), status, timeText(ticks)};
            RC_ASSERT(rows()[static_cast<std::size_t>(r)] == expected);
        }
    }
};

// Runs a property for a few hundred sequences, with a fixed seed unless RC_PARAMS asks for
// other settings.
template <typename Property> void checkSequences(Property property) {
    rc::detail::TestParams params;
    if (std::getenv("RC_PARAMS") != nullptr) {
        params = rc::detail::configuration().testParams;
    } else {
        // A fixed seed makes each run try the same 400 sequences, so a failure repeats itself.
        params.seed = 20240611;
        params.maxSuccess = 400;
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    rc::detail::TestMetadata metadata;
    metadata.id = std::string(info->test_suite_name()) + "/" + info->name();
    metadata.description = info->name();
    const rc::detail::TestResult result = rc::detail::checkTestable(property, metadata, params);
    // Anything but success counts, including a property that gave up or could not be run; the
    // message carries the failing sequence.
    if (!result.is<rc::detail::SuccessResult>()) {
        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        ADD_FAILURE() << message.str();
    }
}

} // namespace

TEST(SchedulerProperty, UniqueNamesFollowTheRulesAsWritten) {
    checkSequences([] {
        // Dereferencing a generator inside a property draws a value and lets RapidCheck shrink it
        // on failure.
        const std::vector<Step> sequence = *sequences(static_cast<int>(caseForms.size()));
        Session run;
        Model model;
        for (const Step& step : sequence) {
            TaskScheduler& scheduler = run.scheduler;
            const int count = model.count();
            switch (step.action) {
            case Action::Add: {
                // The first name from the chosen one on that no entry has.
                for (std::size_t k = 0; k < caseForms.size(); ++k) {
                    // The search wraps round the pool: if 8 is chosen and names 8 and 9 are taken,
                    // 0 is tried next. When every name is taken, the step adds nothing.
                    const std::string& name =
                        caseForms[(static_cast<std::size_t>(step.name) + k) % caseForms.size()]
                                 [static_cast<std::size_t>(step.form)];
                    if (model.positionOfText(name) >= 0)
                        continue;
                    scheduler.addTask(name, step.opCount, step.priority);
                    model.add(name, step.opCount, step.priority);
                    break;
                }
                break;
            }
            case Action::Remove:
                // The remainder below needs a count above 0, so on an empty list the step does
                // nothing.
                if (count > 0) {
                    scheduler.removeTask(step.position % count);
                    model.remove(step.position % count);
                }
                break;
            case Action::Block:
                scheduler.blockCurrent();
                model.blockCurrent();
                break;
            case Action::Edit:
                if (count > 0) {
                    const int position = step.position % count;
                    // A new name may differ from the entry's in letter case only.
                    const std::string name =
                        step.rename ? caseForms[static_cast<std::size_t>(nameOf(
                                          model.list[static_cast<std::size_t>(position)].text))]
                                               [static_cast<std::size_t>(step.form)]
                                    : std::string();
                    // The edit takes the priority before the number of actions, the reverse of
                    // addTask.
                    scheduler.editTask(position, {name, step.priority, step.opCount, step.blocked});
                    model.edit(position, name, step.priority, step.opCount, step.blocked);
                }
                break;
            case Action::Tick:
                run.tick();
                // run.tick() has already advanced the counter, so both sides write the same time.
                model.tick(timeText(run.ticks));
                break;
            case Action::Start:
                scheduler.requestSelection();
                // Dropping the active flag is enough for the next tick to choose afresh; the
                // current task and the shown values stay until then.
                model.taskActive = false;
                break;
            }

            RC_ASSERT(run.view.faults() == "");
            RC_ASSERT(scheduler.taskActive() == model.taskActive);
            RC_ASSERT(scheduler.shownName() == model.shownName);
            RC_ASSERT(scheduler.shownPriority() == model.shownPriority);
            RC_ASSERT(scheduler.shownRemaining() == model.shownRemaining);
            std::vector<std::string> texts;
            for (const Model::Entry& entry : model.list)
                texts.push_back(entry.text);
            RC_ASSERT(run.texts() == texts);
            // Compared after each step and not just after ticks, so the rows left stale by a
            // removal or an edit must match too.
            RC_ASSERT(run.rows() == model.table);
            // The tasks are compared as well, since the table lacks the number of actions and
            // shows edits only after a tick.
            for (int i = 0; i < model.count(); ++i) {
                const TTask& task = scheduler.taskList().taskAt(i);
                const Model::Task& expected = *model.list[static_cast<std::size_t>(i)].task;
                RC_ASSERT(*task.name == expected.name);
                RC_ASSERT(task.opCount == expected.opCount);
                RC_ASSERT(task.priority == expected.priority);
                RC_ASSERT(task.blocked == expected.blocked);
            }
        }
    });
}

TEST(SchedulerProperty, EqualNamesAndRenamesKeepTheTableConsistent) {
    checkSequences([] {
        // The model finds rows by name and cannot follow equal names, so this run checks just what
        // must hold without it.
        const std::vector<Step> sequence = *sequences(static_cast<int>(loosePool.size()));
        Session run;
        TaskScheduler& scheduler = run.scheduler;
        for (const Step& step : sequence) {
            const int count = scheduler.taskList().count();
            const std::string& name = loosePool[static_cast<std::size_t>(step.name)];
            switch (step.action) {
            case Action::Add:
                scheduler.addTask(name, step.opCount, step.priority);
                break;
            case Action::Remove:
                if (count > 0)
                    scheduler.removeTask(step.position % count);
                break;
            case Action::Block:
                scheduler.blockCurrent();
                break;
            case Action::Edit:
                if (count > 0)
                    scheduler.editTask(step.position % count,
                                       {step.rename ? name : std::string(), step.priority,
                                        step.opCount, step.blocked});
                break;
            // Session::tick() also compares each row with the task at its position, which works
            // with equal names as well.
            case Action::Tick:
                run.tick();
                break;
            case Action::Start:
                scheduler.requestSelection();
                break;
            }
            RC_ASSERT(run.view.faults() == "");
            RC_ASSERT(scheduler.table().rowCount() == scheduler.taskList().count() + 1);
            RC_ASSERT(run.rows()[0] == header);
        }
    });
}
