// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_runner.h"
#include "core/model/task_scheduler.h"
#include "core/record/run_record.h"
#include "exercise_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// The scheduler's events as short lines: the tick, "*" when the record was told that the
// script made it, and what happened.
class EventLines : public SchedulerObserver {
public:
    // Keeps only a reference, so the record has to outlive this observer. In ScriptedRun the
    // record is declared before the lines, which gives that order.
    explicit EventLines(const RunRecord& record) : record_(record) {}

    // Turns the event into text at once, because the task names are reached through pointers
    // inside it and nothing of the event itself is kept.
    void schedulerEvent(const SchedulerEvent& event) override {
        // The mark is read from the record while the event is being delivered, so it shows whether
        // the script was acting at that moment, not afterwards.
        std::string line = std::to_string(event.tick) + (record_.scripted() ? "* " : " ");
        // The generic lambda picks a describe overload by the type the variant holds. A new event
        // type with no matching overload stops the build here rather than vanishing from the
        // expected lines.
        std::visit([&](const auto& detail) { line += describe(detail); }, event.detail);
        lines.push_back(line);
    }

    // Public because ScriptedRun adds its own "stop" entries here, and one test looks at the last
    // line directly.
    std::vector<std::string> lines;

private:
    static std::string describe(const event::TaskAdded& e) {
        return "added " + std::string(*e.task->name);
    }
    static std::string describe(const event::TaskSelected& e) {
        // Indexed by the numeric value of the kind, so the order must match the enumerators. The
        // first one adds nothing, which gives a plain "1 chose A".
        static const char* const kinds[] = {"", " preempting", " taking the turn", " unblocked"};
        return "chose " + std::string(*e.task->name) + kinds[static_cast<int>(e.kind)];
    }
    static std::string describe(const event::ActionDone& e) {
        // The number is what is left after the action: a task with two actions gives "1 ran A 1",
        // then a line ending in 0.
        return "ran " + std::string(*e.task->name) + " " + std::to_string(e.remaining) +
               (e.startedIo ? " to I/O" : "");
    }
    // Separate from the " unblocked" suffix of a chosen task: this line reports the unblocking
    // itself, and the suffix reports how the choice came about.
    static std::string describe(const event::TaskUnblocked& e) {
        return "unblocked " + std::string(*e.task->name) +
               (e.wasIo ? " from I/O" : " from interrupt") + (e.early ? " early" : "");
    }
    static std::string describe(const event::TaskBlocked& e) {
        return "interrupted " + std::string(*e.task->name);
    }
    static std::string describe(const event::TaskEdited& e) {
        // Both names are printed so that a rename shows, as in "2* edited A to Б 4 10": old name,
        // new name, actions, priority.
        return "edited " + std::string(*e.before.name) + " to " + std::string(*e.after.name) + " " +
               std::to_string(e.after.opCount) + " " + std::to_string(e.after.priority) +
               (e.after.blocked ? " blocked" : "");
    }
    static std::string describe(const event::TaskRemoved& e) {
        // Indexed by the numeric value of the reason, so adding or reordering an enumerator means
        // changing this table and the expected lines with it.
        static const char* const reasons[] = {"finished", "no actions", "priority 0", "by user"};
        return "removed " + std::string(*e.task->name) + " " + reasons[static_cast<int>(e.reason)];
    }
    static std::string describe(const event::IdleTick& e) {
        static const char* const reasons[] = {
            "empty",           "negative priorities", "removal",     "current removed",
            "current blocked", "current to I/O",      "awaiting I/O"};
        // One side has to be a std::string, since two C strings cannot be joined with +.
        return std::string("idle ") + reasons[static_cast<int>(e.reason)];
    }

    const RunRecord& record_;
};

// Member order matters: the runner is built on the scheduler and the lines on the record, so each
// must be declared after what it refers to.
struct ScriptedRun {
    ScriptedRun() {
        // All the wiring is done before any exercise is loaded, because loading already adds
        // tasks. Attached later, the observers would miss the first "1* added" lines.
        runner.setRecord(&record);
        scheduler.addObserver(record);
        scheduler.addObserver(lines);
    }

