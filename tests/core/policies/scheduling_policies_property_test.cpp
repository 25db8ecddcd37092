// SPDX-License-Identifier: GPL-3.0-or-later
// Random runs under every policy. The program's own rule, asked for by name, must give
// exactly what the rules as written give, event by event; every policy, in either tick
// model, must keep the tick's shape (one action or idle tick per tick, blocked tasks passed
// over, the fall-back only when every task is blocked) and do every action exactly once.

#include "core/exercise/exercise_runner.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "recording_observer.h"
#include "reference_model.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <rapidcheck.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One random step of a run. Only some fields matter for a given kind: a tick uses none of them, a
// removal only the position. The position is drawn without knowing how long the list will be, so
// apply() folds it into range.
struct Move {
    enum class Kind { Add, Remove, Block, Edit, Start, Tick };
    Kind kind = Kind::Tick;
    int position = 0;
    std::int32_t opCount = 0;
    std::int64_t priority = 0;
    bool blocked = false;
    bool rename = false;
};

// RapidCheck finds this by argument-dependent lookup and prints a failing run with it. The names
// are indexed by the value of Kind, so they must stay in the order of the enumerators.
void showValue(const Move& move, std::ostream& out) {
    static const char* const kinds[] = {"add", "remove", "block", "edit", "start", "tick"};
    out << kinds[static_cast<int>(move.kind)] << "(position " << move.position << ", actions "
        << move.opCount << ", priority " << move.priority << (move.blocked ? ", blocked" : "")
        << (move.rename ? ", renamed" : "") << ")";
}

// Draws each field on its own by weight. The kinds' weights add up to 16, of which ticks have 8,
// so about half the moves let time pass and an added task has a chance to run before the next
// change. The counts 0 and -1 and the priorities 0 and -3 are there for the edges.
rc::Gen<Move> moves() {
    using rc::gen::set;
    return rc::gen::build<Move>(
        set(&Move::kind, rc::gen::weightedElement<Move::Kind>({{3, Move::Kind::Add},
                                                               {1, Move::Kind::Remove},
                                                               {1, Move::Kind::Block},
                                                               {2, Move::Kind::Edit},
                                                               {1, Move::Kind::Start},
                                                               {8, Move::Kind::Tick}})),
        set(&Move::position, rc::gen::inRange(0, 8)),
        set(&Move::opCount, rc::gen::weightedElement<std::int32_t>(
                                {{2, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 7}, {1, -1}})),
        set(&Move::priority,
            rc::gen::weightedElement<std::int64_t>({{1, 0}, {4, 1}, {4, 2}, {2, 5}, {1, -3}})),
        set(&Move::blocked, rc::gen::weightedElement<bool>({{4, false}, {1, true}})),
        set(&Move::rename, rc::gen::arbitrary<bool>()));
}

// Runs a property for a few hundred cases, with a fixed seed unless RC_PARAMS asks for other
// settings.
template <typename Property> void checkCases(Property property, int cases = 300) {
    // RapidCheck's internal entry point is called directly so that the seed and the number of
    // cases can be given here. When RC_PARAMS is set, its parameters replace both, and the
    // argument cases has no effect.
    rc::detail::TestParams params;
    if (std::getenv("RC_PARAMS") != nullptr) {
        params = rc::detail::configuration().testParams;
    } else {
        params.seed = 20250307;
        params.maxSuccess = cases;
    }
    // GoogleTest gives null here when no test is running, so checkCases() must be called from
    // within a test's body.
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    rc::detail::TestMetadata metadata;
    metadata.id = std::string(info->test_suite_name()) + "/" + info->name();
    metadata.description = info->name();
    const rc::detail::TestResult result = rc::detail::checkTestable(property, metadata, params);
    // Anything but success counts as a failure of the test, so a property that gave up or could
    // not be run is reported as well as one that was disproved.
    if (!result.is<rc::detail::SuccessResult>()) {
        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        ADD_FAILURE() << message.str();
    }
}

// Picked by step number modulo 4, so names repeat within a run and several listed tasks may share
// one. Tasks are told apart by id or position, not by name.
const char* const names[] = {"a", "b", "c", "d"};

