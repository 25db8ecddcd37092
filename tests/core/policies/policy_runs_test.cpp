// SPDX-License-Identifier: GPL-3.0-or-later
// Every policy on its own table of small runs: the tasks and the script, then what must come
// out, tick by tick and in figures. One table of policy and run, each policy keeping its
// rows.

#include "core/model/task_scheduler.h"
#include "core/policies/feedback_queue_policy.h"
#include "core/policies/policy_names.h"
#include "core/policies/round_robin_policy.h"
#include "core/run/exercise_run.h"
#include "policy_cases.h"

#include <cctype>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// priority: The program's own rule, by its name, on the runs every policy is held to. That it gives
// Figures as the journal counts them: arrival is the tick of TaskAdded, the end the removal
// tick, turnaround = end − arrival, response = first action − arrival, waiting = ticks ready
// and not running.
const PolicyCase priorityRuns[] = {
    // B (7) arrives before tick 2 and takes over at once; A resumes after B's removal tick.
    // A: ends 7, turnaround 6, waits ticks 2-4; B: arrives 2, ends 4, turnaround 2.
    {"arrival by an event preempts",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "ABB.AA.",
     {7, 4},
     1.5,
     4,
     0,
     2},
    // Equal priority never preempts: each in list order, each with its removal tick.
    // Ends 3, 6, 9; turnaround 2, 5, 8; waiting and response 0, 3, 6.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    // The blocked A outranks B, so every tick chooses again (B again at tick 2, and at tick
    // 3 with no actions left: it leaves at that tick). Then the fall-back unblocks A.
    // A: blocked ticks 1-3, ends 6, turnaround 5, response 3; B: ends 3, turnaround 2.
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // B raised to 9 before tick 2 preempts A. A waits 2-4 (turnaround 6), B waits 1
    // (turnaround 3, response 1).
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editPriority(2, "B", 9)}),
     "ABB.AA.",
     {7, 4},
     2,
     4.5,
     0.5,
     2},
    // Z is chosen first and leaves at tick 1 with no action. A waits tick 1 (turnaround 3),
    // B ticks 1-4 (turnaround 5); Z's turnaround 0 counts, its response does not.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".AA.B.",
     {4, 1, 6},
     5.0 / 3,
     8.0 / 3,
     2.5,
     1},
};

// priority-np: Priority without preemption: the highest priority is chosen, and keeps the processor
// until
const PolicyCase nonPreemptiveRuns[] = {
    // B (7) arrives before tick 2 but waits for A's turn to end.
    // A: ends 4, turnaround 3; B: arrives 2, waits 2-4, ends 7, turnaround 5, response 3.
    {"arrival by an event waits",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "AAA.BB.",
     {4, 7},
     1.5,
     4,
     1.5,
     1},
    // Ends 3, 6, 9; turnaround 2, 5, 8; waiting and response 0, 3, 6.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     1 + 1},
    // The blocked A is passed over; once B has left, the fall-back unblocks it.
    // A: blocked 1-3, ends 6, turnaround 5, response 3; B: ends 3, turnaround 2.
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // Raising B above the running A changes nothing until A's turn ends.
    // A: turnaround 3; B: waits 1-4, ends 7, turnaround 6, response 4.
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editPriority(2, "B", 9)}),
     "AAA.BB.",
     {4, 7},
     2,
     4.5,
     2,
     1},
    // Highest first, so Z leaves at tick 1; then as with preemption.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".AA.B.",
     {4, 1, 6},
     5.0 / 3,
     8.0 / 3,
     2.5,
     1},
};

// fcfs: First come, first served: in the order of arrival, each until its turn ends; priorities
const PolicyCase firstComeRuns[] = {
    // B's higher priority does not help it.
    {"arrival by an event waits",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "AAA.BB.",
     {4, 7},
     1.5,
     4,
     1.5,
     1},
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    // The first arrival is blocked: B goes first, then the fall-back unblocks A.
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // A's count set to 0 while it runs ends its turn: it leaves at tick 2 without an action.
    // A: 1 action, ends 2, turnaround 1; B: waits 1-2, ends 5, turnaround 4, response 2.
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editActions(2, "A", 0)}),
     "A.BB.",
     {2, 5},
     1,
     2.5,
     1,
     1},
    // Z comes second: it leaves at the tick that chooses it, after A's removal tick.
    // A: turnaround 2; Z: waits 1-3, ends 4, turnaround 3; B: waits 1-4, ends 6,
    // turnaround 5, response 4.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     "AA..B.",
     {3, 4, 6},
     7.0 / 3,
     10.0 / 3,
     2,
     1},
};

