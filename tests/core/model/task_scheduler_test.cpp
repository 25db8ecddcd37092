// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_scheduler.h"
#include "recorded_event.h"
#include "recording_observer.h"
#include "run_steps.h"
#include "status_words.h"
#include "table_rows.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// The time text of the n-th tick: the test clock reads 12:00:n.
std::string at(int tick) {
    // The separator has to match the one the scenario scheduler uses by default, or every expected
    // time in the table would differ.
    return formatTime({12, 0, tick}, ":");
}

// What the user does between ticks, and a tick.
using steps::Add;
using steps::Block;
using steps::Edit;
using steps::keepName;
using steps::Remove;
using steps::Start;
// Declared here and not taken from the shared steps, because the fixture has to advance its own
// clock along with the scheduler.
struct Tick {};

// What must hold after the steps before it.
struct ShownIs {
    // The name as shown by the scheduler, which need not be the task's present name: in
    // RenamedTaskWritesItsOwnRow the running A is renamed, yet "A" is still shown after the next
    // tick.
    std::string name;
    // The shown value is clamped: a task with priority 40000 is shown with 1000, while its table
    // row reads 32767.
    int priority;
    int remaining;
};
// Tells whether a turn is under way, not whether a task is shown. After A's last action and the
// tick that removes it, A's values are still shown while this is already false.
struct ActiveIs {
    bool active;
};
struct ListIs {
    // The texts the tasks were added under. A rename changes the table but not these.
    std::vector<std::string> texts;
};
// The rows below the header, which is checked too.
struct TableIs {
    // The row count is compared too, so an empty vector means that the header stands alone.
    // Between a removal and the next tick the rows may still show the previous tasks.
    std::vector<Row> rows;
};
// The listed tasks' action counts in list order.
struct CountsAre {
    // Read from the tasks themselves and not from the shown values, so it also covers tasks that
    // are not running.
    std::vector<std::int32_t> opCounts;
};

// What the scheduler tells of a tick, tasks named by the text they were added under.
struct Added {
    std::string task;
    // Zero-based position in the list, one less than the task's row in the table because row 0 is
    // the header.
    int position;
};
struct Selected {
    std::string task;
    int position;
    // Chosen is the ordinary case. Preemption means a task took over from one whose turn had not
    // ended, and Fallback that only blocked tasks were left and the greatest of them was
    // unblocked.
    SelectionKind kind = SelectionKind::Chosen;
    // With Preemption.
    std::string preempted = {};
};
struct Done {
    std::string task;
    // What is left after the action: a task added with 3 actions reports 2 on its first tick.
    int remaining;
};
struct Blocked {
    std::string task;
};
struct Edited {
    std::string task;
    int position;
    // The order is name, action count, priority, blocked. keepName takes the priority before the
    // count, so keepName(9, 2, false) on a B added with 2 and 3 gives {"B", 2, 9, false} here.
    // Swapping the two is an easy mistake when adding a scenario.
    recorded::Values before;
    recorded::Values after;
};
struct Removed {
    std::string task;
    // The position the task had just before it left; later entries have moved up by one since.
    int position;
    RemovalReason reason;
    // True when the task was selected in this very tick and dropped without an action, for having
    // no actions or priority 0. It is false when a turn ends this way later or when the user
    // removes the task.
    bool atSelection = false;
};
struct Idle {
    IdleReason reason;
    // Names the task whose turn ended or that left in the tick. It stays empty for EmptyList and
    // NegativePriorities, where no task is concerned.
    std::string task = {};
};
using Event = std::variant<Added, Selected, Done, Blocked, Edited, Removed, Idle>;

using enum SelectionKind;
using enum RemovalReason;
using enum IdleReason;

// The events numbered `tick` are these, in this order: those of what the user did since the
// tick before, then those of the tick itself.
struct EventsAre {
    // User actions carry the number of the coming tick: an Add before the first Tick belongs to 1.
    // The step therefore has to stand after that tick, or the tick's own events are not there yet.
    std::uint64_t tick;
    std::vector<Event> events;
};

using Step = std::variant<Add, Remove, Block, Edit, Start, Tick, ShownIs, ActiveIs, ListIs, TableIs,
                          CountsAre, EventsAre>;

// A name and steps that run strictly in order, actions mixed with checks. A check sees the state
// left by the steps before it, so moving one changes what it tests.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// Keeps failure output to the scenario's name; GoogleTest finds this through the type's namespace.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Runs one scenario against a real scheduler. Action steps drive it, check steps compare its state
// or the recorded events, and `ids` links the names used in scenarios to the numbers the scheduler
// gave the tasks.
class SchedulerScenario : public testing::TestWithParam<Scenario> {
protected:
    // The table starts with an empty row 0. Table checks expect the header there, so it must be
    // written before any step runs.
    SchedulerScenario() { scheduler.writeHeader(); }

    void run(const Step& step) {
        // The generic lambda lets overload resolution pick the `apply` for the step's type. A new
        // alternative in Step without its own overload does not compile, unless it converts to
        // another one.
        std::visit([this](const auto& s) { apply(s); }, step);
    }