// Applies a move to the scheduler and, when given, to the model; false when it does not
// apply (no entry to remove or edit).
bool apply(const Move& move, TaskScheduler& scheduler, ReferenceModel* model, int step) {
    const int count = scheduler.taskList().count();
    // Folds the drawn position into the list: position 7 with 3 tasks gives 1. With an empty list
    // it is 0, which names no entry, so removing and editing return before using it.
    const int position = count > 0 ? move.position % count : 0;
    const std::string name = names[step % 4];
    switch (move.kind) {
    case Move::Kind::Add:
        scheduler.addTask(name, move.opCount, move.priority);
        if (model)
            model->addTask(name, move.opCount, move.priority);
        return true;
    case Move::Kind::Remove:
        if (count == 0)
            return false;
        scheduler.removeTask(position);
        if (model)
            model->removeTask(position);
        return true;
    case Move::Kind::Block:
        // Asked whatever the state of the list, even when it is empty, so the scheduler and the
        // model are also compared on a request that comes when there is no task to block.
        scheduler.blockCurrent();
        if (model)
            model->blockCurrent();
        return true;
    case Move::Kind::Edit: {
        if (count == 0)
            return false;
        // An edit carries the priority, the count and the blocked flag each time; only the new
        // name depends on a draw. The same edit goes to both sides.
        const TaskEdit edit{move.rename ? name : std::string(), move.priority, move.opCount,
                            move.blocked};
        scheduler.editTask(position, edit);
        if (model)
            model->editTask(position, edit);
        return true;
    }
    case Move::Kind::Start:
        scheduler.requestSelection();
        if (model)
            model->requestSelection();
        return true;
    case Move::Kind::Tick:
        // The scheduler takes its time from the clock it was built with, while the model is handed
        // the time as text. The two must name the same time, which is why the tests that compare
        // them build the scheduler with midnight().
        scheduler.tick();
        if (model)
            model->tick("00:00:00");
        return true;
    }
    return false;
}

// A clock that stands still, so that a run does not depend on when the test is started.
LocalTime midnight() {
    return {};
}

// Feeds the same moves to the scheduler and to the reference model and compares them after each
// move that applied, rather than once at the end, so that a difference is reported at the step
// where it first shows.
TEST(ProgramPolicy, ByNameGivesTheRulesAsWrittenEventByEvent) {
    checkCases(
        [] {
            const std::vector<Move> run = *rc::gen::container<std::vector<Move>>(moves());
            TaskScheduler scheduler(midnight);
            scheduler.setPolicy(makePolicy("priority"));
            ReferenceModel model(ReferenceModel::Table::NotKept);
            // Declared after the scheduler it watches, and so destroyed before it.
            RecordingObserver recorder(scheduler, RecordingObserver::Sources::EventsOnly);
            for (std::size_t step = 0; step < run.size(); ++step) {
                // A move that does not apply has touched neither side, so there is nothing to
                // compare.
                if (!apply(run[step], scheduler, &model, static_cast<int>(step)))
                    continue;
                const std::vector<RecordedEvent> told = recorder.takeEvents();
                const std::vector<RecordedEvent> expected = model.takeEvents();
                // Events are compared before the state, because this failure prints both sequences
                // and says more than a failed assertion on a single value.
                if (told != expected)
                    RC_FAIL("at step " + std::to_string(step) + " the events were\n" +
                            describe(told) + "instead of\n" + describe(expected));
                // The shown values and the list are compared as well as the events, so that a
                // state that drifted without an event telling of it is still caught.
                RC_ASSERT(scheduler.shownName() == model.shownName);
                RC_ASSERT(scheduler.shownPriority() == model.shownPriority);
                RC_ASSERT(scheduler.shownRemaining() == model.shownRemaining);
                RC_ASSERT(scheduler.taskActive() == model.taskActive);
                // Must come before the loop, which uses the model's count to index the scheduler's
                // list.
                RC_ASSERT(scheduler.taskList().count() == model.count());
                for (int i = 0; i < model.count(); ++i) {
                    const TTask& task = scheduler.taskList().taskAt(i);
                    const ReferenceModel::Task& expectedTask = *model.list[std::size_t(i)].task;
                    RC_ASSERT(task.id == expectedTask.id);
                    RC_ASSERT(task.opCount == expectedTask.opCount);
                    RC_ASSERT(task.priority == expectedTask.priority);
                    RC_ASSERT(task.blocked == expectedTask.blocked);
                }
            }
        },
        500);
}

// Watches the shape of every tick while it is told, and notes what breaks it.
class TickShape : public SchedulerObserver {
public:
    // Both flags come from comparing the policy's full name. A name other than the three listed,
    // such as "rr:2", is taken as one that may preempt, so a further policy that never chooses
    // again has to be added here to be held to that.
    TickShape(const TaskScheduler& scheduler, const std::string& policy)
        : scheduler_(scheduler),
          preempts_(policy != "priority-np" && policy != "fcfs" && policy != "sjf"),
          ownRule_(policy == "priority") {}