// sjf: Shortest job first: the fewest actions left is chosen, and keeps the processor until its
const PolicyCase shortestJobRuns[] = {
    // B (1) and C (2) arrive before tick 2 and wait for A; then the shorter B first.
    // A: turnaround 3; B: arrives 2, waits 2-4, ends 6, turnaround 4, response 3;
    // C: waits 2-6, ends 9, turnaround 7, response 5.
    {"arrivals by events wait, then the shortest",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 1), arrive(2, "C", 2)}),
     "AAA.B.CC.",
     {4, 6, 9},
     8.0 / 3,
     14.0 / 3,
     8.0 / 3,
     2},
    // Equal lengths go in list order.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    {"a blocked task",
     exercise({{"A", 2, 5, true}, {"B", 2, 3, false}}),
     "BB.AA.",
     {6, 3},
     0,
     3.5,
     1.5,
     1},
    // C cut from 4 to 1 actions while B runs: C goes before A.
    // A: waits 1-5, ends 9, turnaround 8, response 5; B: turnaround 2; C: waits 1-3,
    // ends 5, turnaround 4, response 3.
    {"an edit during the run",
     exercise({{"A", 3, 1, false}, {"B", 2, 1, false}, {"C", 4, 1, false}},
              {editActions(2, "C", 1)}),
     "BB.C.AAA.",
     {9, 3, 5},
     8.0 / 3,
     14.0 / 3,
     8.0 / 3,
     2},
    // Z is the shortest of all: it leaves at tick 1. Then B (1), then A.
    // A: waits 1-3, ends 6, turnaround 5, response 3; B: waits 1, ends 3, turnaround 2.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".B.AA.",
     {6, 1, 3},
     4.0 / 3,
     7.0 / 3,
     2,
     1},
};

// srtf: Shortest remaining time first: the fewest actions left runs, and a task with strictly
const PolicyCase shortestRemainingRuns[] = {
    // B (1) arrives before tick 2, when A has 2 left: B takes over.
    // A: waits 2-3, ends 6, turnaround 5; B: arrives 2, ends 3, turnaround 1.
    {"arrival by an event preempts",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 1)}),
     "AB.AA.",
     {6, 3},
     1,
     3,
     0,
     2},
    // B arrives with as many actions as A has left: a tie does not preempt.
    // A: turnaround 3; B: arrives 2, waits 2-4, ends 7, turnaround 5, response 3.
    {"an equal remainder does not preempt",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 2)}),
     "AAA.BB.",
     {4, 7},
     1.5,
     4,
     1.5,
     1},
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BB.CC.",
     {3, 6, 9},
     3,
     5,
     3,
     2},
    // A blocked task never preempts, however short.
    // A: blocked 1-4, ends 6, turnaround 5, response 4; B: turnaround 3.
    {"a blocked task",
     exercise({{"A", 1, 5, true}, {"B", 3, 3, false}}),
     "BBB.A.",
     {6, 4},
     0,
     4,
     2,
     1},
    // B cut from 4 to 1 while A has 2 left: B takes over at tick 2.
    // A: waits 2-3, ends 6, turnaround 5; B: waits 1, ends 3, turnaround 2, response 1.
    {"an edit during the run",
     exercise({{"A", 3, 1, false}, {"B", 4, 1, false}}, {editActions(2, "B", 1)}),
     "AB.AA.",
     {6, 3},
     1.5,
     3.5,
     0.5,
     2},
    // A task of 0 actions arriving is the shortest: it is chosen and leaves at tick 2, and A
    // is chosen again at tick 3. A: waits 2, ends 5, turnaround 4; Z: arrives and ends 2.
    {"a task of 0 actions",
     exercise({{"A", 3, 1, false}}, {arrive(2, "Z", 0)}),
     "A.AA.",
     {5, 2},
     0.5,
     2,
     0,
     0},
};

// rr:2: Round robin: turns of at most q ticks, in the order the tasks became ready.
const PolicyCase roundRobin2Runs[] = {
    // A's quantum ends at tick 3: B, which arrived meanwhile, goes first.
    // A: waits 3-5, ends 7, turnaround 6; B: arrives 2, waits 2, ends 5, turnaround 3,
    // response 1.
    {"arrival by an event",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 2)}),
     "AABB.A.",
     {7, 5},
     2,
     4.5,
     0.5,
     2},
    // Interrupted at tick 2, A is passed over until the fall-back; B, alone, runs a second
    // quantum at tick 5 without a new choice.
    // A: blocked 2-6, ends 9, turnaround 8; B: waits 1-2, ends 6, turnaround 5, response 2.
    {"an interrupted task",
     exercise({{"A", 3, 1, false}, {"B", 3, 1, false}}, {interrupt(2)}),
     "A.BBB.AA.",
     {9, 6},
     1,
     6.5,
     1,
     2},
    // Z's turn comes second: it leaves at the tick that chooses it.
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     "AA..B.",
     {3, 4, 6},
     7.0 / 3,
     10.0 / 3,
     2,
     1},
};