    void apply(const Add& s) {
        // A null result means nothing was added, so no number is stored. Adding a second task
        // under exactly the same name overwrites the first one's number, and events can then name
        // only the later task.
        if (const TTask* task = scheduler.addTask(s.name, s.opCount, s.priority))
            ids[s.name] = task->id;
    }
    void apply(const Remove& s) { scheduler.removeTask(s.position); }
    void apply(const Block&) { scheduler.blockCurrent(); }
    void apply(const Edit& s) { scheduler.editTask(s.position, s.edit); }
    void apply(const Start&) { scheduler.requestSelection(); }
    void apply(const Tick&) {
        // Must come before the tick, because the clock reads this counter. The n-th tick then
        // writes 12:00:n, which is what at(n) expects.
        ++ticks;
        scheduler.tick();
    }

    void apply(const ShownIs& s) {
        EXPECT_EQ(scheduler.shownName(), s.name);
        EXPECT_EQ(scheduler.shownPriority(), s.priority);
        EXPECT_EQ(scheduler.shownRemaining(), s.remaining);
    }
    void apply(const ActiveIs& s) { EXPECT_EQ(scheduler.taskActive(), s.active); }
    void apply(const ListIs& s) { EXPECT_EQ(listTexts(scheduler.taskList()), s.texts); }
    void apply(const TableIs& s) {
        // Scenarios list only the rows of tasks; the header goes in front here, so each table
        // check also proves that row 0 was left alone.
        std::vector<Row> expected{header};
        expected.insert(expected.end(), s.rows.begin(), s.rows.end());
        EXPECT_EQ(tableRows(scheduler.table()), expected);
    }
    void apply(const CountsAre& s) {
        std::vector<std::int32_t> counts;
        // Walks the tasks in list order, so the expected counts must follow that order and not the
        // order of selection.
        for (int i = 0; i < scheduler.taskList().count(); ++i)
            counts.push_back(scheduler.taskList().taskAt(i).opCount);
        EXPECT_EQ(counts, s.opCounts);
    }

    void apply(const EventsAre& s) {
        std::vector<RecordedEvent> told;
        // Keeps the recorded order, since the comparison below is about order as well as content.
        // Events of other ticks are skipped, so a scenario can check just the ticks it cares
        // about.
        std::copy_if(recorder.events().begin(), recorder.events().end(), std::back_inserter(told),
                     [&](const RecordedEvent& event) { return event.tick == s.tick; });
        std::vector<RecordedEvent> expected;
        // Turns each expected event into the recorded form, with names replaced by numbers, so
        // that both sides can be compared as equal vectors.
        for (const Event& event : s.events)
            expected.push_back(
                {s.tick, std::visit([this](const auto& e) { return recordedOf(e); }, event)});
        EXPECT_EQ(told, expected);
    }

    // Translates a scenario's name into the task's number. The text must be exactly the one used
    // in Add, even after a rename, and tasks that have left the list can still be looked up.
    std::uint64_t id(const std::string& name) const {
        if (name.empty())
            return 0;
        const auto found = ids.find(name);
        // An unknown name gives 0 just as an empty one does. A misspelt name in a scenario
        // therefore shows up as a mismatch with the real number and not as an error of its own.
        return found == ids.end() ? 0 : found->second;
    }
    RecordedEvent::Detail recordedOf(const Added& e) const {
        return recorded::TaskAdded{id(e.task), e.position};
    }
    RecordedEvent::Detail recordedOf(const Selected& e) const {
        // For kinds other than Preemption the last value becomes 0, so a preempted task reported
        // by mistake also fails the comparison.
        return recorded::TaskSelected{id(e.task), e.position, e.kind, id(e.preempted)};
    }
    RecordedEvent::Detail recordedOf(const Done& e) const {
        return recorded::ActionDone{id(e.task), e.remaining};
    }
    RecordedEvent::Detail recordedOf(const Blocked& e) const {
        return recorded::TaskBlocked{id(e.task)};
    }
    RecordedEvent::Detail recordedOf(const Edited& e) const {
        return recorded::TaskEdited{id(e.task), e.position, e.before, e.after};
    }
    RecordedEvent::Detail recordedOf(const Removed& e) const {
        return recorded::TaskRemoved{id(e.task), e.position, e.reason, e.atSelection};
    }
    RecordedEvent::Detail recordedOf(const Idle& e) const {
        return recorded::IdleTick{e.reason, id(e.task)};
    }

    // Counts the Tick steps and serves as the seconds of the clock. It is declared before the
    // scheduler, so it has its value before the clock can be called.
    int ticks = 0;
    TaskScheduler scheduler{[this] {
        return LocalTime{12, 0, ticks};
    }};
    // Declared after the scheduler because it needs one to listen to; members are destroyed in
    // reverse, so it also goes first. It is in place before the first step and misses no event.
    RecordingObserver recorder{scheduler};
    // The tasks' numbers by the names they were added under.
    std::map<std::string, std::uint64_t> ids;
};

