// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_list.h"
#include "recording_observer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every name gets a task of its own, even when names repeat. No reference to the tasks is kept
// here, so the returned list is what keeps them alive.
TaskList listOf(const std::vector<std::string>& names) {
    TaskList list;
    for (const std::string& name : names)
        list.append(makeTask(name, 1, 1));
    return list;
}

} // namespace

TEST(TaskList, EmptyListFindsNothing) {
    TaskList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.positionOfText("a"), -1);
    EXPECT_EQ(list.positionOfText(""), -1);
    // The temporary task lives until the end of this statement, long enough for its address to be
    // looked up. Lookups answer -1 for no match, while access by position throws.
    EXPECT_EQ(list.positionOfTask(makeTask("a", 1, 1).get()), -1);
    EXPECT_THROW(list.taskAt(0), std::out_of_range);
    EXPECT_THROW(list.removeAt(0), std::out_of_range);
}

TEST(TaskList, AppendKeepsOrderAndReturnsThePosition) {
    TaskList list;
    const TaskRef a = makeTask("A", 3, 5);
    const TaskRef b = makeTask("B", 4, 6);
    EXPECT_EQ(list.append(a), 0);
    EXPECT_EQ(list.append(b), 1);
    ASSERT_EQ(list.count(), 2);
    // Addresses are compared to show that the list holds the very task it was given and not a
    // copy.
    EXPECT_EQ(&list.taskAt(0), a.get());
    EXPECT_EQ(&list.taskAt(1), b.get());
    EXPECT_EQ(list.textAt(0), "A");
    EXPECT_EQ(list.textAt(1), "B");
    EXPECT_THROW(list.taskAt(2), std::out_of_range);
    EXPECT_THROW(list.textAt(-1), std::out_of_range);
}

TEST(TaskList, SameNameTwiceGivesTwoTasksToldApartByIdentity) {
    TaskList list;
    const TaskRef first = makeTask("Отчёт", 1, 1);
    const TaskRef second = makeTask("Отчёт", 1, 1);
    list.append(first);
    list.append(second);
    // Both tasks have equal values, so only their addresses can tell them apart; a lookup by text
    // stops at the first entry.
    EXPECT_EQ(list.positionOfTask(first.get()), 0);
    EXPECT_EQ(list.positionOfTask(second.get()), 1);
    EXPECT_EQ(list.positionOfText("Отчёт"), 0);
}

// One lookup: the entries in list order, the text to find and the position expected, with -1 for
// no match. The label becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct TextLookupCase {
    const char* label;
    std::vector<std::string> entries;
    std::string text;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the label instead of the raw parameter.
void PrintTo(const TextLookupCase& c, std::ostream* out) {
    *out << c.label;
}

class TaskListTextLookup : public testing::TestWithParam<TextLookupCase> {};

TEST_P(TaskListTextLookup, FindsTheFirstEntryEqualIgnoringCase) {
    const TextLookupCase& c = GetParam();
    // The list is a temporary that lasts until the end of the statement, which is enough because
    // the result is a plain position.
    EXPECT_EQ(listOf(c.entries).positionOfText(c.text), c.expected);
}

// Some pairs need more than a fixed offset between capital and small letters: ё lies outside the
// main Cyrillic run, the capital of ÿ lies outside Latin-1, and a final ς must equal Σ, which
// plain lowercasing turns into σ. The negative cases guard the other side: look-alikes, prefixes
// and stray spaces must not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskListTextLookup,
    testing::Values(TextLookupCase{"LatinCapitals", {"x", "report"}, "REPORT", 1},
                    TextLookupCase{"LatinCapitalFirst", {"REPORT"}, "Report", 0},
                    TextLookupCase{"LatinCapitalI", {"list"}, "LIST", 0},
                    TextLookupCase{"CyrillicCapitals", {"x", "задача"}, "ЗАДАЧА", 1},
                    TextLookupCase{"CyrillicCapitalFirst", {"ЗАДАЧА"}, "Задача", 0},
                    TextLookupCase{"CyrillicYo", {"ёлка"}, "ЁЛКА", 0},
                    TextLookupCase{"CyrillicYoIsNotYe", {"елка"}, "ёлка", -1},
                    TextLookupCase{"CyrillicYeIsNotYo", {"Ёлка"}, "Елка", -1},
                    TextLookupCase{"MixedScripts", {"Задача-7b"}, "задача-7B", 0},
                    TextLookupCase{"Greek", {"λόγος"}, "ΛΌΓΟΣ", 0},
                    TextLookupCase{"GreekFinalSigma", {"ΟΔΟΣ"}, "οδος", 0},
                    TextLookupCase{"Latin1", {"Ærø Über"}, "æRØ üBER", 0},
                    TextLookupCase{"Latin1SmallYWithDiaeresis", {"ÿ"}, "Ÿ", 0},
                    TextLookupCase{"CyrillicLookalikeIsNotLatin", {"CAT"}, "САТ", -1},
                    TextLookupCase{"EarlierCaseTwinWins", {"Отчёт", "ОТЧЁТ", "отчёт"}, "отчёт", 0},
                    TextLookupCase{"EarlierCaseTwinWinsForTheOtherForm", {"abc", "ABC"}, "ABC", 0},
                    TextLookupCase{"NoPrefixMatch", {"Задача"}, "Зад", -1},
                    TextLookupCase{"NoLongerMatch", {"Зад"}, "Задача", -1},
                    TextLookupCase{"NoTrimming", {"task"}, "task ", -1},
                    TextLookupCase{"NoTrimmingInTheEntry", {" task"}, "task", -1},
                    TextLookupCase{"EmptyTextMatchesNoName", {"a"}, "", -1}),
    [](const testing::TestParamInfo<TextLookupCase>& info) { return info.param.label; });

