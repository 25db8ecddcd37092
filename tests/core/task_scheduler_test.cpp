/*
 * Drives a TaskScheduler tick by tick and compares what it shows, lists and writes to its status
 * table with exact values. Longer sequences are data: a Scenario holds steps that act on the
 * scheduler or check it, and SchedulerScenario runs them in order on one scheduler, so a check
 * sees the state left by the steps before it. The Scheduler fixture serves tests that need task
 * pointers, the number of clock reads or the order of notifications. Both fixtures write the table
 * header first and supply a fake clock, which makes the time texts predictable.
 */
#include "task_scheduler.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The status texts expected in column 2 of the table. They stand above the scenarios because that
// array copies them during static initialization, which follows the order of definition within a
// source file.
const std::string running = "Выполняется";
const std::string waiting = "Ожидает";
const std::string ready = "Готов";

using Row = std::array<std::string, StatusTable::columnCount>;
// Row 0 of the table once writeHeader() has run. Task rows start at 1, so the task at list
// position p belongs to row p + 1.
const Row header{"Имя", "Приоритет", "Статус", "Время"};

// The time text of the n-th tick: the test clock reads 12:00:n.
std::string at(int tick) {
    // The separator must match the one TaskScheduler uses when it is given none, since
    // SchedulerScenario passes only a clock.
    return formatTime({12, 0, tick}, ":");
}

// What the user does between ticks.
struct Add {
    // The count comes before the priority here, but ShownIs and keepName take the priority first.
    // Add{"A", 3, 5} is three actions at priority 5, and its first tick shows as ShownIs{"A", 5,
    // 2}.
    std::string name;
    std::int32_t opCount;
    std::int64_t priority;
};
// Takes a task out by its zero-based list position, whatever its state. If it is the running task
// and no greater one is blocked, the next tick only ends the turn and the one after it runs
// another task.
struct Remove {
    int position;
};
// Carries no position because it acts on the task whose turn it is. With no turn under way it
// changes nothing, as InterruptWhileIdleDoesNothing checks.
struct Block {};
// Changes a listed task in place. The table keeps the old values until the next write, so a
// TableIs right after an Edit still expects the old row.
struct Edit {
    int position;
    TaskEdit edit;
};
// Asks for a new selection without moving the clock; the effect shows at the next tick. After a
// Block it saves the idle tick that would otherwise end the turn.
struct Start {};
// The one step that moves the test clock.
struct Tick {};

// What must hold after the steps before it.
struct ShownIs {
    // Shown values outlast the task: after A leaves the list they still read "A", 5, 0, and they
    // become "", 0, 0 at the next tick if nothing can be run.
    std::string name;
    // Has a lower ceiling than the table's priority column: a task added with priority 40000 shows
    // 1000 here while its row says 32767.
    int priority;
    // Counts down from the value taken when the turn began, so an edit during the turn is
    // overwritten: 5 actions, one tick, an edit to 100 and another tick give 3. If a greater task
    // is blocked, selection happens again at that tick and the same edit gives 99.
    int remaining;
};
// False both before the first turn and at a tick that merely ends a turn, even though the shown
// name still belongs to the last task.
struct ActiveIs {
    bool active;
};
struct ListIs {
    // The list's own texts, which keep the name a task was added with. Renaming B to Z changes its
    // row, but the list still reads A, B.
    std::vector<std::string> texts;
};
// The rows below the header, which is checked too.
struct TableIs {
    // TableIs{{}} holds no rows and so expects the header alone.
    std::vector<Row> rows;
};
// The listed tasks' action counts in list order.
struct CountsAre {
    // Read from the tasks themselves, so a count the scheduler shows but fails to store back would
    // be caught here.
    std::vector<std::int32_t> opCounts;
};

using Step = std::variant<Add, Remove, Block, Edit, Start, Tick, ShownIs, ActiveIs, ListIs, TableIs,
                          CountsAre>;

// One row of the parameterized test. The steps share a scheduler and a clock, so moving or
// dropping a Tick shifts each later at(n) and remaining count.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Scenario's namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// An empty name in a TaskEdit leaves the task's name as it was. The other three values are all
// written, so a caller repeats those that should stay the same.
TaskEdit keepName(std::int64_t priority, std::int32_t opCount, bool blocked) {
    return {.name = "", .priority = priority, .opCount = opCount, .blocked = blocked};
}

class SchedulerScenario : public testing::TestWithParam<Scenario> {
protected:
    // TableIs compares row 0 with the header, so it has to be written before the first step.
    SchedulerScenario() { scheduler.writeHeader(); }

