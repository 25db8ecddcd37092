// SPDX-License-Identifier: GPL-3.0-or-later
// The record against the scheduler itself under random use: after every tick each task's
// state in the history is what the list and the tick's events say, the journal has one entry
// per tick and per user action, and the figures add up.

#include "core/record/run_record.h"
#include "run_steps.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

using namespace steps;

namespace {

// What the last tick did: who ran, who left the list at it.
class TickWatcher : public SchedulerObserver {
public:
    std::uint64_t ran = 0;
    std::uint64_t ended = 0;
    std::size_t userActions = 0;

    void schedulerEvent(const SchedulerEvent& event) override {
        if (const auto* done = std::get_if<event::ActionDone>(&event.detail)) {
            ran = done->task->id;
        } else if (const auto* removed = std::get_if<event::TaskRemoved>(&event.detail)) {
            gone.insert(removed->task->id);
            if (removed->reason == RemovalReason::ByUser)
                ++userActions;
            else
                ended = removed->task->id;
        } else if (const auto* blocked = std::get_if<event::TaskBlocked>(&event.detail)) {
            // Interrupting a current task that the user removed interrupts nothing.
            if (!gone.contains(blocked->task->id))
                ++userActions;
        } else if (std::holds_alternative<event::TaskAdded>(event.detail) ||
                   std::holds_alternative<event::TaskEdited>(event.detail)) {
            ++userActions;
        }
    }

private:
    std::unordered_set<std::uint64_t> gone;
};

class RandomUse : public testing::TestWithParam<unsigned> {
protected:
    std::mt19937 random{GetParam()};

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    // Small counts and priorities, so that ties, priority 0, no actions and the fall-back
    // come often.
    void act(TaskScheduler& scheduler) {
        const int listed = scheduler.taskList().count();
        switch (below(8)) {
        case 0:
        case 1:
        case 2:
            scheduler.addTask("З" + std::to_string(below(1000)), below(6), below(6));
            break;
        case 3:
            if (listed > 0)
                scheduler.removeTask(below(listed));
            break;
        case 4:
            if (listed > 0)
                scheduler.editTask(below(listed), {.name = below(3) == 0 ? "Новое" : "",
                                                   .priority = below(6),
                                                   .opCount = below(6),
                                                   .blocked = below(3) == 0});
            break;
        case 5:
        case 6:
            scheduler.blockCurrent();
            break;
        default:
            scheduler.requestSelection();
            break;
        }
    }
};

TEST_P(RandomUse, RecordAgreesWithTheSchedulerAtEveryTick) {
    TaskScheduler scheduler = makeScheduler();
    RunRecord record{countedClock(1000)};
    TickWatcher watcher;
    scheduler.addObserver(record);
    scheduler.addObserver(watcher);
    const RunHistory& history = record.history();
    const RunStatistics& statistics = record.statistics();

    for (int tick = 1; tick <= 3000; ++tick) {
        for (int actions = below(3); actions > 0; --actions)
            act(scheduler);
        watcher.ran = watcher.ended = 0;
        scheduler.tick();

        std::unordered_map<std::uint64_t, bool> listedBlocked;
        const TaskList& list = scheduler.taskList();
        for (int p = 0; p < list.count(); ++p)
            listedBlocked[list.taskAt(p).id] = list.taskAt(p).blocked;
        for (int row = 0; row < history.rowCount(); ++row) {
            const std::uint64_t id = history.taskId(row);
            TaskState expected = TaskState::Gone;
            if (id == watcher.ran)
                expected = TaskState::Running;
            else if (id == watcher.ended)
                expected = TaskState::Ending;
            else if (const auto found = listedBlocked.find(id); found != listedBlocked.end())
                expected = found->second ? TaskState::Blocked : TaskState::Ready;
            ASSERT_EQ(history.stateAt(row, scheduler.tickCount()), expected)
                << "tick " << tick << ", task " << id;
        }
    }

    const RunJournal& journal = record.journal();
    EXPECT_EQ(journal.size(), scheduler.tickCount() + watcher.userActions);
    for (std::uint64_t tick = 1; tick <= scheduler.tickCount(); ++tick)
        ASSERT_LT(journal.indexOfTick(tick), journal.size()) << tick;

    const RunFigures run = statistics.run();
    EXPECT_EQ(run.ticks, scheduler.tickCount());
    EXPECT_EQ(run.actionTicks + run.idleTicks + run.removalTicks, run.ticks);
    std::uint64_t actions = 0;
    for (int row = 0; row < statistics.rowCount(); ++row) {
        const TaskFigures figures = statistics.figures(row);
        actions += figures.actions;
        // Every tick from arrival to the end (or to the last tick) is counted once.
        const std::uint64_t spent = figures.end ? *figures.end - figures.arrival
                                                : scheduler.tickCount() + 1 - figures.arrival;
        ASSERT_EQ(figures.actions + figures.waiting + figures.blocked, spent)
            << "task " << figures.taskId;
    }
    EXPECT_EQ(actions, run.actionTicks);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Values(1u, 2u, 3u, 4u, 5u));

} // namespace