// rr:1: Round robin: turns of at most q ticks, in the order the tasks became ready.
const PolicyCase roundRobin1Runs[] = {
    // One tick each in turn; a finished task's removal tick is a tick of its own.
    // A: waits 2-3, ends 5, turnaround 4; B: waits 1, 3-5, ends 7, turnaround 6, response 1;
    // C: waits 1-2, 4-7, ends 9, turnaround 8, response 2.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "ABCA.B.C.",
     {5, 7, 9},
     4,
     6,
     1,
     5},
    // A's count set to 1 while it runs: the choice at tick 2 reloads the countdown from the
    // task, so the edit holds (unlike under a policy that never chooses again).
    // A: 2 actions, waits 2-3, ends 5, turnaround 4; B: waits 1, ends 3, turnaround 2.
    {"an edit during the run",
     exercise({{"A", 3, 1, false}, {"B", 1, 1, false}}, {editActions(2, "A", 1)}),
     "AB.A.",
     {5, 3},
     1.5,
     3,
     0.5,
     2},
};

// aging:2: Preemptive priority with aging: a ready task gains 1 priority for every k ticks it
// waits,
const PolicyCase aging2Runs[] = {
    // As preemptive priority: B (7) takes over at once.
    {"arrival by an event preempts",
     exercise({{"A", 3, 5, false}}, {arrive(2, "B", 2, 7)}),
     "ABB.AA.",
     {7, 4},
     1.5,
     4,
     0,
     2},
    // At tick 4 B and C have waited 3 ticks (5 + 1 each): B, the higher in the list. At tick
    // 5 C has waited 4 (5 + 2 > 5) and takes over; B starts waiting again from nothing.
    // A: turnaround 2; B: waits 1-3, 5-7, ends 9, turnaround 8, response 3; C: waits 1-4,
    // ends 7, turnaround 6, response 4.
    {"equal priorities and lengths",
     exercise({{"A", 2, 5, false}, {"B", 2, 5, false}, {"C", 2, 5, false}}),
     "AA.BCC.B.",
     {3, 9, 7},
     10.0 / 3,
     16.0 / 3,
     7.0 / 3,
     3},
    // B (3) waits behind A (5) until it has waited 6 ticks: 3 + 3 > 5 at tick 7.
    // A: waits 7-8, ends 13, turnaround 12; B: waits 1-6, ends 8, turnaround 7, response 6.
    {"a long wait gains priority",
     exercise({{"A", 10, 5, false}, {"B", 1, 3, false}}),
     "AAAAAAB.AAAA.",
     {13, 8},
     4,
     9.5,
     3,
     2},
    // B is blocked for ticks 1-3, which do not count as waiting: it starts from nothing at
    // tick 4 and takes over at tick 8 (4 + 2 > 5), not at tick 5.
    // A: waits 8-9, ends 13, turnaround 12; B: blocked 1-3, waits 4-7, ends 9, turnaround
    // 8, response 7.
    {"a blocked task does not age",
     exercise({{"A", 10, 5, false}, {"B", 1, 4, true}}, {editBlocked(4, "B", false)}),
     "AAAAAAAB.AAA.",
     {13, 9},
     3,
     10,
     3.5,
     2},
    // B raised to 9 before tick 2 takes over at once.
    {"an edit during the run",
     exercise({{"A", 3, 5, false}, {"B", 2, 3, false}}, {editPriority(2, "B", 9)}),
     "ABB.AA.",
     {7, 4},
     2,
     4.5,
     0.5,
     2},
    {"a task of 0 actions",
     exercise({{"A", 2, 5, false}, {"Z", 0, 9, false}, {"B", 1, 3, false}}),
     ".AA.B.",
     {4, 1, 6},
     5.0 / 3,
     8.0 / 3,
     2.5,
     1},
};

struct PolicyRun {
    std::string policy;
    PolicyCase run;
};

std::vector<PolicyRun> policyRuns() {
    std::vector<PolicyRun> runs;
    const auto add = [&](const char* policy, const auto& table) {
        for (const PolicyCase& run : table)
            runs.push_back({policy, run});
    };
    add("priority", priorityRuns);
    add("priority-np", nonPreemptiveRuns);
    add("fcfs", firstComeRuns);
    add("sjf", shortestJobRuns);
    add("srtf", shortestRemainingRuns);
    add("rr:2", roundRobin2Runs);
    add("rr:1", roundRobin1Runs);
    add("aging:2", aging2Runs);
    return runs;
}