    void run(const Step& step) {
        // Overload resolution picks the apply() for the held step type. A new alternative in Step
        // needs its own overload, or this line stops compiling.
        std::visit([this](const auto& s) { apply(s); }, step);
    }

    void apply(const Add& s) { scheduler.addTask(s.name, s.opCount, s.priority); }
    void apply(const Remove& s) { scheduler.removeTask(s.position); }
    void apply(const Block&) { scheduler.blockCurrent(); }
    void apply(const Edit& s) { scheduler.editTask(s.position, s.edit); }
    void apply(const Start&) { scheduler.requestSelection(); }
    void apply(const Tick&) {
        // Advanced before the scheduler runs, because the clock reads this member: the first tick
        // must be stamped 12:00:01, not 12:00:00.
        ++ticks;
        scheduler.tick();
    }

    void apply(const ShownIs& s) {
        EXPECT_EQ(scheduler.shownName(), s.name);
        EXPECT_EQ(scheduler.shownPriority(), s.priority);
        EXPECT_EQ(scheduler.shownRemaining(), s.remaining);
    }
    void apply(const ActiveIs& s) { EXPECT_EQ(scheduler.taskActive(), s.active); }
    void apply(const ListIs& s) {
        std::vector<std::string> texts;
        for (int i = 0; i < scheduler.taskList().count(); ++i)
            texts.emplace_back(scheduler.taskList().textAt(i));
        // Whole vectors are compared, so an extra, missing or reordered task fails and both lists
        // are printed.
        EXPECT_EQ(texts, s.texts);
    }
    void apply(const TableIs& s) {
        std::vector<Row> rows;
        for (int r = 0; r < scheduler.table().rowCount(); ++r) {
            Row row;
            // cell() takes the column first, then the row.
            for (int c = 0; c < StatusTable::columnCount; ++c)
                row[static_cast<std::size_t>(c)] = scheduler.table().cell(c, r);
            rows.push_back(row);
        }
        // The header is put in front here so that scenarios state just the task rows and still
        // fail if row 0 is overwritten or removed.
        std::vector<Row> expected{header};
        expected.insert(expected.end(), s.rows.begin(), s.rows.end());
        EXPECT_EQ(rows, expected);
    }
    void apply(const CountsAre& s) {
        std::vector<std::int32_t> counts;
        for (int i = 0; i < scheduler.taskList().count(); ++i)
            counts.push_back(scheduler.taskList().taskAt(i).opCount);
        EXPECT_EQ(counts, s.opCounts);
    }

    // Declared before the scheduler so that it is already initialized whenever the clock below is
    // called.
    int ticks = 0;
    TaskScheduler scheduler{[this] {
        return LocalTime{12, 0, ticks};
    }};
};

TEST_P(SchedulerScenario, Steps) {
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The tick number is taken before the step runs, so a trace for a Tick step names the
        // previous tick. Steps are numbered from 0.
        SCOPED_TRACE("step " + std::to_string(i) + ", after tick " + std::to_string(ticks));
        run(steps[i]);
    }
}