TEST(TaskList, EntryTextStaysWhenTheTaskIsRenamed) {
    TaskList list;
    const TaskRef other = makeTask("Сборка", 1, 1);
    const TaskRef task = makeTask("Отчёт", 1, 1);
    list.append(other);
    list.append(task);

    // Only the task gets the new name. The entry keeps the text it was appended under, so lookups
    // by text go on using the old one.
    task->name = makeName("Итоги");
    EXPECT_EQ(list.textAt(1), "Отчёт");
    EXPECT_EQ(list.positionOfText(*task->name), -1);
    EXPECT_EQ(list.positionOfText("отчёт"), 1);

    // A new name that differs in letter case only still finds the task's own entry.
    task->name = makeName("ОТЧЁТ");
    EXPECT_EQ(list.positionOfText(*task->name), 1);

    // A new name that another entry carries finds that entry.
    task->name = makeName("сборка");
    EXPECT_EQ(list.positionOfText(*task->name), 0);
    // Text leads to entry 0 and identity to entry 1 for the same task. Code that needs a task's
    // own position must therefore search by identity.
    EXPECT_EQ(list.positionOfTask(task.get()), 1);
}

TEST(TaskList, RemovalClosesTheGap) {
    TaskList list;
    std::vector<TaskRef> tasks;
    for (const char* name : {"A", "B", "C", "D"}) {
        tasks.push_back(makeTask(name, 7, 1));
        list.append(tasks.back());
    }
    const TaskRef removed = tasks[1];
    // Drops the vector's reference to B, leaving the list and `removed` as its holders. The use
    // count of 1 checked further down depends on this.
    tasks.erase(tasks.begin() + 1);

    list.removeAt(1);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.textAt(0), "A");
    EXPECT_EQ(list.textAt(1), "C");
    EXPECT_EQ(list.textAt(2), "D");
    // Without B the vector holds A, C and D, so index 2 is D in both the vector and the list.
    EXPECT_EQ(list.positionOfTask(tasks[2].get()), 2);
    EXPECT_EQ(list.positionOfText("d"), 2);
    EXPECT_EQ(list.positionOfTask(removed.get()), -1);
    EXPECT_EQ(list.positionOfText("B"), -1);
    // The list let go of the task; the other reference keeps it readable.
    EXPECT_EQ(*removed->name, "B");
    EXPECT_EQ(removed->opCount, 7);
    EXPECT_EQ(removed.use_count(), 1);

    // The higher position goes first. Removing 0 first would leave two entries, and position 2
    // would then be out of range.
    list.removeAt(2);
    list.removeAt(0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(&list.taskAt(0), tasks[1].get());
    EXPECT_THROW(list.removeAt(1), std::out_of_range);
}

TEST(TaskList, PrefixLookupIgnoresCase) {
    const TaskList list = listOf({"Сборка", "задача", "Задание", "report"});
    // Both "задача" at 1 and "Задание" at 2 begin this way, and the first one wins. The longer
    // prefix in the next check rules out 1.
    EXPECT_EQ(list.positionOfPrefix("ЗАД"), 1);
    EXPECT_EQ(list.positionOfPrefix("задан"), 2);
    EXPECT_EQ(list.positionOfPrefix("REP"), 3);
    // A prefix longer than the entry cannot match, and neither can text from the middle of one.
    EXPECT_EQ(list.positionOfPrefix("report!"), -1);
    EXPECT_EQ(list.positionOfPrefix("борка"), -1);
}

TEST(TaskList, ObserverHearsEachChangeBeforeAndAfter) {
    TaskList list;
    RecordingObserver observer(list);

    list.append(makeTask("A", 1, 1));
    list.append(makeTask("B", 1, 1));
    list.append(makeTask("C", 1, 1));
    list.removeAt(1);
    // The position is checked before observers are told, so a removal that throws leaves no call
    // behind.
    EXPECT_THROW(list.removeAt(5), std::out_of_range);
    list.removeAt(1);

    // The call before a removal still finds the entry, which is why it can name B and C. C is
    // removed at 1 as well because it moved up when B left.
    const std::vector<std::string> expected = {
        "list about to append 0 of 0",     "list appended 0 of 1",
        "list about to append 1 of 1",     "list appended 1 of 2",
        "list about to append 2 of 2",     "list appended 2 of 3",
        "list about to remove 1 of 3 (B)", "list removed 1 of 2",
        "list about to remove 1 of 2 (C)", "list removed 1 of 1",
    };
    EXPECT_EQ(observer.takeCalls(), expected);

    // After this the removal of the last entry must go unheard. The empty result also relies on
    // the earlier takeCalls having emptied the record.
    list.removeObserver(observer);
    list.removeAt(0);
    EXPECT_EQ(observer.takeCalls(), std::vector<std::string>{});
}
