// SPDX-License-Identifier: GPL-3.0-or-later
// Every allocation that the scheduler makes in a user action, a tick or a lookup is made to
// fail in turn. A failed step must leave no trace: the list, the tasks, the table and the
// progress stay as they were, no observer is told anything (so none sees an "about to"
// without its end), and the same step done again afterwards gives what it gives on a
// scheduler where nothing ever failed.
//
// The global operator new of this executable is replaced (refused_allocations.h), so these
// tests live apart.

#include "core/model/task_scheduler.h"
#include "recording_observer.h"
#include "refused_allocations.h"
#include "table_rows.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Counts allocations while armed and makes the one numbered `failAt` throw.
struct Injector {
    long count = 0;
    long failAt = 0;
};
Injector injector;

// Allocations from here on are counted, the `failAt`-th fails.
class Armed {
public:
    explicit Armed(long failAt) {
        injector = {0, failAt};
        refuseAllocationsBy([](std::size_t) { return ++injector.count == injector.failAt; });
    }
    ~Armed() { refuseAllocationsBy(nullptr); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};

// Tells whether it was told anything, without allocating.
class SilentObserver final : public TaskListObserver,
                             public StatusTableObserver,
                             public SchedulerObserver {
public:
    int calls = 0;
    int pending = 0;

    void entryAboutToBeAppended(int) override { begin(); }
    void entryAppended(int) override { end(); }
    void entryAboutToBeRemoved(int) override { begin(); }
    void entryRemoved(int) override { end(); }
    void rowsAboutToBeInserted(int, int) override { begin(); }
    void rowsInserted(int, int) override { end(); }
    void rowsAboutToBeRemoved(int, int) override { begin(); }
    void rowsRemoved(int, int) override { end(); }
    void rowsChanged(int, int) override { ++calls; }
    void schedulerEvent(const SchedulerEvent&) override { ++calls; }

private:
    void begin() {
        ++calls;
        ++pending;
    }
    void end() {
        ++calls;
        --pending;
    }
};

// Everything a user or a view can read of the scheduler.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<std::string> tasks;
    std::vector<Row> rows;
    std::string progress;

    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& snapshot, std::ostream* out) {
    for (const std::string& task : snapshot.tasks)
        *out << task << "; ";
    *out << snapshot.progress;
}

Snapshot snapshotOf(const TaskScheduler& scheduler) {
    Snapshot snapshot{listTexts(scheduler.taskList()), {}, tableRows(scheduler.table()), {}};
    const TaskList& list = scheduler.taskList();
    for (int i = 0; i < list.count(); ++i) {
        const TTask& task = list.taskAt(i);
        snapshot.tasks.push_back(std::to_string(task.id) + " " + std::string(*task.name) + " " +
                                 std::to_string(task.opCount) + " " +
                                 std::to_string(task.priority) + (task.blocked ? " blocked" : ""));
    }
    const TTask* current = scheduler.currentTask();
    snapshot.progress = "current " + (current ? std::to_string(current->id) : "none") +
                        ", active " + std::to_string(scheduler.taskActive()) + ", shown " +
                        std::string(scheduler.shownName()) + " " +
                        std::to_string(scheduler.shownPriority()) + " " +
                        std::to_string(scheduler.shownRemaining()) + ", tick " +
                        std::to_string(scheduler.tickCount()) + ", selections " +
                        std::to_string(scheduler.selectionCount());
    return snapshot;
}