TEST_P(SchedulerScenario, Steps) {
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Adds the step's index, counted from 0, and the ticks so far to any failure inside the
        // step, as the checks themselves do not say where in the scenario they stand.
        SCOPED_TRACE("step " + std::to_string(i) + ", after tick " + std::to_string(ticks));
        run(steps[i]);
    }
    // Whether checked or not, the events come numbered in order and every tick ends with
    // exactly one action or idle tick.
    const std::vector<RecordedEvent>& events = recorder.events();
    // Comparing with "less than" allows several events with the same number but no step back to an
    // earlier one.
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const auto& a, const auto& b) { return a.tick < b.tick; }));
    for (int tick = 1; tick <= ticks; ++tick) {
        std::vector<RecordedEvent> ofTick;
        std::copy_if(events.begin(), events.end(), std::back_inserter(ofTick),
                     [&](const RecordedEvent& event) { return event.tick == std::uint64_t(tick); });
        // Stops the test here, since the next check reads the last element and an empty vector has
        // none.
        ASSERT_FALSE(ofTick.empty()) << "tick " << tick;
        EXPECT_TRUE(endsTick(ofTick.back())) << describe(ofTick);
        // Together with the check of the last event this means that nothing may follow the action
        // or idle event within a tick, and that a tick cannot run two actions.
        EXPECT_EQ(std::count_if(ofTick.begin(), ofTick.end(), endsTick), 1) << describe(ofTick);
    }
}