class PolicyRuns : public testing::TestWithParam<PolicyRun> {};

TEST_P(PolicyRuns, RunByTheTable) {
    checkRun(GetParam().run, GetParam().policy);
}

std::string runName(const testing::TestParamInfo<PolicyRun>& info) {
    std::string name = info.param.policy + "_" + info.param.run.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, PolicyRuns, testing::ValuesIn(policyRuns()), runName);

// Counts the choices a run makes.
class Selections : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent& event) override {
        if (std::holds_alternative<event::TaskSelected>(event.detail))
            ++count;
    }
    int count = 0;
};

TEST(RoundRobinPolicy, AloneATaskGoesOnWithoutANewChoice) {
    TaskScheduler scheduler;
    scheduler.setPolicy(std::make_unique<RoundRobinPolicy>(2));
    Selections selections;
    scheduler.addObserver(selections);
    scheduler.addTask("A", 7, 1);
    for (int tick = 0; tick < 8; ++tick)
        scheduler.tick();
    EXPECT_EQ(selections.count, 1);
    EXPECT_EQ(scheduler.taskList().count(), 0);
    scheduler.removeObserver(selections);
}

TEST(RoundRobinPolicy, ForgetsTheQueueOfAClearedRun) {
    // The same ids come back after clear(): an old place must not put the new task 1
    // behind task 2.
    TaskScheduler scheduler;
    scheduler.setPolicy(std::make_unique<RoundRobinPolicy>(1));
    scheduler.addTask("A", 2, 1);
    scheduler.addTask("B", 2, 1);
    scheduler.tick();
    scheduler.tick();
    scheduler.clear();
    scheduler.addTask("C", 2, 1);
    scheduler.addTask("D", 2, 1);
    scheduler.tick();
    EXPECT_EQ(*scheduler.currentTask()->name, "C");
}

// The journal's line for one tick of an exercise under a policy: the reason the policy gave,
// in its own terms, with the values it compared.
struct ReasonCase {
    const char* name;
    std::string policy;
    Exercise exercise;
    std::uint64_t tick;
    std::string line;
};

void PrintTo(const ReasonCase& reason, std::ostream* out) {
    *out << reason.name;
}

class Reasons : public testing::TestWithParam<ReasonCase> {};

TEST_P(Reasons, TheJournalSaysWhyInThePolicysTerms) {
    const ReasonCase& reason = GetParam();
    ASSERT_TRUE(makePolicy(reason.policy)) << reason.policy;
    RunSetup setup;
    setup.clock = countedClock(1000);
    setup.policy = makePolicy(reason.policy);
    setup.statusTable = false;
    ExerciseRun run(std::move(setup));
    run.load(reason.exercise);
    run.play(reason.tick);
    const RunJournal& journal = run.record()->journal();
    const std::size_t index = journal.indexOfTick(reason.tick);
    ASSERT_LT(index, journal.size());
    EXPECT_EQ(journal.lineText(index), reason.line);
}