struct Case {
    const char* name;
    std::function<void(TaskScheduler&)> setUp;
    std::function<void(TaskScheduler&)> step;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Three tasks, the first running; the list has made its case folds, so that adding makes
// one more.
void threeTasks(TaskScheduler& scheduler) {
    scheduler.writeHeader();
    scheduler.addTask("Отчёт", 2, 5);
    scheduler.addTask("сборка", 3, 4);
    scheduler.addTask("Итоги", 1, 3);
    scheduler.tick();
    scheduler.taskList().positionOfText("итоги");
}

// Four tasks, so that a fifth makes the list and the table grow.
void fourTasks(TaskScheduler& scheduler) {
    threeTasks(scheduler);
    scheduler.addTask("D", 1, 1);
}

const Case cases[] = {
    {"AddToAnEmptyList", [](TaskScheduler& s) { s.writeHeader(); },
     [](TaskScheduler& s) {
         s.addTask("Задача", 3, 5);
     }},
    {"AddToAFullList", fourTasks,
     [](TaskScheduler& s) {
         s.addTask("Новая задача", 3, 5);
     }},
    {"AddWithFolds", threeTasks,
     [](TaskScheduler& s) {
         s.addTask("Новая задача", 3, 9);
     }},
    {"LookUpByText", [](TaskScheduler& s) { s.addTask("Отчёт", 1, 1); },
     [](TaskScheduler& s) {
         s.taskList().positionOfText("ОТЧЁТ");
     }},
    {"LookUpByPrefix", [](TaskScheduler& s) { s.addTask("Отчёт", 1, 1); },
     [](TaskScheduler& s) {
         s.taskList().positionOfPrefix("отч");
     }},
    {"TickWithAnAction", threeTasks,
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"TickThatSelects", [](TaskScheduler& s) { s.addTask("A", 2, 5); },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"TickThatPreempts",
     [](TaskScheduler& s) {
         threeTasks(s);
         s.addTask("Срочно", 2, 9);
     },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"TickThatFallsBack",
     [](TaskScheduler& s) {
         s.addTask("A", 2, 5);
         s.editTask(0, {"", 5, 2, true});
     },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"RemovalTick",
     [](TaskScheduler& s) {
         threeTasks(s);
         s.tick();
     },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"RemovalTickAtSelection",
     [](TaskScheduler& s) {
         threeTasks(s);
         s.addTask("Пусто", 0, 9);
     },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"TickOnAnEmptyList", [](TaskScheduler& s) { s.writeHeader(); },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"TickAfterARenameAndARemoval",
     [](TaskScheduler& s) {
         threeTasks(s);
         s.editTask(2, {"Новое имя", 3, 1, false});
         s.removeTask(1);
     },
     [](TaskScheduler& s) {
         s.tick();
     }},
    {"EditWithANewName", threeTasks,
     [](TaskScheduler& s) {
         s.editTask(1, {"Другое имя", 7, 5, true});
     }},
    {"EditKeepingTheName", threeTasks,
     [](TaskScheduler& s) {
         s.editTask(1, {"", 7, 5, true});
     }},
    {"RemoveTheRunningTask", threeTasks,
     [](TaskScheduler& s) {
         s.removeTask(0);
     }},
    {"RemoveTheLastTask", threeTasks,
     [](TaskScheduler& s) {
         s.removeTask(2);
     }},
    {"BlockTheRunningTask", threeTasks,
     [](TaskScheduler& s) {
         s.blockCurrent();
     }},
};

class AllocationFailure : public testing::TestWithParam<Case> {};

// The clock of every scheduler here: a fixed time, read without allocating.
LocalTime noon() {
    return {12, 0, 0};
}

TEST_P(AllocationFailure, LeavesNoTrace) {
    const Case& c = GetParam();

    // What the step gives where nothing fails.
    TaskScheduler reference(noon);
    c.setUp(reference);
    RecordingObserver referenceRecorder(reference);
    c.step(reference);
    const Snapshot expected = snapshotOf(reference);
    const std::vector<std::string> expectedCalls = referenceRecorder.takeCalls();
    const std::vector<RecordedEvent> expectedEvents = referenceRecorder.takeEvents();

    long failures = 0;
    for (long failAt = 1;; ++failAt) {
        SCOPED_TRACE("allocation " + std::to_string(failAt));
        TaskScheduler scheduler(noon);
        c.setUp(scheduler);
        SilentObserver silent;
        scheduler.taskList().addObserver(silent);
        scheduler.table().addObserver(silent);
        scheduler.addObserver(silent);
        const Snapshot before = snapshotOf(scheduler);

        bool failed = false;
        {
            const Armed armed(failAt);
            try {
                c.step(scheduler);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
        }
        if (!failed)
            break;
        ++failures;
        EXPECT_EQ(snapshotOf(scheduler), before);
        EXPECT_EQ(silent.calls, 0);
        EXPECT_EQ(silent.pending, 0);

        // Nothing of the failed attempt remains to change what the step does.
        RecordingObserver recorder(scheduler);
        c.step(scheduler);
        EXPECT_EQ(snapshotOf(scheduler), expected);
        EXPECT_EQ(recorder.takeCalls(), expectedCalls);
        EXPECT_EQ(recorder.takeEvents(), expectedEvents);
        if (testing::Test::HasFailure())
            break;
    }
    RecordProperty("failed_allocations", static_cast<int>(failures));
}

INSTANTIATE_TEST_SUITE_P(Steps, AllocationFailure, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A task and its name are one allocation, however long the name; adding one to a list and a
// table with room takes no other.
TEST(TaskStorage, OneAllocationPerTask) {
    for (const char* name : {"A", "Длинное название задачи, длиннее любой строки на месте"}) {
        {
            const Armed counting(0);
            const TaskRef task = makeTask(name, 3, 5);
            EXPECT_EQ(injector.count, 1) << name;
        }
        TaskScheduler scheduler;
        scheduler.writeHeader();
        // Five tasks leave room for a sixth in the list and in the table.
        for (int i = 0; i < 5; ++i)
            scheduler.addTask("Отчёт", 3, 5);
        const Armed counting(0);
        scheduler.addTask(name, 3, 5);
        EXPECT_EQ(injector.count, 1) << name;
    }
}

} // namespace