// Rows follow the list only at the next tick. In EqualPriorityTakesTurnsInListOrder, A has 2
// actions and B and C have 1. Ticks 1 and 2 run A. Tick 3 writes the rows, removes A and drops the
// last row, so the table still shows A and B while the list holds B and C. Tick 4 runs B and
// rewrites both rows.
const Scenario scenarios[] = {
    {"EmptyListShowsNoTask",
     {
         Tick{},
         EventsAre{1, {Idle{EmptyList}}},
         ShownIs{"", 0, 0},
         ActiveIs{false},
         TableIs{{}},
         Block{},
         Tick{},
         EventsAre{2, {Idle{EmptyList}}},
         ShownIs{"", 0, 0},
         ActiveIs{false},
         TableIs{{}},
     }},
    {"TaskLeavesAtTheTickAfterItsLastAction",
     {
         Add{"A", 3, 5},
         TableIs{{{"A", "5", ready, ""}}},
         ActiveIs{false},
         Tick{},
         EventsAre{1, {Added{"A", 0}, Selected{"A", 0}, Done{"A", 2}}},
         ShownIs{"A", 5, 2},
         ActiveIs{true},
         CountsAre{{2}},
         TableIs{{{"A", "5", running, at(1)}}},
         Tick{},
         EventsAre{2, {Done{"A", 1}}},
         ShownIs{"A", 5, 1},
         TableIs{{{"A", "5", running, at(2)}}},
         Tick{},
         EventsAre{3, {Done{"A", 0}}},
         ShownIs{"A", 5, 0},
         CountsAre{{0}},
         TableIs{{{"A", "5", running, at(3)}}},
         Tick{},
         EventsAre{4, {Removed{"A", 0, Finished}, Idle{RemovalTick, "A"}}},
         ShownIs{"A", 5, 0},
         ActiveIs{false},
         ListIs{{}},
         TableIs{{}},
         Tick{},
         EventsAre{5, {Idle{EmptyList}}},
         ShownIs{"", 0, 0},
         ActiveIs{false},
     }},
    {"EqualPriorityTakesTurnsInListOrder",
     {
         Add{"A", 2, 5},
         Add{"B", 1, 5},
         Tick{},
         ShownIs{"A", 5, 1},
         TableIs{{{"A", "5", running, at(1)}, {"B", "5", ready, at(1)}}},
         Add{"C", 1, 5},
         TableIs{{{"A", "5", running, at(1)}, {"B", "5", ready, at(1)}, {"C", "5", ready, ""}}},
         Tick{},
         ShownIs{"A", 5, 0},
         Tick{},
         EventsAre{3, {Removed{"A", 0, Finished}, Idle{RemovalTick, "A"}}},
         // A's row is written before A leaves; the last row goes, not A's.
         ListIs{{"B", "C"}},
         TableIs{{{"A", "5", running, at(3)}, {"B", "5", ready, at(3)}}},
         Tick{},
         EventsAre{4, {Selected{"B", 0}, Done{"B", 0}}},
         ShownIs{"B", 5, 0},
         TableIs{{{"B", "5", running, at(4)}, {"C", "5", ready, at(4)}}},
         CountsAre{{0, 1}},
         Tick{},
         ListIs{{"C"}},
         TableIs{{{"B", "5", running, at(5)}}},
         Tick{},
         ShownIs{"C", 5, 0},
         TableIs{{{"C", "5", running, at(6)}}},
     }},
    {"HighestUnblockedNearestTheTopIsSelected",
     {
         Add{"A", 1, 3},
         Add{"B", 1, 7},
         Add{"C", 1, 7},
         Add{"D", 1, 9},
         Edit{3, keepName(9, 1, true)},
         Tick{},
         ShownIs{"B", 7, 0},
         TableIs{{{"A", "3", ready, at(1)},
                  {"B", "7", running, at(1)},
                  {"C", "7", ready, at(1)},
                  {"D", "9", waiting, at(1)}}},
         // The blocked D is greater, so B is selected again and its turn ends there: it leaves
         // as chosen with no actions left.
         Tick{},
         EventsAre{2, {Selected{"B", 1}, Removed{"B", 1, NoActions, true}, Idle{RemovalTick, "B"}}},
         ListIs{{"A", "C", "D"}},
         TableIs{{{"A", "3", ready, at(2)}, {"B", "7", running, at(2)}, {"C", "7", ready, at(2)}}},
         Tick{},
         ShownIs{"C", 7, 0},
         TableIs{
             {{"A", "3", ready, at(3)}, {"C", "7", running, at(3)}, {"D", "9", waiting, at(3)}}},
     }},
    {"AddedHigherTaskPreemptsAtOnce",
     {
         Add{"A", 3, 5},
         Tick{},
         Add{"C", 2, 7},
         TableIs{{{"A", "5", running, at(1)}, {"C", "7", ready, ""}}},
         Tick{},
         EventsAre{2, {Added{"C", 1}, Selected{"C", 1, Preemption, "A"}, Done{"C", 1}}},
         ShownIs{"C", 7, 1},
         TableIs{{{"A", "5", ready, at(2)}, {"C", "7", running, at(2)}}},
         CountsAre{{2, 1}},
         Tick{},
         ShownIs{"C", 7, 0},
         Tick{},
         EventsAre{4, {Removed{"C", 1, Finished}, Idle{RemovalTick, "C"}}},
         ShownIs{"C", 7, 0},
         ListIs{{"A"}},
         TableIs{{{"A", "5", ready, at(4)}}},
         Tick{},
         EventsAre{5, {Selected{"A", 0}, Done{"A", 1}}},
         ShownIs{"A", 5, 1},
         CountsAre{{1}},
     }},
    {"RaisedTaskPreemptsAtOnce",
     {
         Add{"A", 3, 5},
         Add{"B", 2, 3},
         Tick{},
         Edit{1, keepName(9, 2, false)},
         Tick{},
         EventsAre{2,
                   {Edited{"B", 1, {"B", 2, 3, false}, {"B", 2, 9, false}},
                    Selected{"B", 1, Preemption, "A"}, Done{"B", 1}}},
         ShownIs{"B", 9, 1},
         TableIs{{{"A", "5", ready, at(2)}, {"B", "9", running, at(2)}}},
         CountsAre{{2, 1}},
     }},
    {"PriorityZeroLeavesWithoutAnAction",
     {
         Add{"A", 5, 0},
         Tick{},
         EventsAre{1,
                   {Added{"A", 0}, Selected{"A", 0}, Removed{"A", 0, ZeroPriority, true},
                    Idle{RemovalTick, "A"}}},
         ShownIs{"A", 0, 5},
         ActiveIs{false},
         ListIs{{}},
         TableIs{{}},
     }},
    {"NoActionsLeavesWithoutAnAction",
     {
         Add{"A", 0, 5},
         Add{"N", -4, 4},
         Add{"B", 2, 3},
         Tick{},
         EventsAre{1,
                   {Added{"A", 0}, Added{"N", 1}, Added{"B", 2}, Selected{"A", 0},
                    Removed{"A", 0, NoActions, true}, Idle{RemovalTick, "A"}}},
         ShownIs{"A", 5, 0},
         ActiveIs{false},
         ListIs{{"N", "B"}},
         TableIs{{{"A", "5", running, at(1)}, {"N", "4", ready, at(1)}}},
         Tick{},
         EventsAre{2, {Selected{"N", 0}, Removed{"N", 0, NoActions, true}, Idle{RemovalTick, "N"}}},
         ShownIs{"N", 4, 0},
         ListIs{{"B"}},
         Tick{},
         EventsAre{3, {Selected{"B", 0}, Done{"B", 1}}},
         ShownIs{"B", 3, 1},
         TableIs{{{"B", "3", running, at(3)}}},
     }},
    {"NegativePriorityIsNeverRun",
     {
         Add{"N", 3, 0},
         Edit{0, keepName(-1, 3, false)},
         Tick{},
         EventsAre{1,
                   {Added{"N", 0}, Edited{"N", 0, {"N", 3, 0, false}, {"N", 3, -1, false}},
                    Idle{NegativePriorities}}},
         ShownIs{"", 0, 0},
         ActiveIs{false},
         TableIs{{{"N", "-1", ready, at(1)}}},
         Edit{0, keepName(-2, 3, true)},
         Tick{},
         EventsAre{
             2,
             {Edited{"N", 0, {"N", 3, -1, false}, {"N", 3, -2, true}}, Idle{NegativePriorities}}},
         ShownIs{"", 0, 0},
         TableIs{{{"N", "-2", waiting, at(2)}}},
     }},
    {"InterruptEndsTheTurnAtTheNextTick",
     {
         Add{"A", 3, 5},
         Add{"B", 2, 3},
         Tick{},
         Block{},
         Tick{},
         EventsAre{2, {Blocked{"A"}, Idle{CurrentBlocked, "A"}}},
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         CountsAre{{2, 2}},
         TableIs{{{"A", "5", running, at(2)}, {"B", "3", ready, at(2)}}},
         Tick{},
         EventsAre{3, {Selected{"B", 1}, Done{"B", 1}}},
         ShownIs{"B", 3, 1},
         TableIs{{{"A", "5", waiting, at(3)}, {"B", "3", running, at(3)}}},
         Tick{},
         Tick{},
         // The blocked A is greater: B is chosen again, with no actions left.
         EventsAre{5, {Selected{"B", 1}, Removed{"B", 1, NoActions, true}, Idle{RemovalTick, "B"}}},
         TableIs{{{"A", "5", waiting, at(5)}}},
         // Only blocked tasks left: the greatest is unblocked and run at once.
         Tick{},
         EventsAre{6, {Selected{"A", 0, Fallback}, Done{"A", 1}}},
         ShownIs{"A", 5, 1},
         TableIs{{{"A", "5", running, at(6)}}},
         CountsAre{{1}},
     }},
    {"InterruptedOnlyTaskIsRunAgain",
     {
         Add{"A", 3, 5},
         Tick{},
         Block{},
         Tick{},
         EventsAre{2, {Blocked{"A"}, Idle{CurrentBlocked, "A"}}},
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         ListIs{{"A"}},
         Tick{},
         EventsAre{3, {Selected{"A", 0, Fallback}, Done{"A", 1}}},
         ShownIs{"A", 5, 1},
         ActiveIs{true},
         TableIs{{{"A", "5", running, at(3)}}},
         Tick{},
         ShownIs{"A", 5, 0},
     }},
    {"InterruptWhileIdleDoesNothing",
     {
         Add{"A", 3, 5},
         Add{"B", 3, 3},
         Block{},
         Tick{},
         EventsAre{1, {Added{"A", 0}, Added{"B", 1}, Selected{"A", 0}, Done{"A", 2}}},
         ShownIs{"A", 5, 2},
         Start{},
         Block{},
         Tick{},
         EventsAre{2, {Selected{"A", 0}, Done{"A", 1}}},
         ShownIs{"A", 5, 1},
         ActiveIs{true},
         TableIs{{{"A", "5", running, at(2)}, {"B", "3", ready, at(2)}}},
     }},
    {"InterruptWhileStoppedThenStartSelectsAtOnce",
     {
         Add{"A", 3, 5},
         Tick{},
         Block{},
         Start{},
         Tick{},
         EventsAre{2, {Blocked{"A"}, Selected{"A", 0, Fallback}, Done{"A", 1}}},
         ShownIs{"A", 5, 1},
         ActiveIs{true},
         TableIs{{{"A", "5", running, at(2)}}},
         Tick{},
         ShownIs{"A", 5, 0},
     }},
    {"FallBackPicksTheGreatestBlockedNearestTheTop",
     {
         Add{"A", 2, 3},
         Add{"B", 2, 7},
         Add{"C", 2, 7},
         Edit{0, keepName(3, 2, true)},
         Edit{1, keepName(7, 2, true)},
         Edit{2, keepName(7, 2, true)},
         Tick{},
         EventsAre{1,
                   {Added{"A", 0}, Added{"B", 1}, Added{"C", 2},
                    Edited{"A", 0, {"A", 2, 3, false}, {"A", 2, 3, true}},
                    Edited{"B", 1, {"B", 2, 7, false}, {"B", 2, 7, true}},
                    Edited{"C", 2, {"C", 2, 7, false}, {"C", 2, 7, true}},
                    Selected{"B", 1, Fallback}, Done{"B", 1}}},
         ShownIs{"B", 7, 1},
         TableIs{
             {{"A", "3", waiting, at(1)}, {"B", "7", running, at(1)}, {"C", "7", waiting, at(1)}}},
         Tick{},
         ShownIs{"B", 7, 0},
     }},
    {"EditedCountOfTheRunningTaskIsOverwritten",
     {
         Add{"A", 5, 5},
         Tick{},
         Edit{0, keepName(5, 100, false)},
         CountsAre{{100}},
         Tick{},
         EventsAre{2, {Edited{"A", 0, {"A", 4, 5, false}, {"A", 100, 5, false}}, Done{"A", 3}}},
         ShownIs{"A", 5, 3},
         CountsAre{{3}},
         Edit{0, keepName(5, 0, false)},
         Tick{},
         EventsAre{3,
                   {Edited{"A", 0, {"A", 3, 5, false}, {"A", 0, 5, false}},
                    Removed{"A", 0, Finished}, Idle{RemovalTick, "A"}}},
         ShownIs{"A", 5, 3},
         ListIs{{}},
     }},
    {"EditedCountTakesEffectWhileAGreaterTaskIsBlocked",
     {
         Add{"A", 5, 5},
         Add{"B", 1, 9},
         Edit{1, keepName(9, 1, true)},
         Tick{},
         ShownIs{"A", 5, 4},
         Edit{0, keepName(5, 100, false)},
         Tick{},
         EventsAre{2,
                   {Edited{"A", 0, {"A", 4, 5, false}, {"A", 100, 5, false}}, Selected{"A", 0},
                    Done{"A", 99}}},
         ShownIs{"A", 5, 99},
         CountsAre{{99, 1}},
     }},
    {"EqualPriorityAboveTakesOverWhileAGreaterTaskIsBlocked",
     {
         Add{"X", 3, 5},
         Add{"A", 3, 5},
         Add{"B", 1, 9},
         Edit{0, keepName(5, 3, true)},
         Edit{2, keepName(9, 1, true)},
         Tick{},
         ShownIs{"A", 5, 2},
         Edit{0, keepName(5, 3, false)},
         Tick{},
         EventsAre{2,
                   {Edited{"X", 0, {"X", 3, 5, true}, {"X", 3, 5, false}},
                    Selected{"X", 0, Preemption, "A"}, Done{"X", 2}}},
         ShownIs{"X", 5, 2},
         CountsAre{{2, 2, 1}},
         TableIs{
             {{"X", "5", running, at(2)}, {"A", "5", ready, at(2)}, {"B", "9", waiting, at(2)}}},
     }},
    {"RemovingTheRunningTaskEndsItsTurn",
     {
         Add{"A", 3, 5},
         Add{"B", 2, 3},
         Tick{},
         Remove{0},
         TableIs{{{"A", "5", running, at(1)}}},
         Tick{},
         EventsAre{2, {Removed{"A", 0, ByUser}, Idle{CurrentRemoved, "A"}}},
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         TableIs{{{"B", "3", ready, at(2)}}},
         Tick{},
         EventsAre{3, {Selected{"B", 0}, Done{"B", 1}}},
         ShownIs{"B", 3, 1},
         TableIs{{{"B", "3", running, at(3)}}},
     }},
    {"RemovingTheRunningTaskBelowAGreaterOneSelectsAtOnce",
     {
         Add{"A", 3, 5},
         Add{"B", 2, 3},
         Add{"C", 1, 9},
         Edit{2, keepName(9, 1, true)},
         Tick{},
         ShownIs{"A", 5, 2},
         Remove{0},
         Tick{},
         EventsAre{2, {Removed{"A", 0, ByUser}, Selected{"B", 0}, Done{"B", 1}}},
         ShownIs{"B", 3, 1},
         ActiveIs{true},
         TableIs{{{"B", "3", running, at(2)}, {"C", "9", waiting, at(2)}}},
     }},
    {"FinishedTaskPassedOverByAHigherOneLeavesLater",
     {
         Add{"A", 1, 5},
         Tick{},
         ShownIs{"A", 5, 0},
         Add{"B", 2, 7},
         Tick{},
         EventsAre{2, {Added{"B", 1}, Selected{"B", 1}, Done{"B", 1}}},
         ShownIs{"B", 7, 1},
         CountsAre{{0, 1}},
         TableIs{{{"A", "5", ready, at(2)}, {"B", "7", running, at(2)}}},
         Tick{},
         Tick{},
         EventsAre{4, {Removed{"B", 1, Finished}, Idle{RemovalTick, "B"}}},
         ShownIs{"B", 7, 0},
         ListIs{{"A"}},
         TableIs{{{"A", "5", ready, at(4)}}},
         Tick{},
         EventsAre{5, {Selected{"A", 0}, Removed{"A", 0, NoActions, true}, Idle{RemovalTick, "A"}}},
         ShownIs{"A", 5, 0},
         ListIs{{}},
         TableIs{{}},
     }},
    {"RemovalInTheMiddleDropsTheLastRow",
     {
         Add{"A", 2, 3},
         Add{"B", 2, 3},
         Add{"C", 2, 3},
         Tick{},
         Remove{1},
         ListIs{{"A", "C"}},
         TableIs{{{"A", "3", running, at(1)}, {"B", "3", ready, at(1)}}},
         Tick{},
         EventsAre{2, {Removed{"B", 1, ByUser}, Done{"A", 0}}},
         ShownIs{"A", 3, 0},
         TableIs{{{"A", "3", running, at(2)}, {"C", "3", ready, at(2)}}},
     }},
    {"RunningTaskSetToPriorityZeroLeavesAtTheNextTick",
     {
         Add{"A", 3, 5},
         Add{"Z", 3, 0},
         Tick{},
         Edit{0, keepName(0, 2, false)},
         Tick{},
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         ListIs{{"Z"}},
         TableIs{{{"A", "0", running, at(2)}}},
         EventsAre{2,
                   {Edited{"A", 0, {"A", 2, 5, false}, {"A", 2, 0, false}},
                    Removed{"A", 0, ZeroPriority}, Idle{RemovalTick, "A"}}},
         Tick{},
         ShownIs{"Z", 0, 3},
         ListIs{{}},
         EventsAre{3,
                   {Selected{"Z", 0}, Removed{"Z", 0, ZeroPriority, true}, Idle{RemovalTick, "Z"}}},
     }},
    {"ShownValuesAreClamped",
     {
         Add{"A", 2000000, 40000},
         Tick{},
         ShownIs{"A", 1000, 999999},
         CountsAre{{999999}},
         TableIs{{{"A", "32767", running, at(1)}}},
     }},
    {"RenamedTaskWritesItsOwnRow",
     {
         Add{"A", 3, 5},
         Add{"B", 3, 3},
         Edit{1, {.name = "Z", .priority = 3, .opCount = 3, .blocked = false}},
         TableIs{{{"A", "5", ready, ""}, {"B", "3", ready, ""}}},
         Tick{},
         ListIs{{"A", "B"}},
         TableIs{{{"A", "5", running, at(1)}, {"Z", "3", ready, at(1)}}},
         Edit{1, {.name = "a", .priority = 3, .opCount = 3, .blocked = true}},
         Edit{0, {.name = "Ы", .priority = 5, .opCount = 2, .blocked = false}},
         Tick{},
         ShownIs{"A", 5, 1},
         TableIs{{{"Ы", "5", running, at(2)}, {"a", "3", waiting, at(2)}}},
     }},
    {"EqualNamesKeepTheirOwnRows",
     {
         Add{"Отчёт", 1, 5},
         Add{"ОТЧЁТ", 1, 3},
         Tick{},
         TableIs{{{"Отчёт", "5", running, at(1)}, {"ОТЧЁТ", "3", ready, at(1)}}},
         Tick{},
         TableIs{{{"Отчёт", "5", running, at(2)}}},
         Tick{},
         ShownIs{"ОТЧЁТ", 3, 0},
         TableIs{{{"ОТЧЁТ", "3", running, at(3)}}},
     }},
};

} // namespace