    // Checks each event against the list as it stands while the event is told. Faults are gathered
    // as text and not asserted here, because a failed RapidCheck assertion throws, and the
    // exception would pass through the scheduler in the middle of a tick.
    void schedulerEvent(const SchedulerEvent& event) override {
        const TaskList& list = scheduler_.taskList();
        if (const auto* selected = std::get_if<event::TaskSelected>(&event.detail)) {
            if (selected->kind == SelectionKind::Preemption && !preempts_)
                fault("a policy that never chooses again preempted");
            if (selected->kind == SelectionKind::Fallback) {
                for (int i = 0; i < list.count(); ++i) {
                    // The program's rule never chooses a negative priority: such a task
                    // is not ready to it.
                    const TTask& task = list.taskAt(i);
                    // The chosen task is skipped because it is the one the fall-back has just
                    // unblocked. For example, an unblocked task of priority -3 beside it is no
                    // fault under "priority", but is one under "fcfs".
                    if (i != selected->position && !task.blocked &&
                        (task.priority >= 0 || !ownRule_))
                        fault("the fall-back unblocked a task while another was ready");
                }
            }
        } else if (const auto* done = std::get_if<event::ActionDone>(&event.detail)) {
            // Counted by id, as names may repeat. The tests compare these counts with the actions
            // each task was given, which catches both lost and repeated actions.
            ++actions[done->task->id];
            // An action that starts an I/O leaves its task blocked as it is told.
            if (done->task->blocked && !done->startedIo)
                fault("a blocked task did an action");
            endOfTick(event.tick);
        } else if (std::holds_alternative<event::IdleTick>(event.detail)) {
            ++idleTicks;
            endOfTick(event.tick);
        }
    }

    // The results are public and are read by the tests once the run is over.
    std::map<std::uint64_t, int> actions;
    int idleTicks = 0;
    std::uint64_t lastTick = 0;
    std::string faults;

private:
    void endOfTick(std::uint64_t tick) {
        // Ticks must end one by one from 1. After tick 4, a second ending of tick 4 is a fault
        // because 5 is expected, and so is an ending of tick 6. This is how a tick with two
        // actions, or with neither an action nor an idle event, is found.
        if (tick != lastTick + 1)
            fault("tick " + std::to_string(tick) + " ended after tick " + std::to_string(lastTick));
        // Taken over even after a fault, so that one gap is noted once and not again at each later
        // tick.
        lastTick = tick;
    }
    void fault(const std::string& what) { faults += what + "; "; }

    const TaskScheduler& scheduler_;
    bool preempts_;
    bool ownRule_;
};

struct StartTask {
    std::int32_t actions = 0;
    std::int16_t priority = 0;
    bool blocked = false;
};

rc::Gen<StartTask> startTasks() {
    using rc::gen::set;
    // The upper end of inRange is exclusive: 0 to 4 actions and priorities 0 to 3. The ranges are
    // small so that ties, tasks without actions and tasks of priority 0 come up often.
    return rc::gen::build<StartTask>(
        set(&StartTask::actions, rc::gen::inRange(0, 5)),
        set(&StartTask::priority, rc::gen::inRange<std::int16_t>(0, 4)),
        set(&StartTask::blocked, rc::gen::weightedElement<bool>({{3, false}, {1, true}})));
}