const ReasonCase reasons[] = {
    {"priority: a first choice", "priority", exercise({{"A", 2, 4, false}}), 1,
     "Такт 1: выполняется «A» — выбрана (приоритет 4)"},
    {"priority: higher priority takes over", "priority",
     exercise({{"A", 3, 1, false}}, {arrive(2, "B", 2, 5)}), 2,
     "Такт 2: выполняется «B» — вытеснила «A» (приоритет 5 > 1)"},
    // A, blocked, outranks B: every tick chooses again, and B is chosen once more.
    {"priority: a blocked task forces a new choice", "priority",
     exercise({{"A", 3, 5, false}, {"B", 3, 3, false}}, {interrupt(2)}), 4,
     "Такт 4: выполняется «B» — выбрана снова (приоритет 3): заблокированная «A» "
     "(приоритет 5) заставила выбрать заново"},
    // H, away on I/O for ticks 2-6 after its first action, outranks Y the same way, and is
    // named as away, not as blocked.
    {"priority: a task away on I/O forces a new choice", "priority",
     exercise({{"H", 2, 5, false, 0, {1, 5}}, {"Y", 5, 1, false}}), 4,
     "Такт 4: выполняется «Y» — выбрана снова (приоритет 1): ушедшая на ввод-вывод «H» "
     "(приоритет 5) заставила выбрать заново"},
    // X, unblocked before tick 5, stands above Y at the same priority while H is away.
    {"priority: a task away on I/O lets one of equal priority above take over", "priority",
     exercise({{"H", 2, 5, false, 0, {1, 5}}, {"X", 3, 1, true}, {"Y", 5, 1, false}},
              {{5, EventAction::Unblock, {"X"}, {}}}),
     5,
     "Такт 5: выполняется «X» — вытеснила «Y» (приоритет 1 = 1, выше в списке): ушедшая на "
     "ввод-вывод «H» (приоритет 5) заставила выбрать заново"},
    {"priority: the fall-back", "priority", exercise({{"A", 2, 4, true}}), 1,
     "Такт 1: все задачи заблокированы — разблокирована «A»"},
    {"priority-np: no preemption, the highest priority next", "priority-np",
     exercise({{"A", 2, 1, false}}, {arrive(2, "B", 2, 9)}), 4,
     "Такт 4: выполняется «B» — выбрана (приоритет 9)"},
    {"fcfs: the first in the queue", "fcfs", exercise({{"A", 2, 1, false}, {"B", 1, 9, false}}), 1,
     "Такт 1: выполняется «A» — выбрана (первая в очереди)"},
    {"fcfs: the fall-back", "fcfs", exercise({{"A", 2, 1, true}, {"B", 1, 9, true}}), 1,
     "Такт 1: все задачи заблокированы — разблокирована «A»"},
    {"sjf: the fewest actions", "sjf", exercise({{"A", 5, 9, false}, {"B", 2, 1, false}}), 1,
     "Такт 1: выполняется «B» — выбрана (меньше всех действий: 2)"},
    {"srtf: fewer actions left takes over", "srtf",
     exercise({{"A", 5, 9, false}}, {arrive(2, "B", 2)}), 2,
     "Такт 2: выполняется «B» — вытеснила «A» (осталось действий 2 < 4)"},
    {"rr:2: the quantum used up", "rr:2", exercise({{"A", 3, 9, false}, {"B", 2, 1, false}}), 3,
     "Такт 3: выполняется «B» — сменила «A»: квант 2 такта истёк"},
    {"rr:1: the quantum used up", "rr:1", exercise({{"A", 3, 9, false}, {"B", 2, 1, false}}), 2,
     "Такт 2: выполняется «B» — сменила «A»: квант 1 такт истёк"},
    {"rr:2: after the removal tick, the first in the queue", "rr:2",
     exercise({{"A", 1, 9, false}, {"B", 2, 1, false}}), 3,
     "Такт 3: выполняется «B» — выбрана (первая в очереди)"},
    // B gains 1 for every 2 ticks it waits: 1 + 3 > 3 at tick 7.
    {"aging:2: the gain of waiting takes over", "aging:2",
     exercise({{"A", 10, 3, false}, {"B", 2, 1, false}}), 7,
     "Такт 7: выполняется «B» — вытеснила «A» (приоритет 1 + 3 за ожидание > 3)"},
    {"aging:2: a first choice without a gain", "aging:2", exercise({{"A", 2, 3, false}}), 1,
     "Такт 1: выполняется «A» — выбрана (приоритет 3)"},
    // Tickets 2 and 1: strides 360360 and 720720, both from pass 0, the tie to the top.
    {"stride: a first choice, the tie to the top", "stride",
     exercise({{"A", 5, 2, false}, {"B", 5, 1, false}}), 1,
     "Такт 1: выполняется «A» — выбрана (наименьший проход 0, шаг 360360)"},
    {"stride: a lower pass takes its turn", "stride",
     exercise({{"A", 5, 2, false}, {"B", 5, 1, false}}), 2,
     "Такт 2: выполняется «B» — сменила «A» (проход 0 < 360360, шаг 720720)"},
    {"mlfq: an arrival joins the top queue", "mlfq:1,2,4", exercise({{"A", 5, 1, false}}), 1,
     "Такт 1: выполняется «A» — выбрана (уровень 1, первая в очереди)"},
    {"mlfq: alone, down a level when its quantum is used up", "mlfq:1,2,4",
     exercise({{"A", 5, 1, false}}), 2,
     "Такт 2: выполняется «A» — выбрана снова: уровень 1 → 2: квант уровня исчерпан"},
    {"mlfq: the next task when the quantum is used up", "mlfq:1,2",
     exercise({{"A", 5, 1, false}, {"B", 5, 1, false}}), 2,
     "Такт 2: выполняется «B» — сменила «A»: уровень 1 → 2: квант уровня исчерпан (выбрана с "
     "уровня 1)"},
    {"mlfq: the lowest level keeps its tasks", "mlfq:1",
     exercise({{"A", 5, 1, false}, {"B", 5, 1, false}}), 2,
     "Такт 2: выполняется «B» — сменила «A»: уровень 1: квант уровня исчерпан (выбрана с "
     "уровня 1)"},
    {"mlfq: an arrival above takes over at once", "mlfq:1,2,4",
     exercise({{"A", 10, 1, false}}, {arrive(5, "B", 3)}), 5,
     "Такт 5: выполняется «B» — вытеснила «A» (уровень 1 выше уровня 3)"},
    {"mlfq: the boost", "mlfq:1,2,4/boost=3", exercise({{"A", 10, 1, false}}), 4,
     "Такт 4: выполняется «A» — выбрана снова: подъём всех задач на верхний уровень"},
    // I, away on I/O for ticks 4-5, is back on level 1 and takes over from C on level 2 (see
    // io_policies_test.cpp); that action starts its next I/O.
    {"mlfq: back from I/O on a higher level, it takes over", "mlfq:2,4",
     exercise({{"C", 8, 1, false}, {"I", 3, 1, false, 0, {1, 2}}}), 6,
     "Такт 6: выполняется «I» — вытеснила «C» (уровень 1 выше уровня 2); уходит на ввод-вывод"},
    // Alone with 3 tickets, it holds every ticket drawn.
    {"lottery: the draw", "lottery:1", exercise({{"A", 5, 3, false}}), 1,
     "Такт 1: выполняется «A» — выбрана жребием (билет 3 из 3, своих 3)"},
    // Every tick is a draw, and its line says so when the running task wins it again.
    {"lottery: the running task wins the draw again", "lottery:1", exercise({{"A", 5, 1, false}}),
     2, "Такт 2: выполняется «A» — выбрана снова жребием (билет 1 из 1, своих 1)"},
};