// Makes one test of each entry in the table above, so a new scenario needs nothing but its entry
// there.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerScenario, testing::ValuesIn(scenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             // GoogleTest demands unique names of letters, digits or underscores
                             // here, which is why scenario names are written without spaces.
                             return std::string(info.param.name);
                         });

// For checks that need direct calls or the observer's exact calls and do not fit a list of steps.
// Its clock counts how often it is read, and its separator is a dot, so the times also show that
// the given separator is used.
class Scheduler : public testing::Test {
protected:
    Scheduler() { scheduler.writeHeader(); }

    std::vector<Row> rows() const { return tableRows(scheduler.table()); }

    // Doubles as the seconds of the clock: the first read gives 08.30.01, and a second read within
    // the same tick would show up as 08.30.02.
    int clockReads = 0;
    TaskScheduler scheduler{[this] {
                                ++clockReads;
                                return LocalTime{8, 30, clockReads};
                            },
                            "."};
};

TEST_F(Scheduler, EmptyNameAddsNothing) {
    // Null is how a caller learns that nothing was added, and neither the list nor the table may
    // have grown by then.
    EXPECT_EQ(scheduler.addTask("", 3, 5), nullptr);
    EXPECT_EQ(scheduler.taskList().count(), 0);
    EXPECT_EQ(scheduler.table().rowCount(), 1);
}