// Runs each drawn exercise to its end under each compared policy in both tick models, then
// accounts for the actions of each task and for the total of ticks.
TEST(EveryPolicy, DoesEveryActionOnceAndSpendsTicksOnlyAsItsTickModelSays) {
    checkCases(
        [] {
            const std::vector<StartTask> tasks =
                *rc::gen::container<std::vector<StartTask>>(startTasks());
            Exercise exercise;
            std::int64_t work = 0;
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                exercise.tasks.push_back({"t" + std::to_string(i), tasks[i].actions,
                                          tasks[i].priority, tasks[i].blocked});
                // A task of priority 0 is expected to leave without doing its actions, so they are
                // not part of the work. With A of 3 actions at priority 2 and B of 4 actions at
                // priority 0, the work is 3: the program's model must take 3 + 2 = 5 ticks, the
                // textbook's 3, or 4 if the last one idles.
                if (tasks[i].priority >= 1)
                    work += tasks[i].actions;
            }
            for (const std::string& policy : comparedPolicies()) {
                for (const TickModel model : {TickModel::Program, TickModel::Textbook}) {
                    // A new scheduler for each combination, so that nothing carries over from the
                    // run before and ids start again at 1, which the count of actions below relies
                    // on.
                    TaskScheduler scheduler(midnight);
                    scheduler.setPolicy(makePolicy(policy));
                    scheduler.setTickModel(model);
                    TickShape shape(scheduler, policy);
                    scheduler.addObserver(shape);
                    ExerciseRunner runner(scheduler);
                    runner.load(exercise);
                    // The limit turns a run that would never finish into a failed assertion below
                    // instead of a test that hangs.
                    while (!runner.finished() && scheduler.tickCount() < 1000)
                        runner.step();
                    // The scheduler is declared first and so outlives the observer; it must not be
                    // left holding a reference to it.
                    scheduler.removeObserver(shape);

                    const std::string where = policy + " " + tickModelName(model) + ": ";
                    RC_ASSERT(runner.finished());
                    if (!shape.faults.empty())
                        RC_FAIL(where + shape.faults);
                    for (std::size_t i = 0; i < tasks.size(); ++i) {
                        const int expected = tasks[i].priority >= 1 ? tasks[i].actions : 0;
                        // Ids follow the order of loading from 1, so task i of the exercise has id
                        // i + 1. Indexing the map gives 0 for a task that never acted, which is
                        // what a task without work should have.
                        RC_ASSERT(shape.actions[i + 1] == expected);
                    }
                    const auto ticks = static_cast<std::int64_t>(scheduler.tickCount());
                    if (model == TickModel::Program) {
                        // Every task costs one tick without an action: its removal tick, or the
                        // tick that chose it with nothing to do.
                        RC_ASSERT(ticks == work + static_cast<std::int64_t>(tasks.size()));
                    } else {
                        // Only a tick that finds nothing left to do after all goes idle: the last.
                        RC_ASSERT(shape.idleTicks <= 1);
                        // Together with the limit of one idle tick, this leaves no room for a tick
                        // spent only on removing a task.
                        RC_ASSERT(ticks == work + shape.idleTicks);
                    }
                }
            }
        },
        300);
}

// Watches what I/O changes: while a task is away on I/O the fall-back never fires, and in the
// textbook's model a tick idles only when no listed task is ready.
class IoShape : public SchedulerObserver {
public:
    explicit IoShape(const TaskScheduler& scheduler) : scheduler_(scheduler) {}

    void schedulerEvent(const SchedulerEvent& event) override {
        if (const auto* selected = std::get_if<event::TaskSelected>(&event.detail)) {
            if (selected->kind == SelectionKind::Fallback && scheduler_.tasksInIo() > 0)
                faults += "the fall-back unblocked a task while another was away on I/O; ";
        } else if (std::holds_alternative<event::IdleTick>(event.detail) &&
                   scheduler_.tickModel() == TickModel::Textbook) {
            // Only the textbook's model is held to this, since in the program's model a removal
            // tick passes without an action even when other tasks are ready. An empty list passes,
            // as there is no task that could have run.
            const TaskList& list = scheduler_.taskList();
            for (int i = 0; i < list.count(); ++i) {
                if (!list.taskAt(i).blocked)
                    faults += "tick " + std::to_string(event.tick) + " idled with a task ready; ";
            }
        }
    }

    std::string faults;

private:
    const TaskScheduler& scheduler_;
};

// A starting task with its I/O. When every is 0, the test leaves the exercise task's io at its
// default and ticks goes unused.
struct IoTask {
    StartTask start;
    // 0: no I/O.
    std::int32_t every = 0;
    std::int32_t ticks = 1;
};

void showValue(const IoTask& task, std::ostream& out) {
    out << "(actions " << task.start.actions << ", priority " << task.start.priority
        << (task.start.blocked ? ", blocked" : "") << ", io " << task.every << "/" << task.ticks
        << ")";
}

