// SPDX-License-Identifier: GPL-3.0-or-later
// The policies of queues and shares with tasks that do I/O, worked by hand tick by tick in both
// tick models. A task away on I/O is blocked for every policy; what each policy does with it
// when it leaves and when it is back is its own rule.

#include "core/policies/policy_names.h"
#include "core/run/exercise_run.h"
#include "policy_cases.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace {

ExerciseTask doingIo(std::string name, std::int32_t actions, std::int32_t every, std::int32_t ticks,
                     std::int16_t tickets = 1) {
    ExerciseTask task{std::move(name), actions, tickets, false};
    task.io = {every, ticks};
    return task;
}

ExerciseEvent unblock(std::uint64_t tick, std::string name) {
    return {tick, EventAction::Unblock, {std::move(name), 0, 0, false}, {}};
}

// The level each action ran on, from 1 at the top, '0' for a tick without one (up to the
// last action).
std::string levelsOf(const PolicyOutcome& outcome) {
    std::string levels;
    for (const std::uint8_t level : outcome.levelByTick)
        levels += static_cast<char>('0' + level);
    return levels;
}

// The order has a letter a tick as in policy_cases.h; the levels are left unchecked where
// they are empty.
struct IoCase {
    const char* name;
    const char* policy;
    Exercise exercise;
    std::string textbook;
    std::string textbookLevels;
    std::string program;
    std::string programLevels;
};

void PrintTo(const IoCase& run, std::ostream* out) {
    *out << run.name;
}

class PoliciesWithIo : public testing::TestWithParam<IoCase> {};

TEST_P(PoliciesWithIo, RunAsWorkedByHand) {
    const IoCase& run = GetParam();
    for (const TickModel model : {TickModel::Textbook, TickModel::Program}) {
        SCOPED_TRACE(tickModelName(model));
        const bool textbook = model == TickModel::Textbook;
        const Comparison comparison = comparePolicies(run.exercise, {run.policy}, {model, 1000});
        const PolicyOutcome& outcome = comparison.outcomes.at(0);
        EXPECT_EQ(orderOf(comparison, outcome), textbook ? run.textbook : run.program);
        const std::string& levels = textbook ? run.textbookLevels : run.programLevels;
        if (!levels.empty()) {
            EXPECT_EQ(levelsOf(outcome), levels);
        }
    }
}