    // Steps until the exercise is over, at most `limit` times; "stop" for a stopped step.
    std::vector<std::string> stepToTheEnd(int limit = 100) {
        // The limit keeps a run that never finishes from hanging the test. A stopped step counts
        // towards it too, though it makes no tick.
        for (int i = 0; i < limit && !runner.finished(); ++i) {
            // A stop comes back as the result of the step and not as a scheduler event, so it is
            // written here, after the lines the same step has already produced.
            if (runner.step() == ExerciseRunner::Step::Stopped)
                lines.lines.push_back("stop");
        }
        // Returns everything gathered so far, including lines from the load and from steps made
        // before this call.
        return lines.lines;
    }

    TaskScheduler scheduler;
    RunRecord record;
    ExerciseRunner runner{scheduler};
    EventLines lines{record};
};

struct Scenario {
    // Becomes part of the GoogleTest test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::string exercise;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Scenario. It makes a failure report give the short name.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Script lines carry the number of the tick they come before. In the first scenario A runs in tick
// 1, B with priority 500 preempts it in tick 2, tick 3 goes to removing B, and A resumes in tick
// 4. A finished task is thus removed in the tick after its last action, and that tick runs
// nothing.
const Scenario scenarios[] = {
    {"AddedTaskPreemptsAtItsTick",
     "[[task]]\nname = \"A\"\nactions = 2\n"
     "[[event]]\ntick = 2\naction = \"add\"\nname = \"B\"\nactions = 1\npriority = 500\n",
     {"1* added A", "1 chose A", "1 ran A 1", "2* added B", "2 chose B preempting", "2 ran B 0",
      "3 removed B finished", "3 idle removal", "4 chose A", "4 ran A 0", "5 removed A finished",
      "5 idle removal"}},
    {"InterruptBlocksTheRunningTask",
     "[[task]]\nname = \"A\"\nactions = 2\n[[task]]\nname = \"B\"\nactions = 1\npriority = 50\n"
     "[[event]]\ntick = 2\naction = \"interrupt\"\n",
     {"1* added A", "1* added B", "1 chose A", "1 ran A 1", "2* interrupted A",
      "2 idle current blocked", "3 chose B", "3 ran B 0",
      // Blocked A stands higher, so every tick chooses afresh: B goes with no actions left.
      "4 chose B", "4 removed B no actions", "4 idle removal", "5 chose A unblocked", "5 ran A 0",
      "6 removed A finished", "6 idle removal"}},
    {"BlockedAtTheStartIsAddedThenEdited",
     "[[task]]\nname = \"A\"\nactions = 1\nblocked = true\n",
     {"1* added A", "1* edited A to A 1 100 blocked", "1 chose A unblocked", "1 ran A 0",
      "2 removed A finished", "2 idle removal"}},
    {"EditChangesOnlyWhatItGivesAndFindsTheTaskByItsNewName",
     "[[task]]\nname = \"A\"\nactions = 5\npriority = 10\n"
     "[[event]]\ntick = 2\naction = \"edit\"\nname = \"A\"\nnew_name = \"Б\"\n"
     "[[event]]\ntick = 2\naction = \"edit\"\nname = \"Б\"\nactions = 1\n"
     "[[event]]\ntick = 3\naction = \"remove\"\nname = \"Б\"\n",
     {"1* added A", "1 chose A", "1 ran A 4", "2* edited A to Б 4 10", "2* edited Б to Б 1 10",
      // The countdown goes on from the shown count, as in the window.
      "2 ran Б 3", "3* removed Б by user", "3 idle current removed"}},
    {"EventsOnAGoneTaskDoNothing",
     "[[task]]\nname = \"A\"\nactions = 1\n"
     "[[event]]\ntick = 4\naction = \"remove\"\nname = \"A\"\n"
     "[[event]]\ntick = 4\naction = \"edit\"\nname = \"A\"\npriority = 5\n",
     {"1* added A", "1 chose A", "1 ran A 0", "2 removed A finished", "2 idle removal",
      "3 idle empty", "4 idle empty"}},
    // One moment with tick 1, in file order: the remove finds the task added before it.
    {"TickZeroIsTheMomentOfTickOne",
     "[[task]]\nname = \"A\"\nactions = 1\n"
     "[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\nactions = 1\n"
     "[[event]]\ntick = 0\naction = \"remove\"\nname = \"B\"\n"
     "[[event]]\ntick = 1\naction = \"add\"\nname = \"C\"\nactions = 1\n"
     "[[event]]\ntick = 0\naction = \"edit\"\nname = \"C\"\npriority = 500\n",
     {"1* added A", "1* added B", "1* removed B by user", "1* added C", "1* edited C to C 1 500",
      "1 chose C", "1 ran C 0", "2 removed C finished", "2 idle removal", "3 chose A", "3 ran A 0",
      "4 removed A finished", "4 idle removal"}},
    // Ready from time 2 on: added just before tick 3, ahead of that tick's events.
    {"ArrivalAtTimeTIsAddedBeforeTickTPlusOne",
     "[[task]]\nname = \"A\"\nactions = 1\narrival = 2\n"
     "[[event]]\ntick = 3\naction = \"edit\"\nname = \"A\"\npriority = 7\n"
     "[[task]]\nname = \"B\"\nactions = 1\narrival = 2\n",
     {"1 idle empty", "2 idle empty", "3* added A", "3* added B", "3* edited A to A 1 7",
      "3 chose B", "3 ran B 0", "4 removed B finished", "4 idle removal", "5 chose A", "5 ran A 0",
      "6 removed A finished", "6 idle removal"}},
    {"StopEndsTheStepBeforeItsTickAndTheEventsAfterItWait",
     "[[task]]\nname = \"A\"\nactions = 3\n"
     "[[event]]\ntick = 2\naction = \"stop\"\n"
     "[[event]]\ntick = 2\naction = \"interrupt\"\n",
     {"1* added A", "1 chose A", "1 ran A 2", "stop", "2* interrupted A", "2 idle current blocked",
      "3 chose A unblocked", "3 ran A 1", "4 ran A 0", "5 removed A finished", "5 idle removal"}},
};

// Carries only the parameter. The state lives in a ScriptedRun made inside the test, so no
// scenario can affect another.
class ExerciseRunnerScenario : public testing::TestWithParam<Scenario> {};

TEST_P(ExerciseRunnerScenario, DoesTheEventsBeforeTheirTicks) {
    ScriptedRun run;
    run.runner.load(exerciseOf(GetParam().exercise));
    // Compares the whole list, so an extra, missing or reordered event fails as surely as a wrong
    // one.
    EXPECT_EQ(run.stepToTheEnd(), GetParam().lines);
    // Tells a run that really ended from one cut off by the step limit.
    EXPECT_TRUE(run.runner.finished());
    // The script's mark must be dropped once its actions are done, or a later action by the user
    // would be put down to the script.
    EXPECT_FALSE(run.record.scripted());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ExerciseRunnerScenario, testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExerciseRunner, LoadingStartsANewRun) {
    ScriptedRun run;
    // With priority 900 this task would win over both loaded ones, and two ticks make it current
    // and move the counter, so each check below has something to be reset from.
    run.scheduler.addTask("old", 5, 900);
    run.scheduler.tick();
    run.scheduler.tick();
    run.runner.load(exerciseOf("title = \"Новое\"\n[[task]]\nname = \"A\"\n"
                               "[[task]]\nname = \"B\"\npriority = 7\n"));

    const TaskScheduler& scheduler = run.scheduler;
    EXPECT_EQ(scheduler.tickCount(), 0u);
    EXPECT_EQ(scheduler.currentTask(), nullptr);
    EXPECT_FALSE(scheduler.taskActive());
    EXPECT_EQ(scheduler.shownName(), "");
    EXPECT_EQ(scheduler.shownPriority(), 0);
    EXPECT_EQ(scheduler.shownRemaining(), 0);
    // Stops the test here on a wrong count, since the second task is read by index just below.
    ASSERT_EQ(scheduler.taskList().count(), 2);
    // Ids start from 1 again although a task was added before the load.
    EXPECT_EQ(scheduler.taskList().taskAt(0).id, 1u);
    EXPECT_EQ(scheduler.taskList().taskAt(1).id, 2u);
    EXPECT_EQ(scheduler.taskList().taskAt(1).priority, 7);
    // Two tasks make three rows: B is at index 1 in the task list but in row 2 of the table.
    ASSERT_EQ(scheduler.table().rowCount(), 3);
    EXPECT_EQ(scheduler.table().cell(StatusTable::NameColumn, 2), "B");
    EXPECT_EQ(scheduler.table().cell(StatusTable::StatusColumn, 2), "Готов");
    EXPECT_EQ(run.runner.title(), "Новое");

    // A has the default priority 100 against 7 for B, so the first tick chooses it, and the
    // counter goes from 0 to 1.
    run.runner.step();
    EXPECT_EQ(scheduler.tickCount(), 1u);
    EXPECT_EQ(scheduler.shownName(), "A");
}

// An event that finds no task leaves a line in the journal, and the run goes on.
TEST(ExerciseRunner, EventsThatFindNoTaskSaySo) {
    ScriptedRun run;
    run.runner.load(exerciseOf("[[task]]\nname = \"A\"\nactions = 1\n"
                               "[[event]]\ntick = 3\naction = \"remove\"\nname = \"A\"\n"
                               "[[event]]\ntick = 3\naction = \"edit\"\nname = \"A\"\n"
                               "priority = 5\n"
                               "[[event]]\ntick = 4\naction = \"add\"\nname = \"B\"\n"
                               "actions = 1\n"));
    run.stepToTheEnd();
    const RunJournal& journal = run.record.journal();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < journal.size(); ++i)
        lines.push_back(journal.lineText(i));
    // The events still to come keep the run alive through tick 3, which has no task to run. B then
    // arrives before tick 4 and is removed in tick 5.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Перед тактом 1: добавлена «A» (действий 1, приоритет 100) (по сценарию)",
                         "Такт 1: выполняется «A» — выбрана (приоритет 100)",
                         "Такт 2: «A» завершена и снята",
                         "Перед тактом 3: снять «A» — такой задачи нет (по сценарию)",
                         "Перед тактом 3: изменить «A» — такой задачи нет (по сценарию)",
                         "Такт 3: пусто — задач нет",
                         "Перед тактом 4: добавлена «B» (действий 1, приоритет 100) (по сценарию)",
                         "Такт 4: выполняется «B» — выбрана (приоритет 100)",
                         "Такт 5: «B» завершена и снята",
                     }));
    // The notes are of no task, and not the tick's own entry.
    EXPECT_EQ(journal.entry(3).taskId, 0u);
    // Entries 3 and 4 are the two notes made before tick 3, so the entry of the tick itself is at
    // index 5.
    EXPECT_EQ(journal.indexOfTick(3), 5u);
}

