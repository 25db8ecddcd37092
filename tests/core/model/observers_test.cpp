// SPDX-License-Identifier: GPL-3.0-or-later
// Any number of observers on the list, the table and the event stream, told in the order
// they were added and removed by identity, also while they are being told.

#include "core/model/task_scheduler.h"
#include "recording_observer.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Counts the calls of one source and runs `whenFirstTold` at the first of them.
class CountingObserver final : public TaskListObserver,
                               public StatusTableObserver,
                               public SchedulerObserver {
public:
    int calls = 0;
    // May be left empty; told() checks before calling it.
    std::function<void()> whenFirstTold;

    void entryAboutToBeAppended(int) override { told(); }
    void entryAppended(int) override { told(); }
    void entryAboutToBeRemoved(int) override { told(); }
    void entryRemoved(int) override { told(); }
    void rowsAboutToBeInserted(int, int) override { told(); }
    void rowsInserted(int, int) override { told(); }
    void rowsAboutToBeRemoved(int, int) override { told(); }
    void rowsRemoved(int, int) override { told(); }
    void rowsChanged(int, int) override { told(); }
    void schedulerEvent(const SchedulerEvent&) override { told(); }

private:
    // The count goes up before the callback runs, so the callback runs at most once, even if it
    // leads to further calls of this observer.
    void told() {
        if (++calls == 1 && whenFirstTold)
            whenFirstTold();
    }
};

// The scheduler's three separate lists of observers. The tests below run once for each, since all
// three must keep the same rules.
enum class Source { List, Table, Events };

// googletest finds this by argument-dependent lookup and prints the name of the source in its
// messages.
void PrintTo(Source source, std::ostream* out) {
    *out << (source == Source::List ? "list" : source == Source::Table ? "table" : "events");
}

// The observer implements all three interfaces, but is added to one source only, so its count
// holds the calls of that source alone.
void attach(TaskScheduler& scheduler, Source source, CountingObserver& observer) {
    switch (source) {
    case Source::List:
        scheduler.taskList().addObserver(observer);
        break;
    case Source::Table:
        scheduler.table().addObserver(observer);
        break;
    case Source::Events:
        scheduler.addObserver(observer);
        break;
    }
}

void detach(TaskScheduler& scheduler, Source source, CountingObserver& observer) {
    switch (source) {
    case Source::List:
        scheduler.taskList().removeObserver(observer);
        break;
    case Source::Table:
        scheduler.table().removeObserver(observer);
        break;
    case Source::Events:
        scheduler.removeObserver(observer);
        break;
    }
}

// Calls of each source for one added task: about to append and appended; about to insert,
// inserted and the new row written; the task added.
int callsPerAdd(Source source) {
    return source == Source::List ? 2 : source == Source::Table ? 3 : 1;
}

} // namespace

// Each recorder attaches itself on construction. The steps cover adding, ticking and removing, so
// that all the sources have something to tell.
TEST(Observers, AnyNumberHearTheSameInTheOrderAdded) {
    TaskScheduler scheduler([] { return LocalTime{}; });
    RecordingObserver first(scheduler);
    RecordingObserver second(scheduler);
    RecordingObserver third(scheduler);
    scheduler.addTask("A", 2, 5);
    scheduler.addTask("B", 1, 7);
    scheduler.tick();
    scheduler.tick();
    scheduler.removeTask(0);
    scheduler.tick();

    const std::vector<std::string> calls = first.takeCalls();
    const std::vector<RecordedEvent> events = first.takeEvents();
    // Without these two checks, recorders that heard nothing would compare equal and the test
    // would pass.
    ASSERT_FALSE(calls.empty());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(second.takeCalls(), calls);
    EXPECT_EQ(second.takeEvents(), events);
    EXPECT_EQ(third.takeCalls(), calls);
    EXPECT_EQ(third.takeEvents(), events);
}

class ObserversOf : public testing::TestWithParam<Source> {
protected:
    // A fixed clock keeps the real time out of the tests, and googletest builds a new fixture,
    // hence a new scheduler, for each of them.
    TaskScheduler scheduler{[] {
        return LocalTime{};
    }};
};