TEST_F(Scheduler, OneTickWritesOneTimeIntoEveryRow) {
    scheduler.addTask("A", 3, 5);
    scheduler.addTask("B", 3, 5);
    scheduler.addTask("C", 3, 5);
    scheduler.tick();
    // Three rows but one read: the tick takes the time once and uses it for all of them. Adding
    // the tasks must not read the clock either, or the count would already be higher.
    EXPECT_EQ(clockReads, 1);
    const std::vector<Row> expected{header,
                                    {"A", "5", running, "08.30.01"},
                                    {"B", "5", ready, "08.30.01"},
                                    {"C", "5", ready, "08.30.01"}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(Scheduler, WriteToTableOnAnEmptyListWritesNothing) {
    scheduler.writeToTable();
    // No tasks means no rows to write; the header stays and no row is added.
    EXPECT_EQ(rows(), std::vector<Row>{header});
}

TEST_F(Scheduler, CurrentTaskStaysRunningAfterItsTurnAndItsEntry) {
    const TTask* a = scheduler.addTask("A", 1, 5);
    const TTask* b = scheduler.addTask("B", 1, 3);
    scheduler.tick();
    // A has used its only action and is now blocked. The next tick merely ends its turn, so A is
    // still the current task while no task is active.
    scheduler.blockCurrent();
    scheduler.tick();
    ASSERT_FALSE(scheduler.taskActive());
    // A is blocked, yet being the current task outweighs that and it reads as running. It turns to
    // waiting further down, once B has become the current task.
    EXPECT_EQ(scheduler.statusOf(*a), TaskStatus::Running);
    EXPECT_EQ(scheduler.statusOf(*b), TaskStatus::Ready);
    scheduler.writeTaskToTable(*a, LocalTime{1, 2, 3});
    // Column 2 is the status and row 1 belongs to A. A row written on its own must show the same
    // status as statusOf gives.
    EXPECT_EQ(scheduler.table().cell(2, 1), running);

    scheduler.tick(); // B runs its only action
    scheduler.tick(); // and leaves
    // B has left the list but remains the current task. The raw pointer can still be read
    // afterwards because the scheduler keeps hold of its current task after the list lets go.
    EXPECT_EQ(scheduler.currentTask(), b);
    EXPECT_EQ(scheduler.taskList().positionOfTask(b), -1);
    EXPECT_EQ(b->opCount, 0);
    EXPECT_EQ(scheduler.statusOf(*a), TaskStatus::Waiting);
    EXPECT_EQ(scheduler.taskList().positionOfTask(&scheduler.placeholder()), -1);
}

TEST_F(Scheduler, ObserversHearEveryChange) {
    RecordingObserver observer(scheduler);
    scheduler.addTask("A", 1, 5);
    scheduler.addTask("B", 1, 3);
    scheduler.addTask("C", 1, 3);
    // Adding a task always takes the same path: first the list entry, then a new row at the end of
    // the table, then that row's contents. An observer that reads the list when the rows are
    // inserted already finds the task there.
    EXPECT_EQ(observer.takeCalls(), (std::vector<std::string>{
                                        "list about to append 0 of 0",
                                        "list appended 0 of 1",
                                        "rows about to insert 1..1 of 1",
                                        "rows inserted 1..1 of 2",
                                        "rows changed 1..1 of 2",
                                        "list about to append 1 of 1",
                                        "list appended 1 of 2",
                                        "rows about to insert 2..2 of 2",
                                        "rows inserted 2..2 of 3",
                                        "rows changed 2..2 of 3",
                                        "list about to append 2 of 2",
                                        "list appended 2 of 3",
                                        "rows about to insert 3..3 of 3",
                                        "rows inserted 3..3 of 4",
                                        "rows changed 3..3 of 4",
                                    }));

    scheduler.tick();
    // The three rows are reported in one call with one range, not row by row.
    EXPECT_EQ(observer.takeCalls(), std::vector<std::string>{"rows changed 1..3 of 4"});

    // A leaves from the top; its row is written first and the last row goes.
    scheduler.tick();
    // The rows are written while A is still listed, then the list shrinks, then the table. With
    // four table rows the one dropped is row 3, which was C's, so until the next tick the rows
    // read A and B while the list holds B and C.
    EXPECT_EQ(observer.takeCalls(), (std::vector<std::string>{
                                        "rows changed 1..3 of 4",
                                        "list about to remove 0 of 3 (A)",
                                        "list removed 0 of 2",
                                        "rows about to remove 3..3 of 4",
                                        "rows removed 3..3 of 3",
                                    }));

    // The list is now B and C, so position 1 is C.
    scheduler.removeTask(1);
    // Unlike a tick, a removal by the user rewrites no rows. The list and the table each lose one
    // entry, and the remaining rows catch up at the next tick.
    EXPECT_EQ(observer.takeCalls(), (std::vector<std::string>{
                                        "list about to remove 1 of 2 (C)",
                                        "list removed 1 of 1",
                                        "rows about to remove 2..2 of 3",
                                        "rows removed 2..2 of 2",
                                    }));

    scheduler.tick(); // B runs its only action
    scheduler.tick(); // and leaves
    // The first call comes from the tick that runs B, the other five from the tick that removes
    // it. Here the last row is also B's own, so nothing but the header remains.
    EXPECT_EQ(observer.takeCalls(), (std::vector<std::string>{
                                        "rows changed 1..1 of 2",
                                        "rows changed 1..1 of 2",
                                        "list about to remove 0 of 1 (B)",
                                        "list removed 0 of 0",
                                        "rows about to remove 1..1 of 2",
                                        "rows removed 1..1 of 1",
                                    }));

    // Nothing listed, nothing written.
    scheduler.tick();
    // An idle tick on an empty list must not report an empty range of rows.
    EXPECT_EQ(observer.takeCalls(), std::vector<std::string>{});
}

TEST_F(Scheduler, WriteTaskToTableWritesOnlyAListedTasksOwnRow) {
    scheduler.addTask("A", 3, 5);
    const TTask* b = scheduler.addTask("B", 3, 4);
    scheduler.addTask("C", 3, 3);
    // Takes a shared reference before the removal, since the list's own is gone afterwards and a
    // plain pointer might no longer be valid.
    const TaskRef c = scheduler.taskList().sharedTaskAt(2);
    scheduler.removeTask(2);
    // The new name equals A's when case is ignored. A search by name would lead to A's row, so
    // this shows that the row is found by the task's identity.
    scheduler.editTask(1, {.name = "a", .priority = 4, .opCount = 3, .blocked = false});
    // Starts listening after the setup, so the record holds nothing but the calls made by the
    // three writes below.
    RecordingObserver observer(scheduler);

    scheduler.writeTaskToTable(*b, LocalTime{7, 0, 0});
    // C is alive but no longer listed and has no row, so this must write nothing. The same goes
    // for the placeholder, which is never in the list.
    scheduler.writeTaskToTable(*c, LocalTime{7, 0, 1});
    scheduler.writeTaskToTable(scheduler.placeholder(), LocalTime{7, 0, 2});
    // A keeps its empty time, as no tick has run. B is at position 1, so its row is 2, and this
    // write brings in the edited name and priority together with the time.
    const std::vector<Row> expected{header, {"A", "5", ready, ""}, {"a", "4", ready, "07.00.00"}};
    EXPECT_EQ(rows(), expected);
    // One call for three writes: the two tasks without an entry must not even be reported as
    // changes.
    EXPECT_EQ(observer.takeCalls(), std::vector<std::string>{"rows changed 2..2 of 3"});
}