// The textbook's tick lets a task leave in the tick of its last action: an interrupt just
// after it finds nothing running, and the journal says so.
TEST(ExerciseRunner, InterruptWithNothingRunningSaysSo) {
    ScriptedRun run;
    // Chosen before the load, so the test also relies on loading leaving the tick model as it was.
    run.scheduler.setTickModel(TickModel::Textbook);
    run.runner.load(exerciseOf("[[task]]\nname = \"A\"\nactions = 1\n"
                               "[[task]]\nname = \"B\"\nactions = 1\npriority = 5\n"
                               "[[event]]\ntick = 2\naction = \"interrupt\"\n"));
    run.stepToTheEnd();
    const RunJournal& journal = run.record.journal();
    // Guards the reads of entries 3 and 4 below. Entry 3 follows two additions and tick 1.
    ASSERT_GE(journal.size(), 5u);
    EXPECT_EQ(journal.lineText(3),
              "Перед тактом 2: прервать нечего — ни одна задача не выполняется (по сценарию)");
    EXPECT_EQ(journal.lineText(4), "Такт 2: выполняется «B» — выбрана (приоритет 5)");
}

// What a window saves in the middle of a run plays the rest of it: the tasks as they are,
// the arrivals and events still to come counted from the next tick.
TEST(ExerciseRunner, TheRestReplaysWhatIsLeft) {
    const std::string text = "title = \"Т\"\ndescription = \"О\"\nduration_ms = 20\n"
                             "[[task]]\nname = \"A\"\nactions = 4\n"
                             "[[task]]\nname = \"B\"\nactions = 2\npriority = 50\n"
                             "[[task]]\nname = \"C\"\nactions = 1\narrival = 5\n"
                             "[[event]]\ntick = 3\naction = \"stop\"\n"
                             "[[event]]\ntick = 3\naction = \"edit\"\nname = \"B\"\n"
                             "priority = 900\n"
                             "[[event]]\ntick = 8\naction = \"remove\"\nname = \"A\"\n";
    ScriptedRun whole;
    whole.runner.load(exerciseOf(text));
    // The uninterrupted run, stepped past its stop, is the reference for the replay at the end.
    const std::vector<std::string> all = whole.stepToTheEnd();

    ScriptedRun first;
    first.runner.load(exerciseOf(text));
    first.runner.step();
    first.runner.step();
    // Stopped before tick 3: the edit is still to come.
    ASSERT_EQ(first.runner.step(), ExerciseRunner::Step::Stopped);
    // Taken with two ticks done, so every time in it should be two less than in the text.
    const Exercise rest = first.runner.rest();
    EXPECT_EQ(rest.title, "Т");
    EXPECT_EQ(rest.description, "О");
    EXPECT_EQ(rest.durationMs, 20);
    // A ran in ticks 1 and 2, which leaves 2 of its 4 actions. B keeps priority 50 because the
    // edit to 900 has not been done yet.
    ExerciseTask a{"A", 2, 100, false};
    ExerciseTask b{"B", 2, 50, false};
    ExerciseTask c{"C", 1, 100, false};
    // Arrival 5 less the two ticks done.
    c.arrival = 3;
    EXPECT_EQ(rest.tasks, (std::vector<ExerciseTask>{a, b, c}));
    // The stop has been used up by the third step, so two of the three events are left.
    ASSERT_EQ(rest.events.size(), 2u);
    // Tick 3 becomes tick 1, and in the same way the removal at tick 8 becomes tick 6.
    EXPECT_EQ(rest.events[0].tick, 1u);
    EXPECT_EQ(rest.events[0].action, EventAction::Edit);
    EXPECT_EQ(rest.events[1].tick, 6u);

    // The rest runs as the whole did from tick 3 on, two ticks earlier.
    ScriptedRun replay;
    replay.runner.load(rest);
    std::vector<std::string> ran;
    for (const std::string& line : replay.stepToTheEnd()) {
        // Only the actions are compared, because other lines rightly differ: the replay adds A and
        // B anew before its first tick and has no stop.
        if (line.find(" ran ") != std::string::npos)
            ran.push_back(line);
    }
    std::vector<std::string> ranAfterTwo;
    for (const std::string& line : all) {
        // The search must come first. A "stop" line has no number and std::stoi would throw on it,
        // but it is skipped before the second condition is tried.
        if (line.find(" ran ") == std::string::npos || std::stoi(line) <= 2)
            continue;
        // Puts the shifted tick in place of the old one and keeps the text from the first space
        // on: "3 ran B 1" becomes "1 ran B 1".
        ranAfterTwo.push_back(std::to_string(std::stoi(line) - 2) + line.substr(line.find(' ')));
    }
    EXPECT_EQ(ran, ranAfterTwo);
}