INSTANTIATE_TEST_SUITE_P(Table, Reasons, testing::ValuesIn(reasons));

// «Вытеснения» counts a task ranked above the running one taking over, never the end of a
// quantum: A runs from tick 1, B arrives at tick 2.
TEST(Preemptions, CountOnlyWhatThePolicyRanksAbove) {
    const Exercise arrivingB = exercise({{"A", 4, 1, false}}, {arrive(2, "B", 2, 5)});
    const std::pair<const char*, std::uint64_t> expected[] = {
        {"priority", 1}, {"srtf", 1}, {"aging:1", 1}, {"rr:1", 0}, {"rr:2", 0}, {"fcfs", 0}};
    for (const auto& [policy, preempted] : expected) {
        RunSetup setup;
        setup.clock = countedClock(1000);
        setup.policy = makePolicy(policy);
        setup.statusTable = false;
        ExerciseRun run(std::move(setup));
        run.load(arrivingB);
        run.play(100);
        const RunStatistics& statistics = run.record()->statistics();
        EXPECT_EQ(statistics.figures(statistics.rowOfTask(1)).preempted, preempted) << policy;
    }
}

// Stride with tickets 3:2:1 (strides 2, 3 and 6 times 120120, all from pass 0, ties to the
// top): A 0→2, B 0→3, C 0→6, A 2→4, B 3→6, A 4→6, A 6→8 (a tie of three), B 6→9, C 6→12,
// A 8→10, B 9→12, A 10→12: 6, 4 and 2 ticks of 12, and the passes are even again.
TEST(StridePolicy, SharesTwelveTicksByTicketsThreeTwoOne) {
    const Exercise tickets =
        exercise({{"A", 100, 3, false}, {"B", 100, 2, false}, {"C", 100, 1, false}});
    for (const TickModel model : {TickModel::Program, TickModel::Textbook}) {
        const Comparison comparison = comparePolicies(tickets, {"stride"}, {model, 12});
        EXPECT_EQ(orderOf(comparison, comparison.outcomes.at(0)), "ABCABAABCABA");
    }
}

// A task arriving late starts at the lowest pass of the ready tasks: it takes its share from
// then on, not the whole processor until it has caught up.
TEST(StridePolicy, AnArrivalStartsAtTheLowestPass) {
    const Exercise late = exercise({{"A", 100, 1, false}}, {arrive(11, "B", 100, 1)});
    const Comparison comparison = comparePolicies(late, {"stride"}, {TickModel::Program, 20});
    EXPECT_EQ(orderOf(comparison, comparison.outcomes.at(0)), "AAAAAAAAAAABABABABAB");
}

std::map<char, double> sharesOf(const std::string& order) {
    std::map<char, double> shares;
    for (const char ran : order)
        shares[ran] += 1.0 / static_cast<double>(order.size());
    return shares;
}