// Left undisturbed, a task with n actions runs for n ticks and leaves at the next one, which runs
// nothing else. In InterruptEndsTheTurnAtTheNextTick, A has 3 actions at priority 5 and B has 2 at
// priority 3. Tick 1 takes A to 2, the block makes tick 2 end the turn, ticks 3 and 4 take B to 0,
// tick 5 removes B, and tick 6 unblocks A and takes it to 1. A row's time is that of its last
// write, so it stays "" until a tick has written it.
const Scenario scenarios[] = {
    {"EmptyListShowsNoTask",
     {
         Tick{},
         ShownIs{"", 0, 0},
         ActiveIs{false},
         TableIs{{}},
         Block{},
         Tick{},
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
         ShownIs{"A", 5, 2},
         ActiveIs{true},
         CountsAre{{2}},
         TableIs{{{"A", "5", running, at(1)}}},
         Tick{},
         ShownIs{"A", 5, 1},
         TableIs{{{"A", "5", running, at(2)}}},
         Tick{},
         ShownIs{"A", 5, 0},
         CountsAre{{0}},
         TableIs{{{"A", "5", running, at(3)}}},
         Tick{},
         ShownIs{"A", 5, 0},
         ActiveIs{false},
         ListIs{{}},
         TableIs{{}},
         Tick{},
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
         // A's row is written before A leaves; the last row goes, not A's.
         ListIs{{"B", "C"}},
         TableIs{{{"A", "5", running, at(3)}, {"B", "5", ready, at(3)}}},
         Tick{},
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
         // The blocked D is greater, so B is selected again and its turn ends there.
         Tick{},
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
         ShownIs{"C", 7, 1},
         TableIs{{{"A", "5", ready, at(2)}, {"C", "7", running, at(2)}}},
         CountsAre{{2, 1}},
         Tick{},
         ShownIs{"C", 7, 0},
         Tick{},
         ShownIs{"C", 7, 0},
         ListIs{{"A"}},
         TableIs{{{"A", "5", ready, at(4)}}},
         Tick{},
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
         ShownIs{"B", 9, 1},
         TableIs{{{"A", "5", ready, at(2)}, {"B", "9", running, at(2)}}},
         CountsAre{{2, 1}},
     }},
    {"PriorityZeroLeavesWithoutAnAction",
     {
         Add{"A", 5, 0},
         Tick{},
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
         ShownIs{"A", 5, 0},
         ActiveIs{false},
         ListIs{{"N", "B"}},
         TableIs{{{"A", "5", running, at(1)}, {"N", "4", ready, at(1)}}},
         Tick{},
         ShownIs{"N", 4, 0},
         ListIs{{"B"}},
         Tick{},
         ShownIs{"B", 3, 1},
         TableIs{{{"B", "3", running, at(3)}}},
     }},
    {"NegativePriorityIsNeverRun",
     {
         Add{"N", 3, 0},
         Edit{0, keepName(-1, 3, false)},
         Tick{},
         ShownIs{"", 0, 0},
         ActiveIs{false},
         TableIs{{{"N", "-1", ready, at(1)}}},
         Edit{0, keepName(-2, 3, true)},
         Tick{},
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
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         CountsAre{{2, 2}},
         TableIs{{{"A", "5", running, at(2)}, {"B", "3", ready, at(2)}}},
         Tick{},
         ShownIs{"B", 3, 1},
         TableIs{{{"A", "5", waiting, at(3)}, {"B", "3", running, at(3)}}},
         Tick{},
         Tick{},
         TableIs{{{"A", "5", waiting, at(5)}}},
         // Only blocked tasks left: the greatest is unblocked and run at once.
         Tick{},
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
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         ListIs{{"A"}},
         Tick{},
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
         ShownIs{"A", 5, 2},
         Start{},
         Block{},
         Tick{},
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
         ShownIs{"A", 5, 3},
         CountsAre{{3}},
         Edit{0, keepName(5, 0, false)},
         Tick{},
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
         ShownIs{"A", 5, 2},
         ActiveIs{false},
         TableIs{{{"B", "3", ready, at(2)}}},
         Tick{},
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
         ShownIs{"B", 7, 1},
         CountsAre{{0, 1}},
         TableIs{{{"A", "5", ready, at(2)}, {"B", "7", running, at(2)}}},
         Tick{},
         Tick{},
         ShownIs{"B", 7, 0},
         ListIs{{"A"}},
         TableIs{{{"A", "5", ready, at(4)}}},
         Tick{},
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
         ShownIs{"A", 3, 0},
         TableIs{{{"A", "3", running, at(2)}, {"C", "3", ready, at(2)}}},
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

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerScenario, testing::ValuesIn(scenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             // The name becomes part of the test's name, so it must be unique
                             // among the scenarios and use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Fixture for tests that call the scheduler directly and need what a Step cannot express, such as
// returned pointers and statusOf().
class Scheduler : public testing::Test {
protected:
    Scheduler() { scheduler.writeHeader(); }

    // Copies the table with its header, unlike TableIs, so expected values in these tests begin
    // with the header row.
    std::vector<Row> rows() const {
        std::vector<Row> result;
        for (int r = 0; r < scheduler.table().rowCount(); ++r) {
            Row row;
            for (int c = 0; c < StatusTable::columnCount; ++c)
                row[static_cast<std::size_t>(c)] = scheduler.table().cell(c, r);
            result.push_back(row);
        }
        return result;
    }

    // Doubles as the seconds of the fake time, so a second read within one tick would show as a
    // different time text.
    int clockReads = 0;
    TaskScheduler scheduler{[this] {
                                // Incremented first, so the first read gives 8:30:01, which the
                                // "." separator turns into "08.30.01".
                                ++clockReads;
                                return LocalTime{8, 30, clockReads};
                            },
                            "."};
};

TEST_F(Scheduler, EmptyNameAddsNothing) {
    EXPECT_EQ(scheduler.addTask("", 3, 5), nullptr);
    EXPECT_EQ(scheduler.taskList().count(), 0);
    // The header is the one row left: a refused task must not leave an empty row behind.
    EXPECT_EQ(scheduler.table().rowCount(), 1);
}

TEST_F(Scheduler, OneTickWritesOneTimeIntoEveryRow) {
    scheduler.addTask("A", 3, 5);
    scheduler.addTask("B", 3, 5);
    scheduler.addTask("C", 3, 5);
    scheduler.tick();
    // Reading the clock once per row could put different times into rows written by the same tick.
    EXPECT_EQ(clockReads, 1);
    const std::vector<Row> expected{header,
                                    {"A", "5", running, "08.30.01"},
                                    {"B", "5", ready, "08.30.01"},
                                    {"C", "5", ready, "08.30.01"}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(Scheduler, WriteToTableOnAnEmptyListWritesNothing) {
    scheduler.writeToTable();
    EXPECT_EQ(rows(), std::vector<Row>{header});
}

TEST_F(Scheduler, CurrentTaskStaysRunningAfterItsTurnAndItsEntry) {
    const TTask* a = scheduler.addTask("A", 1, 5);
    const TTask* b = scheduler.addTask("B", 1, 3);
    scheduler.tick();
    // A's only action ran at tick 1. The block takes effect at the tick below, which ends the turn
    // and leaves A as the current task.
    scheduler.blockCurrent();
    scheduler.tick();
    // The status checks below mean something only between turns, so the test stops here if a turn
    // is still active.
    ASSERT_FALSE(scheduler.taskActive());
    // The status follows from which task is current, not from taskActive(): A reads as running
    // although its turn is over, and even though it was blocked.
    EXPECT_EQ(scheduler.statusOf(*a), TaskStatus::Running);
    EXPECT_EQ(scheduler.statusOf(*b), TaskStatus::Ready);
    scheduler.writeTaskToTable(*a, LocalTime{1, 2, 3});
    // Column 2 is the status and row 1 belongs to A, the first task.
    EXPECT_EQ(scheduler.table().cell(2, 1), running);

    scheduler.tick(); // B runs its only action
    scheduler.tick(); // and leaves
    // The scheduler still names B as current after its list entry is gone, which is also what lets
    // the test read b->opCount two lines down.
    EXPECT_EQ(scheduler.currentTask(), b);
    EXPECT_EQ(scheduler.taskList().positionOfTask(b), -1);
    EXPECT_EQ(b->opCount, 0);
    // B has replaced A as the current task, so A's blocked state now shows.
    EXPECT_EQ(scheduler.statusOf(*a), TaskStatus::Waiting);
    EXPECT_EQ(scheduler.taskList().positionOfTask(&scheduler.placeholder()), -1);
}

namespace {

// Both the list's and the table's notifications, in the order they came.
class RecordingObserver : public TaskListObserver, public StatusTableObserver {
public:
    // Registers with both sources, so the scheduler has to outlive the observer. A local in a test
    // body meets this, being destroyed before the fixture's members.
    explicit RecordingObserver(TaskScheduler& scheduler) : scheduler_(scheduler) {
        scheduler.taskList().addObserver(*this);
        scheduler.table().addObserver(*this);
    }
    ~RecordingObserver() {
        scheduler_.taskList().removeObserver(*this);
        scheduler_.table().removeObserver(*this);
    }
    // A copy would never be registered, yet its destructor would still ask for removal.
    RecordingObserver(const RecordingObserver&) = delete;
    RecordingObserver& operator=(const RecordingObserver&) = delete;

    // Empties the log as it returns it, so each expectation covers just the events since the
    // previous call.
    std::vector<std::string> take() { return std::exchange(events_, {}); }

    void entryAboutToBeAppended(int position) override { list("about to append", position); }
    void entryAppended(int position) override { list("appended", position); }
    void entryAboutToBeRemoved(int position) override { list("about to remove", position); }
    void entryRemoved(int position) override { list("removed", position); }

    void rowsAboutToBeInserted(int first, int last) override {
        rows("about to insert", first, last);
    }
    void rowsInserted(int first, int last) override { rows("inserted", first, last); }
    void rowsAboutToBeRemoved(int first, int last) override {
        rows("about to remove", first, last);
    }
    void rowsRemoved(int first, int last) override { rows("removed", first, last); }
    void rowsChanged(int first, int last) override { rows("changed", first, last); }

private:
    // Adds the list's size at the moment of the call. This proves the timing: an "about to" event
    // must still see the old count and its partner the new one, as in 0 of 0 and then 0 of 1.
    void list(const char* what, int position) {
        events_.push_back("list " + std::string(what) + " " + std::to_string(position) + " of " +
                          std::to_string(scheduler_.taskList().count()));
    }
    // Both ends of the range are inclusive and the total counts the header, so the first task's
    // row reads 1..1 of 2 once inserted.
    void rows(const char* what, int first, int last) {
        events_.push_back("rows " + std::string(what) + " " + std::to_string(first) + ".." +
                          std::to_string(last) + " of " +
                          std::to_string(scheduler_.table().rowCount()));
    }

    TaskScheduler& scheduler_;
    std::vector<std::string> events_;
};

} // namespace

TEST_F(Scheduler, ObserversHearEveryChange) {
    RecordingObserver observer(scheduler);
    scheduler.addTask("A", 1, 5);
    scheduler.addTask("B", 1, 3);
    scheduler.addTask("C", 1, 3);
    // The list entry is complete before the table grows, and the new row is inserted first and
    // filled by a separate change.
    EXPECT_EQ(observer.take(), (std::vector<std::string>{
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

    // One tick reports all task rows as a single range, not one event per row.
    scheduler.tick();
    EXPECT_EQ(observer.take(), std::vector<std::string>{"rows changed 1..3 of 4"});

    // A leaves from the top; its row is written first and the last row goes.
    scheduler.tick();
    EXPECT_EQ(observer.take(), (std::vector<std::string>{
                                   "rows changed 1..3 of 4",
                                   "list about to remove 0 of 3",
                                   "list removed 0 of 2",
                                   "rows about to remove 3..3 of 4",
                                   "rows removed 3..3 of 3",
                               }));

    // The list is now B, C, so position 1 is C. The table still shows the rows of A and B, and its
    // last row goes without any row being rewritten.
    scheduler.removeTask(1);
    EXPECT_EQ(observer.take(), (std::vector<std::string>{
                                   "list about to remove 1 of 2",
                                   "list removed 1 of 1",
                                   "rows about to remove 2..2 of 3",
                                   "rows removed 2..2 of 2",
                               }));

    scheduler.tick(); // B runs its only action
    scheduler.tick(); // and leaves
    // The first change is B's action and the second is the write made before B leaves. Removing
    // row 1 then leaves just the header.
    EXPECT_EQ(observer.take(), (std::vector<std::string>{
                                   "rows changed 1..1 of 2",
                                   "rows changed 1..1 of 2",
                                   "list about to remove 0 of 1",
                                   "list removed 0 of 0",
                                   "rows about to remove 1..1 of 2",
                                   "rows removed 1..1 of 1",
                               }));

    // Nothing listed, nothing written.
    scheduler.tick();
    EXPECT_EQ(observer.take(), std::vector<std::string>{});
}

TEST_F(Scheduler, WriteTaskToTableWritesOnlyAListedTasksOwnRow) {
    scheduler.addTask("A", 3, 5);
    const TTask* b = scheduler.addTask("B", 3, 4);
    scheduler.addTask("C", 3, 3);
    // Taken before the removal, since it shares ownership and keeps C alive for the write below
    // once the list has let it go.
    const TaskRef c = scheduler.taskList().sharedTaskAt(2);
    scheduler.removeTask(2);
    scheduler.editTask(1, {.name = "a", .priority = 4, .opCount = 3, .blocked = false});
    // Created after the setup so that its log holds nothing but what the three writes cause.
    RecordingObserver observer(scheduler);

    // Each write gets its own second, so a stray one could be traced to its call by the time text.
    scheduler.writeTaskToTable(*b, LocalTime{7, 0, 0});
    scheduler.writeTaskToTable(*c, LocalTime{7, 0, 1});
    scheduler.writeTaskToTable(scheduler.placeholder(), LocalTime{7, 0, 2});
    // A's time is still empty because no tick has run. B's row takes the new name and priority
    // only now, as editTask() left the table alone.
    const std::vector<Row> expected{header, {"A", "5", ready, ""}, {"a", "4", ready, "07.00.00"}};
    EXPECT_EQ(rows(), expected);
    // A single event for row 2 shows that the removed task and the placeholder caused no
    // notification either.
    EXPECT_EQ(observer.take(), std::vector<std::string>{"rows changed 2..2 of 3"});
}