// The same demand as without I/O, that each task does its actions exactly once, with both
// observers watching. The total of ticks is not checked against the work here, because ticks may
// idle while tasks are away and their number depends on the policy.
TEST(EveryPolicy, WithIoDoesEveryActionOnceAndIdlesOnlyWhileNoTaskIsReady) {
    checkCases(
        [] {
            const auto io =
                rc::gen::build<IoTask>(rc::gen::set(&IoTask::start, startTasks()),
                                       rc::gen::set(&IoTask::every, rc::gen::inRange(0, 4)),
                                       rc::gen::set(&IoTask::ticks, rc::gen::inRange(1, 4)));
            const std::vector<IoTask> tasks = *rc::gen::container<std::vector<IoTask>>(io);
            Exercise exercise;
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                const StartTask& start = tasks[i].start;
                ExerciseTask task{"t" + std::to_string(i), start.actions, start.priority,
                                  start.blocked};
                if (tasks[i].every > 0)
                    task.io = {tasks[i].every, tasks[i].ticks};
                exercise.tasks.push_back(task);
            }
            // The lottery and a feedback queue with a boost besides the compared ones.
            std::vector<std::string> policies = comparedPolicies();
            policies.insert(policies.end(), {"lottery:3", "mlfq:1,2/allot=2/boost=5"});
            for (const std::string& policy : policies) {
                for (const TickModel model : {TickModel::Program, TickModel::Textbook}) {
                    TaskScheduler scheduler(midnight);
                    scheduler.setPolicy(makePolicy(policy));
                    scheduler.setTickModel(model);
                    TickShape shape(scheduler, policy);
                    IoShape ioShape(scheduler);
                    scheduler.addObserver(shape);
                    scheduler.addObserver(ioShape);
                    ExerciseRunner runner(scheduler);
                    runner.load(exercise);
                    while (!runner.finished() && scheduler.tickCount() < 1000)
                        runner.step();
                    scheduler.removeObserver(ioShape);
                    scheduler.removeObserver(shape);

                    const std::string where = policy + " " + tickModelName(model) + ": ";
                    RC_ASSERT(runner.finished());
                    if (!shape.faults.empty() || !ioShape.faults.empty())
                        RC_FAIL(where + shape.faults + ioShape.faults);
                    for (std::size_t i = 0; i < tasks.size(); ++i) {
                        const StartTask& start = tasks[i].start;
                        RC_ASSERT(shape.actions[i + 1] ==
                                  (start.priority >= 1 ? start.actions : 0));
                    }
                }
            }
        },
        200);
}

// Replays one random run of moves under each compared policy and tick model, without the reference
// model, which only describes the program's own rule. Then the scheduler is only ticked, and the
// list has to empty within a bound worked out from what is left.
TEST(EveryPolicy, KeepsTheTickShapeUnderRandomUseAndEndsOnceLeftAlone) {
    checkCases(
        [] {
            const std::vector<Move> run = *rc::gen::container<std::vector<Move>>(moves());
            for (const std::string& policy : comparedPolicies()) {
                for (const TickModel model : {TickModel::Program, TickModel::Textbook}) {
                    TaskScheduler scheduler(midnight);
                    scheduler.setPolicy(makePolicy(policy));
                    scheduler.setTickModel(model);
                    TickShape shape(scheduler, policy);
                    scheduler.addObserver(shape);
                    for (std::size_t step = 0; step < run.size(); ++step)
                        apply(run[step], scheduler, nullptr, static_cast<int>(step));
                    // Left alone, the list empties within its work, a tick for each task
                    // and two for an interrupted turn. The running task counts down from its
                    // shown count, which an edit of the task does not change.
                    std::int64_t bound = 2 + scheduler.shownRemaining();
                    // A count below 0 adds no work but still its one tick. With 2 shown as
                    // remaining and listed counts of 3 and -1, the bound is 2 + 2 + (3 + 1) + (0 +
                    // 1) = 9. The running task may be counted twice, by its shown count and by its
                    // own, which only loosens the bound.
                    for (int i = 0; i < scheduler.taskList().count(); ++i)
                        bound += std::max(0, scheduler.taskList().taskAt(i).opCount) + 1;
                    // Ends early once the list is empty. If the bound runs out first, the tasks
                    // still listed are reported below.
                    for (std::int64_t tick = 0; tick < bound && scheduler.taskList().count() > 0;
                         ++tick)
                        scheduler.tick();
                    scheduler.removeObserver(shape);
                    const std::string where = policy + " " + tickModelName(model) + ": ";
                    if (!shape.faults.empty())
                        RC_FAIL(where + shape.faults);
                    // The program's rule never chooses a task of negative priority, which
                    // only the core itself can make: such a task stays.
                    const TaskList& list = scheduler.taskList();
                    for (int i = 0; i < list.count(); ++i) {
                        if (policy != "priority" || list.taskAt(i).priority >= 0)
                            RC_FAIL(where + "task " + std::to_string(list.taskAt(i).id) +
                                    " was left in the list");
                    }
                }
            }
        },
        300);
}

} // namespace