// Over 100 000 draws the shares come within 0.01 of the tickets' shares 1/2, 1/3 and 1/6
// (a standard deviation is below 0.0016), the same for the same seed, and not for another.
TEST(LotteryPolicy, SharesTheTicksByTicketsForAFixedSeed) {
    const Exercise tickets =
        exercise({{"A", 200000, 3, false}, {"B", 200000, 2, false}, {"C", 200000, 1, false}});
    const auto orderUnder = [&](const char* policy) {
        const Comparison comparison =
            comparePolicies(tickets, {policy}, {TickModel::Program, 100000});
        return orderOf(comparison, comparison.outcomes.at(0));
    };
    const std::string order = orderUnder("lottery:42");
    ASSERT_EQ(order.size(), 100000u);
    const std::map<char, double> shares = sharesOf(order);
    EXPECT_NEAR(shares.at('A'), 1.0 / 2, 0.01);
    EXPECT_NEAR(shares.at('B'), 1.0 / 3, 0.01);
    EXPECT_NEAR(shares.at('C'), 1.0 / 6, 0.01);
    EXPECT_EQ(orderUnder("lottery:42"), order);
    EXPECT_NE(orderUnder("lottery:43"), order);
}

// Blocked tasks hold no tickets and a task of 0 tickets wins no draw while others hold some;
// a run under either policy still ends, every task with it.
TEST(ProportionalShare, BlockedAndTicketlessTasksDoNotStallARun) {
    const Exercise mixed =
        exercise({{"A", 3, 2, true}, {"Z", 2, 0, false}, {"B", 4, 1, false}}, {interrupt(3)});
    for (const char* policy : {"stride", "lottery:5"}) {
        const Comparison comparison = comparePolicies(mixed, {policy}, {TickModel::Program, 1000});
        for (const std::optional<std::uint64_t>& end : comparison.outcomes.at(0).endTicks)
            EXPECT_TRUE(end.has_value()) << policy;
    }
}

// More tasks than the lottery's first tree holds: only the last is ready, so only its tickets
// can be drawn, and both policies run it first.
TEST(ProportionalShare, ChooseTheOnlyReadyTaskBehindManyBlockedOnes) {
    Exercise many;
    for (int i = 0; i < 100; ++i) {
        // Piece by piece: GCC's -O3 warns of an overlap in "B" + std::to_string(i) (bug 105329).
        std::string name = "B";
        name += std::to_string(i);
        many.tasks.push_back({name, 1, 1, true});
    }
    many.tasks.push_back({"Z", 1, 5, false});
    for (const char* policy : {"stride", "lottery:1"}) {
        const Comparison comparison = comparePolicies(many, {policy}, {TickModel::Program, 1});
        EXPECT_EQ(orderOf(comparison, comparison.outcomes.at(0)), "Z") << policy;
    }
}

// The multilevel feedback queue, worked by hand on the textbook's ticks (no tick for a task
// leaving). Levels are numbered from 1, the top; "A 1→2" is A going down a level.
struct FeedbackCase {
    const char* name;
    const char* policy;
    Exercise exercise;
    std::string order;
};

void PrintTo(const FeedbackCase& run, std::ostream* out) {
    *out << run.name;
}

class FeedbackQueueRules : public testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackQueueRules, RunAsWorkedByHand) {
    const FeedbackCase& run = GetParam();
    const Comparison comparison =
        comparePolicies(run.exercise, {run.policy}, {TickModel::Textbook, 1000});
    EXPECT_EQ(orderOf(comparison, comparison.outcomes.at(0)), run.order);
}