TEST(ExerciseRunner, UserActionsBetweenStepsAreNotTheScripts) {
    ScriptedRun run;
    run.runner.load(exerciseOf("[[task]]\nname = \"A\"\nactions = 1\n"
                               "[[event]]\ntick = 3\naction = \"stop\"\n"));
    run.runner.step();
    // Added after one tick, so the event is numbered 2, as a script action before that tick would
    // be, but it must carry no "*".
    run.scheduler.addTask("Б", 1, 100);
    EXPECT_EQ(run.lines.lines.back(), "2 added Б");
    // The stop at tick 3 is still to come, and the new task has not run.
    EXPECT_FALSE(run.runner.finished());
}

TEST(ExerciseRunner, WithoutAnExerciseAStepIsATick) {
    TaskScheduler scheduler;
    // The runner gets neither a record nor an exercise here, and stepping must work without both.
    ExerciseRunner runner(scheduler);
    scheduler.addTask("A", 2, 100);
    EXPECT_EQ(runner.step(), ExerciseRunner::Step::Ticked);
    EXPECT_EQ(scheduler.shownRemaining(), 1);
    EXPECT_EQ(runner.eventsLeft(), 0u);
    // No events are waiting, but A still has one action, and the run does not count as finished.
    EXPECT_FALSE(runner.finished());
}

} // namespace