// The textbook's model spends no tick on a task leaving or on a turn that an I/O ended; the
// program's spends the tick after each (a '.'). An I/O of D ticks after the action of tick t
// keeps the task away for ticks t+1..t+D; it is back, at the end of its queue, before t+D+1.
// "u" is what a task has used of its level's quantum.
const IoCase ioRuns[] = {
    // mlfq:2,4. C uses its quantum on level 1 by tick 2 and goes down. I runs tick 3 (u1)
    // and is away 4-5; back on level 1 it takes over from C at 6 and, having used its
    // quantum with that action, goes down as it leaves for I/O again. Back at 9 behind C on
    // level 2, it runs once C's quantum of 4 there ends.
    {"mlfq: an I/O-bound task against a CPU-bound one", "mlfq:2,4",
     exercise({{"C", 8, 1, false}, doingIo("I", 3, 1, 2)}), "CCICCICCICC", "11122122222",
     "CCI.CI.CCCI.CC.", "11102102222022"},
    // mlfq:3. A leaves after 2 ticks of its quantum and comes back behind B and C, not
    // ahead of them; its turn come, it runs the 1 tick left of that quantum, and C's last.
    {"mlfq: back at the end of its level's queue with what it had used", "mlfq:3",
     exercise({doingIo("A", 4, 2, 1), {"B", 3, 1, false}, {"C", 4, 1, false}}), "AABBBCCCACA", "",
     "AA.BBB.CCCAC.A.", ""},
    // mlfq:2,2. A's I/O starts with the action that ends its quantum: the quantum counts as
    // used and A comes back on level 2, below B.
    {"mlfq: an I/O as the quantum ends", "mlfq:2,2",
     exercise({doingIo("A", 4, 2, 1), {"B", 4, 1, false}}), "AABBAABB", "11112222", "AA.BBAA.BB.",
     "1101122022"},
    // mlfq:2,2/allot=2: two quanta, 4 ticks, on level 1 before going down. A runs 1 tick
    // between I/Os and keeps counting across them: its fourth tick there, at 9 (textbook) or
    // 11 (program), is the last of its allotment, and it comes back on level 2.
    {"mlfq: the allotment used across I/Os", "mlfq:2,2/allot=2",
     exercise({doingIo("A", 6, 1, 1), {"B", 6, 1, false}}), "ABBABBABABA.A", "1111111212202",
     "A.BBA.BBA.A.BB.A.A.", "101110111010220202"},
    // mlfq:1,2,4. Both go down to level 2 in their first ticks. A leaves at 3 with 1 of 2
    // used, comes back to the end of level 2 behind B; when B goes down to 3, A runs its one
    // tick left there and follows it.
    {"mlfq: an I/O on a lower level with the top empty", "mlfq:1,2,4",
     exercise({doingIo("A", 5, 2, 1), {"B", 8, 1, false}}), "ABABBABBBBABA", "1122223333333",
     "ABA.BBABBBBA.B.A.", "1120222333330303"},
    // mlfq:1,4/boost=4: boosts before ticks 5, 9 and 13. A goes down as it leaves at 1 and
    // at 6, is away during the boosts at 5 and 9 and comes back on top each time: at 6 it
    // follows B, which the boost put first; at 11 it takes over from B on level 2.
    {"mlfq: a boost while away brings it back on top", "mlfq:1,4/boost=4",
     exercise({doingIo("A", 3, 1, 4), {"B", 10, 1, false}}), "ABBBBABBBBABB", "1122112212121",
     "A.BBBA.BBBA.BBBB.", "1012110212101222"},
    // mlfq:2,4. A is away from tick 2 for 5 ticks, but an unblock before tick 3 brings it
    // back behind B on level 1, with its tick used: it runs one tick there at 4 and goes down.
    {"mlfq: an unblock ends the I/O early", "mlfq:2,4",
     exercise({doingIo("A", 3, 1, 5), {"B", 5, 1, false}}, {unblock(3, "A")}), "ABBABBB..A",
     "1111222002", "A.BBA.BBB.A.", "10111022202"},
    // mlfq:3,3. Alone, A waits out each I/O with the processor idle; only its own ticks use
    // its quantum, so it goes down with its third action, at tick 7.
    {"mlfq: time away is not time run", "mlfq:3,3", exercise({doingIo("A", 5, 1, 2)}),
     "A..A..A..A..A", "1001001002002", "A..A..A..A..A.", "1001001002002"},
    // stride, one ticket each (stride S). A's pass is 2S when it leaves at 3; B runs on to
    // 4S, and A comes back at the lowest pass of the ready tasks, 4S: they take turns again
    // (a tie to the top), where keeping 2S would give A two ticks in a row.
    {"stride: back at the lowest pass of the ready tasks", "stride",
     exercise({doingIo("A", 4, 2, 3), {"B", 8, 1, false}}), "ABABBBABABBB", "", "ABA.BBABA.BBBB.",
     ""},
    // stride, A with 1 ticket (stride 4s), B with 4 (stride s). A's pass is 4s after its
    // first tick, ahead of B's: back from I/O it keeps it, and B runs until it catches up.
    {"stride: back from I/O with a higher pass keeps it", "stride",
     exercise({doingIo("A", 3, 1, 1), {"B", 8, 4, false}}), "ABBBBABBBBA", "", "A.BBBBA.BBBB.A.",
     ""},
    // stride. While A is away nothing is ready and no pass grows: A comes back at S to
    // meet B, which arrived at 0 (A's pass when it was chosen at 1) and ran once, and wins
    // the tie at 4.
    {"stride: time away with nothing ready earns no pass", "stride",
     exercise({doingIo("A", 4, 1, 2)}, {arrive(3, "B", 6)}), "A.BABBABBAB", "", "A.BA.BA.BA.BBB.",
     ""},
    // stride. B arrives before tick 5, while A is away and nothing is ready. It starts at
    // 2S, the lowest pass there was at the last choice (A's at 3), and takes turns with A
    // from then on; starting at 0 would give it three ticks in a row to catch up on.
    {"stride: an arrival while every task is away starts where the run was", "stride",
     exercise({doingIo("A", 6, 3, 2)}, {arrive(5, "B", 6)}), "AAA.BABABABBB", "", "AAA.BABABA.BBB.",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Table, PoliciesWithIo, testing::ValuesIn(ioRuns));

} // namespace

namespace {

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// lottery: A, with 3 tickets, is away for the 2 ticks after each action but its last; B holds
// 1. Whatever the seed, A is no candidate while away: B runs, drawn among its own ticket
// alone, and with both ready the draw is among all 4. Every tick's line names its draw.
TEST(LotteryWithIo, ATaskAwayHoldsNoTicketsAndEveryTickNamesItsDraw) {
    const Exercise tasks = exercise({doingIo("A", 4, 1, 2, 3), {"B", 12, 1, false}});
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RunSetup setup;
        setup.clock = countedClock(1000);
        setup.policy = makePolicy("lottery:" + std::to_string(seed));
        setup.model = TickModel::Textbook;
        setup.statusTable = false;
        ExerciseRun run(std::move(setup));
        run.load(tasks);
        run.play(100);
        const RunJournal& journal = run.record()->journal();
        int actionsOfA = 0;
        int actionsOfB = 0;
        std::uint64_t awayUntil = 0;
        for (std::uint64_t tick = 1; tick <= run.scheduler().tickCount(); ++tick) {
            const std::string line = journal.lineText(journal.indexOfTick(tick));
            SCOPED_TRACE(line);
            const bool away = tick <= awayUntil;
            const bool bothListed = actionsOfA < 4 && actionsOfB < 12;
            if (has(line, "выполняется «A»")) {
                ++actionsOfA;
                EXPECT_FALSE(away);
                EXPECT_TRUE(has(line, bothListed ? " из 4, своих 3)" : " из 3, своих 3)"));
                if (actionsOfA < 4)
                    awayUntil = tick + 2;
            } else if (has(line, "выполняется «B»")) {
                ++actionsOfB;
                EXPECT_TRUE(
                    has(line, away || !bothListed ? "(билет 1 из 1, своих 1)" : " из 4, своих 1)"));
            } else {
                // Only once B is done does the processor wait for A.
                EXPECT_TRUE(away && actionsOfB == 12);
            }
        }
        EXPECT_EQ(actionsOfA, 4);
        EXPECT_EQ(actionsOfB, 12);
    }
}

} // namespace