const FeedbackCase feedbackRuns[] = {
    // The textbook's long task and short one: A 1→2 after tick 1, 2→3 after tick 3; B arrives
    // at time 4 on top and takes over, goes 1→2 after tick 5, ends at 7; A resumes with 3 of
    // its quantum of 4 left.
    {"a short task arriving later runs at once", "mlfq:1,2,4",
     exercise({{"A", 10, 1, false}}, {arrive(5, "B", 3)}), "AAAABBBAAAAAA"},
    // Without a boost: A 1→2 (tick 1), B 1→2 (tick 2); on level 2 each runs its quantum of 4.
    {"two long tasks, no boost", "mlfq:1,4", exercise({{"A", 6, 1, false}}, {arrive(2, "B", 6)}),
     "ABAAAABBBBAB"},
    // The boost after ticks 5 and 10 puts both on top again: A runs tick 6 there, goes 1→2
    // and lets B run tick 7; B 1→2, A ends at 8. B alone: the boost at 11, 1→2 after it.
    {"two long tasks, a boost every 5 ticks", "mlfq:1,4/boost=5",
     exercise({{"A", 6, 1, false}}, {arrive(2, "B", 6)}), "ABAAAABABBBB"},
    // One level is round robin: 2 ticks each in turn.
    {"round robin within a level", "mlfq:2", exercise({{"A", 3, 1, false}, {"B", 3, 1, false}}),
     "AABBAB"},
    // Two quanta on level 1 before going down: C, arriving at time 2, finds A and B still on
    // top behind one another, and waits its turn there.
    {"two quanta a level", "mlfq:1,1/allot=2",
     exercise({{"A", 3, 1, false}, {"B", 3, 1, false}}, {arrive(3, "C", 1)}), "ABACBAB"},
    // The same with a boost every 5 ticks, before ticks 6 and 11: at 6 it puts A on top
    // behind B, whose quantum there ends at once, so A runs at 7 before B's last action.
    {"a short task arriving later, a boost every 5 ticks", "mlfq:1,2,4/boost=5",
     exercise({{"A", 10, 1, false}}, {arrive(5, "B", 3)}), "AAAABBABAAAAA"},
    // One quantum a level: A and B are on level 2 by tick 3, and C takes over at once.
    {"one quantum a level", "mlfq:1,1",
     exercise({{"A", 3, 1, false}, {"B", 3, 1, false}}, {arrive(3, "C", 1)}), "ABCABAB"},
    // A (level 2, 1 tick of 4 used) is taken over by B; it stays at the head of level 2, ahead
    // of D, and runs the 3 ticks left of its quantum before D's turn.
    {"the task taken over from keeps its place and its quantum", "mlfq:1,4",
     exercise({{"A", 7, 1, false}, {"D", 5, 1, false}}, {arrive(4, "B", 1)}), "ADABAAADDDDAA"},
    // A runs 2 ticks of its quantum of 3 and is interrupted; unblocked, it goes behind B on the
    // same level and, its turn come, runs only the 1 tick left of that quantum.
    {"a blocked task comes back behind the others with what it used", "mlfq:3",
     exercise({{"A", 5, 1, false}, {"B", 5, 1, false}}, {interrupt(3), editBlocked(4, "A", false)}),
     "AABBBABBAA"},
    // Every task blocked: the one nearest the top is unblocked and runs.
    {"every task blocked", "mlfq:1,2", exercise({{"A", 2, 1, true}, {"B", 2, 1, true}}), "AABB"},
};

INSTANTIATE_TEST_SUITE_P(Table, FeedbackQueueRules, testing::ValuesIn(feedbackRuns));

// What the actions were, in order, whatever ticks went without one.
std::string actionsOf(const Exercise& exercise, const std::string& policy, TickModel model) {
    const Comparison comparison = comparePolicies(exercise, {policy}, {model, 1000});
    std::string order = orderOf(comparison, comparison.outcomes.at(0));
    std::erase(order, '.');
    return order;
}

// Tasks only, present from the start: some blocked, some with no actions or priority 0.
Exercise randomTasks(std::mt19937& random) {
    const auto upTo = [&](int most) {
        return static_cast<int>(random() % (most + 1));
    };
    Exercise made;
    const int tasks = 1 + upTo(6);
    for (int i = 0; i < tasks; ++i)
        made.tasks.push_back({std::string(1, static_cast<char>('A' + i)), upTo(6),
                              static_cast<std::int16_t>(upTo(6)), upTo(4) == 0});
    return made;
}

// The textbook spends no tick on a task leaving, the program does; with no scripted events
// nothing happens in those ticks that a choice depends on, so the actions come in the same
// order. Not so under aging (see the next test).
TEST(TickModels, GiveTheSameOrderOfActionsWithoutScriptedEvents) {
    std::mt19937 random(16);
    for (int run = 0; run < 200; ++run) {
        const Exercise exercise = randomTasks(random);
        for (const char* policy :
             {"priority", "priority-np", "fcfs", "sjf", "srtf", "rr:1", "rr:3"})
            ASSERT_EQ(actionsOf(exercise, policy, TickModel::Program),
                      actionsOf(exercise, policy, TickModel::Textbook))
                << policy << ", run " << run;
    }
}

// Under aging a waiting task gains in the ticks the program spends on a task leaving: here
// the tick that chooses A, which has no actions, lets C gain 1 before B's first action, so C
// overtakes B one action sooner than in the textbook.
TEST(TickModels, DifferUnderAgingWhereTheProgramSpendsATickOnATaskLeaving) {
    const Exercise exercise =
        ::exercise({{"A", 0, 5, false}, {"B", 6, 2, false}, {"C", 1, 1, false}});
    EXPECT_EQ(actionsOf(exercise, "aging:1", TickModel::Program), "BCBBBBB");
    EXPECT_EQ(actionsOf(exercise, "aging:1", TickModel::Textbook), "BBCBBBB");
}

} // namespace