TEST_P(ObserversOf, AreRemovedByIdentity) {
    const Source source = GetParam();
    const int perAdd = callsPerAdd(source);
    CountingObserver a;
    CountingObserver b;
    CountingObserver c;
    attach(scheduler, source, a);
    attach(scheduler, source, b);
    attach(scheduler, source, c);
    scheduler.addTask("A", 1, 1);

    detach(scheduler, source, b);
    scheduler.addTask("B", 1, 1);
    // Two adds for those that stayed, one for the observer removed between them: 6, 3 and 6 calls
    // for the table.
    EXPECT_EQ(a.calls, 2 * perAdd);
    EXPECT_EQ(b.calls, perAdd);
    EXPECT_EQ(c.calls, 2 * perAdd);

    // Removing one that is not there changes nothing; one added again hears again.
    detach(scheduler, source, b);
    detach(scheduler, source, a);
    attach(scheduler, source, b);
    scheduler.addTask("C", 1, 1);
    // The third add reaches only the last observer and the one added again, so the table's counts
    // become 6, 6 and 9.
    EXPECT_EQ(a.calls, 2 * perAdd);
    EXPECT_EQ(b.calls, 2 * perAdd);
    EXPECT_EQ(c.calls, 3 * perAdd);
}

TEST_P(ObserversOf, OneRemovedWhileTheyAreToldIsNotToldAgain) {
    const Source source = GetParam();
    const int perAdd = callsPerAdd(source);
    // The second of three removes one of them at its first call.
    const struct {
        const char* removed;
        int first, second, third;
    } cases[] = {
        {"itself", 2 * perAdd, 1, 2 * perAdd},
        {"the one after it", 2 * perAdd, 2 * perAdd, 0},
        {"the one before it", 1, 2 * perAdd, 2 * perAdd},
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(cases[k].removed);
        // A new scheduler for each case, so that no observer of the case before is still attached.
        TaskScheduler fresh([] { return LocalTime{}; });
        CountingObserver observers[3];
        for (CountingObserver& observer : observers)
            attach(fresh, source, observer);
        // Follows the order of the cases: the middle observer itself, then the one after it, then
        // the one before it.
        CountingObserver& removed = observers[k == 0 ? 1 : k == 1 ? 2 : 0];
        observers[1].whenFirstTold = [&] {
            detach(fresh, source, removed);
        };

        fresh.addTask("A", 1, 1);
        fresh.addTask("B", 1, 1);
        EXPECT_EQ(observers[0].calls, cases[k].first);
        EXPECT_EQ(observers[1].calls, cases[k].second);
        EXPECT_EQ(observers[2].calls, cases[k].third);
    }
}

// An observer added during a call misses that call but hears the rest of the same add.
TEST_P(ObserversOf, OneAddedWhileTheyAreToldHearsFromTheNextCall) {
    const Source source = GetParam();
    const int perAdd = callsPerAdd(source);
    CountingObserver first;
    CountingObserver added;
    attach(scheduler, source, first);
    first.whenFirstTold = [&] {
        attach(scheduler, source, added);
    };

    scheduler.addTask("A", 1, 1);
    EXPECT_EQ(first.calls, perAdd);
    // One call for the list, two for the table and none for the events, whose only call was the
    // one that added it.
    EXPECT_EQ(added.calls, perAdd - 1);
    scheduler.addTask("B", 1, 1);
    // The second add is heard in full, giving 3, 5 and 1 calls.
    EXPECT_EQ(added.calls, 2 * perAdd - 1);
    detach(scheduler, source, added);
}

// Runs each ObserversOf test for the three sources and ends its name with the source's word
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Sources, ObserversOf,
                         testing::Values(Source::List, Source::Table, Source::Events),
                         [](const testing::TestParamInfo<Source>& info) {
                             return info.param == Source::List    ? std::string("List")
                                    : info.param == Source::Table ? std::string("Table")
                                                                  : std::string("Events");
                         });
