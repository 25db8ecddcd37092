// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"
#include "core/exercise/plain_exercise_reader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

// One text that must be read, with the exercise it must give. The name becomes the last part of
// the test's name, so it must be unique in the table and hold letters, digits or underscores
// alone.
struct GoodFile {
    const char* name;
    std::string text;
    Exercise expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a case
// would be shown as the raw bytes of the struct.
void PrintTo(const GoodFile& file, std::ostream* out) {
    *out << file.name;
}

// The defaults fill in what an action does not carry: an interrupt or a stop is compared with a
// default task and an empty change, so the reader must leave both untouched for such events.
ExerciseEvent at(std::uint64_t tick, EventAction action, ExerciseTask task = {},
                 TaskChange change = {}) {
    return {tick, action, std::move(task), std::move(change)};
}

// The other fields keep their defaults, which is what the reader must give for keys left out: 100
// actions and priority 100, as the case NameAloneTakesTheWindowsStartValues spells out.
ExerciseTask named(std::string name) {
    ExerciseTask task;
    task.name = std::move(name);
    return task;
}

// Title, description, duration and prediction stay at their defaults; a case that needs them sets
// them on the result. Events must be given in the order the reader returns, by tick, since the
// comparison goes by position.
Exercise withTasks(std::vector<ExerciseTask> tasks, std::vector<ExerciseEvent> events = {}) {
    Exercise exercise;
    exercise.tasks = std::move(tasks);
    exercise.events = std::move(events);
    return exercise;
}

ExerciseTask arriving(std::string name, std::uint64_t arrival) {
    ExerciseTask task = named(std::move(name));
    task.arrival = arrival;
    return task;
}

// Sets the name alone, so the expected change says nothing of actions, priority or blocking. An
// edit that gives the task its own name again is still a change with a name, not an empty one.
TaskChange renameTo(std::string name) {
    TaskChange change;
    change.name = std::move(name);
    return change;
}

// The expected value of the case EverythingGiven, with every action but unblock.
// TakesWhatTheProgramWritesTheQuickWay builds on a copy of it, appending events after tick 7, so
// an event added here must leave that test's ticks in order.
Exercise everythingGiven() {
    Exercise exercise =
        withTasks({{"Фон", 5, 100, false}, {"Драйвер", 0, 1000, true}},
                  {at(3, EventAction::Add, {"Сеть", 2, 500, false}), at(4, EventAction::Interrupt),
                   at(5, EventAction::Edit, named("Фон"), renameTo("Фон 2")),
                   at(6, EventAction::Remove, named("Фон 2")), at(7, EventAction::Stop)});
    exercise.title = "Вытеснение";
    exercise.description = "Две задачи; третья приходит на такте 3.";
    exercise.durationMs = 250;
    // Index 2 is the edit, so an event put before it moves this line's target. A new priority of 0
    // must be kept apart from no new priority.
    exercise.events[2].change.priority = 0;
    return exercise;
}

// Takes both ends of the ranges for actions, 0 and 1000000, and priority, 0 and 1000, with the
// last tick and a duration of 0. Values just beyond them stand in badFiles, such as 1000001
// actions and tick 10000001.
Exercise extremes() {
    Exercise exercise = withTasks({{"a", 1000000, 0, false}, {"b", 0, 1000, false}},
                                  {at(10000000u, EventAction::Stop)});
    exercise.durationMs = 0;
    return exercise;
}

Exercise titledAndDescribed(std::string title, std::string description) {
    Exercise exercise;
    exercise.title = std::move(title);
    exercise.description = std::move(description);
    return exercise;
}

Exercise titled(std::string title, std::vector<ExerciseTask> tasks) {
    Exercise exercise = withTasks(std::move(tasks));
    exercise.title = std::move(title);
    return exercise;
}

// Events given at ticks 9, 2, 0 and 2 must come out as 0, 2, 2 and 9, with Б before А as in the
// file, so the sort has to be stable. Two tasks may share a name as long as no event looks for it.
// An empty text, or one of comments alone, is a valid exercise equal to a default one.
const GoodFile goodFiles[] = {
    {"Empty", "", {}},
    {"OnlyComments", "# Упражнение без задач\n\n# конец\n", {}},
    {"NameAloneTakesTheWindowsStartValues", "[[task]]\nname = \"Сеть\"\n",
     withTasks({{"Сеть", 100, 100, false}})},
    {"EverythingGiven",
     R"(title = "Вытеснение"
description = """
Две задачи; третья приходит на такте 3."""
duration_ms = 250

[[task]]
name = "Фон"
actions = 5
priority = 100

[[task]]
name = "Драйвер"
actions = 0
priority = 1000
blocked = true

[[event]]
tick = 3
action = "add"
name = "Сеть"
actions = 2
priority = 500
blocked = false

[[event]]
tick = 4
action = "interrupt"

[[event]]
tick = 5
action = "edit"
name = "Фон"
new_name = "Фон 2"
priority = 0

[[event]]
tick = 6
action = "remove"
name = "Фон 2"

[[event]]
tick = 7
action = "stop"
)",
     everythingGiven()},
    {"EventsSortedByTickKeepingFileOrderWithinATick",
     R"([[event]]
tick = 9
action = "stop"
[[event]]
tick = 2
action = "add"
name = "Б"
[[event]]
tick = 0
action = "interrupt"
[[event]]
tick = 2
action = "add"
name = "А"
)",
     withTasks({}, {at(0, EventAction::Interrupt), at(2, EventAction::Add, named("Б")),
                    at(2, EventAction::Add, named("А")), at(9, EventAction::Stop)})},
    {"TheExtremesOfEveryRange",
     "duration_ms = 0\n"
     "[[task]]\nname = \"a\"\nactions = 1000000\npriority = 0\n"
     "[[task]]\nname = \"b\"\nactions = 0\npriority = 1000\n"
     "[[event]]\ntick = 10000000\naction = \"stop\"\n",
     extremes()},
    {"DuplicateNamesNoEventRefersTo", "[[task]]\nname = \"A\"\n[[task]]\nname = \"A\"\n",
     withTasks({named("A"), named("A")})},
    {"ByteOrderMarkAndWindowsLineEnds", "\xEF\xBB\xBFtitle = \"x\"\r\n[[task]]\r\nname = \"A\"\r\n",
     titled("x", {named("A")})},
    // The toml++ of Debian 12 has undefined behaviour here (its whitespace check after the
    // backslash reaches an unreachable branch for letters such as Cyrillic ones): the library
    // as built must still read it right.
    {"LineEndingBackslashBeforeCyrillic",
     "title = \"\"\"\\\n    Задача\"\"\"\ndescription = \"\"\"\\\n§\"\"\"\n",
     titledAndDescribed("Задача", "§")},
    {"APredictionRequired", "predict = \"required\"\n[[task]]\nname = \"A\"\n",
     [] {
         // No helper sets the prediction, so a lambda called on the spot builds this value inside
         // the table.
         Exercise exercise = withTasks({named("A")});
         exercise.prediction = Prediction::Required;
         return exercise;
     }()},
    {"InlineTablesAreTablesToo", "task = [{name = \"A\", priority = 7}, {name = \"B\"}]\n",
     withTasks({{"A", 100, 7, false}, named("B")})},
    {"ArrivalTimesKeepTheirTasksInFileOrder",
     "[[task]]\nname = \"A\"\narrival = 3\n[[task]]\nname = \"B\"\narrival = 0\n",
     withTasks({arriving("A", 3), named("B")})},
    {"AnEditMayRenameATaskToItsOwnName",
     "[[task]]\nname = \"A\"\n[[event]]\ntick = 1\naction = \"edit\"\nname = \"A\"\n"
     "new_name = \"A\"\n",
     withTasks({named("A")}, {at(1, EventAction::Edit, named("A"), renameTo("A"))})},
};

class ExerciseReaderGood : public testing::TestWithParam<GoodFile> {};

TEST_P(ExerciseReaderGood, ReadsTheExercise) {
    const GoodFile& file = GetParam();
    const ExerciseReading reading = readExercise(file.text);
    const auto* error = std::get_if<ExerciseError>(&reading);
    // Must stop the test here: std::get below throws on an error. The pointer is followed only
    // when the assertion fails, and then it is not null.
    ASSERT_EQ(error, nullptr) << describe(*error);
    EXPECT_EQ(std::get<Exercise>(reading), file.expected);
    // The second reading goes through the parser alone, so a text on which the quick way and the
    // parser part is caught here.
    EXPECT_EQ(readExerciseByParser(file.text), reading);
}

// Names each case after its row instead of its index, so a failure or a filter points to the row,
// and rows can be inserted without renaming the others.
INSTANTIATE_TEST_SUITE_P(Files, ExerciseReaderGood, testing::ValuesIn(goodFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A text that must be refused and the first fault it must give: place, key and message. The text
// is a std::string, as some rows are put together from oneTask and repeated characters.
struct BadFile {
    const char* name;
    std::string text;
    ExerciseError expected;
};

void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

// A syntax fault: the rest of the message is the TOML parser's own wording.
const std::string tomlFault = "ошибка в записи TOML: ";

const std::string oneTask = "[[task]]\nname = \"A\"\n";

// Lines and columns start at 1. A wrong value is placed at its first character: "priority = "
// takes 11 columns, so 1001 stands at 12. An unknown key is placed at the key, a missing one at
// the header of its table. An I/O key without its partner is placed at the value given, but the
// key told is the missing partner. Faults of encoding and TOML syntax have an empty key. A name
// clash is placed at the later giver of the name, 5:8 in EventOnADuplicateName, and tells the
// lines of the earlier task and the event.
const BadFile badFiles[] = {
    {"PriorityAboveRange",
     "[[task]]\nname = \"A\"\npriority = 1001\n",
     {3, 12, "priority", "ключ «priority»: значение 1001 вне диапазона 0–1000"}},
    {"NegativeActions",
     "[[task]]\nname = \"A\"\nactions = -1\n",
     {3, 11, "actions", "ключ «actions»: значение -1 вне диапазона 0–1000000"}},
    {"ActionsAboveRangeInAnAddedTask",
     oneTask + "[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\nactions = 1000001\n",
     {7, 11, "actions", "ключ «actions»: значение 1000001 вне диапазона 0–1000000"}},
    {"EditedPriorityAboveRange",
     oneTask + "[[event]]\ntick = 1\naction = \"edit\"\nname = \"A\"\npriority = 5000\n",
     {7, 12, "priority", "ключ «priority»: значение 5000 вне диапазона 0–1000"}},
    {"DurationAboveRange",
     "duration_ms = 1000001\n",
     {1, 15, "duration_ms", "ключ «duration_ms»: значение 1000001 вне диапазона 0–1000000"}},
    {"UnknownKeyAtTheTop",
     "titel = \"x\"\n",
     {1, 1, "titel",
      "неизвестный ключ «titel»; допустимы: title, description, duration_ms, predict, task, "
      "event"}},
    {"UnknownPrediction",
     "predict = \"always\"\n",
     {1, 11, "predict",
      "ключ «predict»: неизвестное значение «always»; допустимы: off, on, required"}},
    {"UnknownKeyInATask",
     "[[task]]\nname = \"A\"\n  prio = 3\n",
     {3, 3, "prio",
      "неизвестный ключ «prio» в [[task]]; допустимы: name, actions, priority, blocked, "
      "arrival, io_every, io_ticks, actions_since_io, io_left"}},
    {"NegativeArrival",
     "[[task]]\nname = \"A\"\narrival = -2\n",
     {3, 11, "arrival", "ключ «arrival»: отрицательное время поступления -2"}},
    // An added task arrives at its event's tick.
    {"ArrivalInAnAddEvent",
     "[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\narrival = 2\n",
     {5, 1, "arrival",
      "неизвестный ключ «arrival» в [[event]]; допустимы: tick, action, name, actions, "
      "priority, blocked, io_every, io_ticks"}},
    {"UnknownKeyInAnEvent",
     oneTask + "[[event]]\ntick = 1\naction = \"remove\"\nname = \"A\"\nwhen = 3\n",
     {7, 1, "when", "неизвестный ключ «when» в [[event]]; допустимы: tick, action, name"}},
    {"KeyAnActionDoesNotTake",
     "[[event]]\ntick = 1\naction = \"interrupt\"\npriority = 3\n",
     {4, 1, "priority", "ключ «priority» не нужен действию «interrupt»; допустимы: tick, action"}},
    {"NewNameOutsideAnEdit",
     oneTask + "[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\nnew_name = \"C\"\n",
     {7, 1, "new_name",
      "ключ «new_name» не нужен действию «add»; допустимы: tick, action, name, actions, "
      "priority, blocked, io_every, io_ticks"}},
    // I/O: both keys or none, a burst of at least one tick, and a saved run's progress
    // within them.
    {"IoEveryWithoutTicks",
     "[[task]]\nname = \"A\"\nio_every = 2\n",
     {3, 12, "io_ticks", "ключ «io_every» без ключа «io_ticks»: ввод-вывод задают оба"}},
    {"IoTicksWithoutEveryInAnAdd",
     "[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\nio_ticks = 2\n",
     {5, 12, "io_every", "ключ «io_ticks» без ключа «io_every»: ввод-вывод задают оба"}},
    {"IoOfNoTicks",
     "[[task]]\nname = \"A\"\nio_every = 2\nio_ticks = 0\n",
     {4, 12, "io_ticks", "ключ «io_ticks»: значение 0 вне диапазона 1–1000000"}},
    {"IoEveryZero",
     "[[task]]\nname = \"A\"\nio_every = 0\nio_ticks = 3\n",
     {3, 12, "io_every", "ключ «io_every»: значение 0 вне диапазона 1–1000000"}},
    {"IoLeftLongerThanTheBurst",
     "[[task]]\nname = \"A\"\nio_every = 2\nio_ticks = 3\nio_left = 4\n",
     {5, 11, "io_left", "ключ «io_left»: 4 больше io_ticks, 3"}},
    {"ActionsSinceIoNotBelowEvery",
     "[[task]]\nname = \"A\"\nio_every = 2\nio_ticks = 3\nactions_since_io = 2\n",
     {5, 20, "actions_since_io", "ключ «actions_since_io»: 2 не меньше io_every, 2"}},
    {"IoLeftWithoutIo",
     "[[task]]\nname = \"A\"\nio_left = 1\n",
     {3, 11, "io_left",
      "ключ «io_left»: у задачи без ввода-вывода (нет ключей io_every и io_ticks)"}},
    {"IoInAnEdit",
     oneTask + "[[event]]\ntick = 1\naction = \"edit\"\nname = \"A\"\nio_every = 2\n",
     {7, 1, "io_every",
      "ключ «io_every» не нужен действию «edit»; допустимы: tick, action, name, new_name, "
      "actions, priority, blocked"}},
    {"UnblockWithoutName",
     "[[event]]\ntick = 2\naction = \"unblock\"\n",
     {1, 1, "name", "в [[event]] с действием «unblock» нет ключа «name»"}},
    {"UnblockOfNoTask",
     oneTask + "[[event]]\ntick = 2\naction = \"unblock\"\nname = \"Б\"\n",
     {6, 8, "name", "ключ «name»: нет задачи «Б» ни в [[task]], ни в событиях add и edit"}},
    {"PriorityAsText",
     "[[task]]\nname = \"A\"\npriority = \"high\"\n",
     {3, 12, "priority", "ключ «priority»: ожидается целое число, а не строка"}},
    {"PriorityAsFraction",
     "[[task]]\nname = \"A\"\npriority = 1.5\n",
     {3, 12, "priority", "ключ «priority»: ожидается целое число, а не дробное число"}},
    {"BlockedAsNumber",
     "[[task]]\nname = \"A\"\nblocked = 1\n",
     {3, 11, "blocked", "ключ «blocked»: ожидается логическое значение, а не целое число"}},
    {"NameAsNumber",
     "[[task]]\nname = 5\n",
     {2, 8, "name", "ключ «name»: ожидается строка, а не целое число"}},
    {"TitleAsArray",
     "title = [\"a\"]\n",
     {1, 9, "title", "ключ «title»: ожидается строка, а не массив"}},
    {"TickAsText",
     "[[event]]\ntick = \"3\"\naction = \"stop\"\n",
     {2, 8, "tick", "ключ «tick»: ожидается целое число, а не строка"}},
    {"TaskAsOneTable",
     "[task]\nname = \"A\"\n",
     {1, 1, "task", "ключ «task»: ожидается список таблиц [[task]], а не таблица"}},
    {"TaskListOfNumbers",
     "task = [1, 2]\n",
     {1, 9, "task", "ключ «task»: ожидается таблица, а не целое число"}},
    {"TaskWithoutName", "[[task]]\npriority = 5\n", {1, 1, "name", "в [[task]] нет ключа «name»"}},
    {"EmptyName", "[[task]]\nname = \"\"\n", {2, 8, "name", "ключ «name»: пустое имя задачи"}},
    {"EventWithoutAction",
     "[[event]]\ntick = 1\n",
     {1, 1, "action", "в [[event]] нет ключа «action»"}},
    {"EventWithoutTick",
     "[[event]]\naction = \"stop\"\n",
     {1, 1, "tick", "в [[event]] нет ключа «tick»"}},
    {"RemoveWithoutName",
     "[[event]]\ntick = 2\naction = \"remove\"\n",
     {1, 1, "name", "в [[event]] с действием «remove» нет ключа «name»"}},
    {"UnknownAction",
     "[[event]]\ntick = 2\naction = \"pause\"\n",
     {3, 10, "action",
      "ключ «action»: неизвестное действие «pause»; допустимы: add, interrupt, remove, edit, "
      "stop, unblock"}},
    {"NegativeTick",
     "[[event]]\ntick = -1\naction = \"stop\"\n",
     {2, 8, "tick", "ключ «tick»: отрицательный номер такта -1"}},
    {"IntegerTooSmall",
     "[[task]]\nname = \"A\"\nactions = -9223372036854775809\n",
     {3, 31, "",
      "ошибка в записи TOML: в целом числе: число '-9223372036854775809' не помещается в 64 "
      "бита"}},
    // A run would wait for ever for it.
    {"TickPastTheLast",
     "[[event]]\ntick = 10000001\naction = \"stop\"\n",
     {2, 8, "tick", "ключ «tick»: такт 10000001 дальше последнего, 10000000"}},
    {"ArrivalPastTheLastTick",
     "[[task]]\nname = \"A\"\narrival = 10000000\n",
     {3, 11, "arrival", "ключ «arrival»: время поступления 10000000 позже последнего, 9999999"}},
    {"LargestTick",
     "[[event]]\ntick = 9223372036854775807\naction = \"stop\"\n",
     {2, 8, "tick", "ключ «tick»: такт 9223372036854775807 дальше последнего, 10000000"}},
    {"EventOnADuplicateName",
     "[[task]]\nname = \"A\"\n\n[[task]]\nname = \"A\"\n"
     "[[event]]\ntick = 3\naction = \"remove\"\nname = \"A\"\n",
     {5, 8, "name",
      "ключ «name»: имя «A» уже есть у задачи в строке 2, а событие в строке 9 ищет задачу "
      "по этому имени"}},
    {"EventOnANameAnAddAlsoGives",
     oneTask + "[[event]]\ntick = 3\naction = \"add\"\nname = \"A\"\n"
               "[[event]]\ntick = 4\naction = \"edit\"\nname = \"A\"\npriority = 1\n",
     {6, 8, "name",
      "ключ «name»: имя «A» уже есть у задачи в строке 2, а событие в строке 10 ищет задачу "
      "по этому имени"}},
    {"EventOnANameARenameAlsoGives",
     oneTask + "[[task]]\nname = \"B\"\n"
               "[[event]]\ntick = 1\naction = \"edit\"\nname = \"B\"\nnew_name = \"A\"\n"
               "[[event]]\ntick = 2\naction = \"remove\"\nname = \"A\"\n",
     {9, 12, "name",
      "ключ «name»: имя «A» уже есть у задачи в строке 2, а событие в строке 13 ищет задачу "
      "по этому имени"}},
    {"EventOnANameNoTaskHas",
     oneTask + "[[event]]\ntick = 3\naction = \"remove\"\nname = \"Б\"\n",
     {6, 8, "name", "ключ «name»: нет задачи «Б» ни в [[task]], ни в событиях add и edit"}},
    {"LongNameCutInTheMessage",
     oneTask + "[[event]]\ntick = 3\naction = \"remove\"\nname = \"" + std::string(100, 'x') +
         "\"\n",
     {6, 8, "name",
      "ключ «name»: нет задачи «" + std::string(40, 'x') +
          "…» ни в [[task]], ни в событиях add и edit"}},
    {"InvalidUtf8InAComment",
     "title = \"ok\"\n# caf\xE9\n",
     {2, 6, "", "текст не в кодировке UTF-8"}},
    {"OverlongUtf8", "title = \"\xC0\xAF\"\n", {1, 10, "", "текст не в кодировке UTF-8"}},
    {"EncodedSurrogate", "title = \"\xED\xA0\x80\"\n", {1, 10, "", "текст не в кодировке UTF-8"}},
    {"CutUtf8AtTheEnd", "# \xD0", {1, 3, "", "текст не в кодировке UTF-8"}},
    // Past runs of plain ASCII longer than eight bytes, which are read eight at a time.
    {"CutUtf8AfterLongAscii", "# abcdefghijklmnop\xD0", {1, 19, "", "текст не в кодировке UTF-8"}},
    {"BadByteInsideLongAscii",
     "# abcdefgh\xFFijklmnopqrstuvw\n",
     {1, 11, "", "текст не в кодировке UTF-8"}},
    {"ValueMissing", "[[task]]\nname = \"A\"\npriority =\n", {3, 11, "", tomlFault}},
    {"IntegerBeyond64Bits",
     "[[task]]\nname = \"A\"\npriority = 99999999999999999999\n",
     {3, 32, "", tomlFault}},
    {"DuplicateKey", "[[task]]\nname = \"A\"\nname = \"B\"\n", {3, 8, "", tomlFault}},
};

class ExerciseReaderBad : public testing::TestWithParam<BadFile> {};

TEST_P(ExerciseReaderBad, RefusesWithThePlaceAndTheKey) {
    const BadFile& file = GetParam();
    const ExerciseReading reading = readExercise(file.text);
    const auto* error = std::get_if<ExerciseError>(&reading);
    ASSERT_NE(error, nullptr) << "read as an exercise";
    // The fields are checked one by one, not the error as a whole: expected lists no further
    // faults that an error can carry, and a failure shows which part is wrong.
    EXPECT_EQ(error->line, file.expected.line);
    EXPECT_EQ(error->column, file.expected.column);
    EXPECT_EQ(error->key, file.expected.key);
    // A row whose message is tomlFault itself asks for the prefix alone; what follows is not
    // pinned there. IntegerTooSmall, with text after the prefix, goes the other way and is
    // compared whole.
    if (file.expected.message == tomlFault)
        EXPECT_TRUE(error->message.starts_with(tomlFault)) << error->message;
    else
        EXPECT_EQ(error->message, file.expected.message);
    // A fault must read the same whether or not the quick way was tried first; this compares the
    // two readings whole, not just the fields above.
    EXPECT_EQ(readExerciseByParser(file.text), reading);
}

INSTANTIATE_TEST_SUITE_P(Files, ExerciseReaderBad, testing::ValuesIn(badFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit is inclusive: a text of exactly maxExerciseBytes is read, and one byte more is refused
// at that byte.
TEST(ExerciseReader, RefusesAFileOver16MiBAtTheFirstByteBeyond) {
    // Valid TOML of comment lines, so only the size can be at fault.
    const std::string line = "# " + std::string(1021, 'x') + "\n"; // 1024 bytes
    std::string text;
    // 16 * 1024 lines of 1024 bytes make 16777216 bytes, 16 MiB; each line has 2 bytes for the
    // comment start, 1021 letters and the line feed.
    for (int i = 0; i < 16 * 1024; ++i)
        text += line;
    ASSERT_EQ(text.size(), maxExerciseBytes);
    EXPECT_TRUE(std::holds_alternative<Exercise>(readExercise(text)));

    text += "#";
    const ExerciseReading reading = readExercise(text);
    const auto* error = std::get_if<ExerciseError>(&reading);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 16 * 1024 + 1);
    EXPECT_EQ(error->column, 1);
    EXPECT_EQ(error->message, "файл больше 16 МиБ");
}

// Every fault of a file at once, in file order, each with its place and key: a teacher fixes
// them in one go.
TEST(ExerciseReader, TellsEveryFaultOfAFile) {
    const ExerciseReading reading = readExercise("[[event]]\ntick = 2\naction = \"remove\"\n"
                                                 "name = \"Нет\"\n"
                                                 "[[task]]\nname = \"A\"\npriority = 1001\n"
                                                 "colour = 3\n"
                                                 "[[task]]\nactions = -1\n"
                                                 "titel = \"x\"\n");
    const auto* error = std::get_if<ExerciseError>(&reading);
    ASSERT_NE(error, nullptr);
    std::vector<ExerciseError> all{*error};
    all.insert(all.end(), error->others.begin(), error->others.end());
    std::vector<std::tuple<int, int, std::string>> places;
    for (const ExerciseError& fault : all)
        places.emplace_back(fault.line, fault.column, fault.key);
    EXPECT_EQ(places, (std::vector<std::tuple<int, int, std::string>>{{4, 8, "name"},
                                                                      {7, 12, "priority"},
                                                                      {8, 1, "colour"},
                                                                      {9, 1, "name"},
                                                                      {10, 11, "actions"},
                                                                      {11, 1, "titel"}}));
    EXPECT_EQ(error->untold, 0u);
    // A line for each, with its place.
    const std::string text = describe(*error);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    EXPECT_NE(text.find("\nстрока 10, столбец 11: ключ «actions»: значение -1"), std::string::npos);
}

// The limit of 20 covers the error itself and its others, so 25 tasks with one fault each leave 1
// + 19 listed and 25 - 20 = 5 untold.
TEST(ExerciseReader, ListsAtMostTwentyFaultsAndCountsTheRest) {
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "[[task]]\nname = \"T" + std::to_string(i) + "\"\npriority = -1\n";
    const ExerciseReading reading = readExercise(text);
    const auto* error = std::get_if<ExerciseError>(&reading);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->others.size() + 1, maxExerciseErrors);
    EXPECT_EQ(error->untold, 5u);
    EXPECT_TRUE(describe(*error).ends_with("\nи ещё ошибок: 5")) << describe(*error);

    // A file of nothing but faults is told by its first ones and the count of the rest.
    std::string many;
    // Piece by piece: GCC's -O3 warns of an overlap in "k" + std::to_string(i) (bug 105329).
    for (int i = 0; i < 100000; ++i) {
        // Each line is an unknown key at the top, from k0 = 1 on, so line n bears the n-th fault.
        many += 'k';
        many += std::to_string(i);
        many += " = 1\n";
    }
    const ExerciseReading manyReading = readExercise(many);
    const auto* first = std::get_if<ExerciseError>(&manyReading);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->line, 1);
    EXPECT_EQ(first->others.back().line, 20);
    EXPECT_EQ(first->untold, 100000u - maxExerciseErrors);
}

// The parser's faults are said in Russian, at the parser's place.
TEST(ExerciseReader, SaysTomlSyntaxFaultsInRussian) {
    // Each message here is the wording after the common prefix, and is compared whole. The place
    // is where the parser stopped, which need not be where the fault begins: in a =
    // -99999999999999999999 the number fills columns 5 to 25 and the fault is told at 26, while
    // the duplicate x is told at its value, column 5.
    const struct {
        std::string text;
        int line;
        int column;
        std::string message;
    } cases[] = {
        {"[[task]]\nname = \"A\"\npriority =\n", 3, 11,
         "в паре «ключ = значение»: ожидается значение, а стоит конец строки"},
        {"x = 1\nx = 2\n", 2, 5, "в паре «ключ = значение»: ключ 'x' уже задан"},
        {"a = [1,", 1, 8, "в массиве: файл кончается раньше времени"},
        {"= 3\n", 1, 1, "в файле: ожидается ключ, таблица, пробел или комментарий, а стоит «=»"},
        {"a = -99999999999999999999\n", 1, 26,
         "в целом числе: число '-99999999999999999999' не помещается в 64 бита"},
        {"a = \"\\q\"\n", 1, 7, "в строке: неизвестная экранирующая последовательность '\\q'"},
    };
    for (const auto& [text, line, column, message] : cases) {
        const ExerciseReading reading = readExercise(text);
        const auto* error = std::get_if<ExerciseError>(&reading);
        ASSERT_NE(error, nullptr) << text;
        EXPECT_EQ(error->line, line) << text;
        EXPECT_EQ(error->column, column) << text;
        EXPECT_EQ(error->message, tomlFault + message) << text;
    }
}

// The key is not printed on its own: the message already names it. TellsEveryFaultOfAFile relies
// on the same form for the lines of a longer list.
TEST(ExerciseReader, DescribesThePlaceBeforeTheMessage) {
    EXPECT_EQ(describe({3, 12, "priority", "ключ «priority»: значение 1001 вне диапазона 0–1000"}),
              "строка 3, столбец 12: ключ «priority»: значение 1001 вне диапазона 0–1000");
}

TEST(ExerciseReader, CountsColumnsInCharacters) {
    const ExerciseReading reading = readExercise("title = \"Ёлка 😀\" ; x\n");
    const auto* error = std::get_if<ExerciseError>(&reading);
    ASSERT_NE(error, nullptr);
    // The key, the equals sign and their spaces take 8 columns, the opening quote is 9, Ёлка 10 to
    // 13, the space 14, the emoji 15, the closing quote 16 and the space after it 17, so the stray
    // semicolon is at 18. Counted in bytes it would be 25, in UTF-16 units 19.
    EXPECT_EQ(error->column, 18);
}

TEST(ExerciseReader, NestsDeeplyWithoutHarm) {
    // The brackets are balanced, so depth is what the syntax check has to stop at. A reader that
    // recursed once for each of the 100000 levels could exhaust the stack; the fault must come
    // back as an ordinary error.
    const std::string deep = "title = " + std::string(100000, '[') + std::string(100000, ']');
    const ExerciseReading reading = readExercise(deep);
    const auto* error = std::get_if<ExerciseError>(&reading);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 1);
    EXPECT_TRUE(error->message.starts_with(tomlFault)) << error->message;
}

// Texts near the plain shape that the quick way either takes, giving what the parser gives, or
// leaves to the parser; a text it took wrongly, or a fault it passed over, shows here.
struct Spelling {
    const char* text;
    // True when readPlainExercise must take the text. False means it must decline, which says
    // nothing of the text being wrong: a name in single quotes is good TOML and false all the
    // same.
    bool plain;
};

// Some true rows sit at the edge of what is allowed: io_left may equal io_ticks, 3 of 3, while
// actions_since_io must stay below io_every, 999999 of 1000000. Their false neighbours are io_left
// 4 of 3 and actions_since_io 2 of 2. A remove at tick 1 may use a name that an edit gives at tick
// 2, since names are looked up in the whole file, whatever the ticks.
const Spelling spellings[] = {
    {"[[task]]\nname = \"A\" # комментарий\n\tactions=5\npriority = +7\n", true},
    {"[[task]]\r\nname = \"A\"\r\n", true},
    {"[[task]]\nname = \"\\\"\\\\\\b\\t\\n\\f\\r\\u00e9\\u0001\tтаб\"\n", true},
    {"task = [\n  {name = \"A\", actions = 1}, # первая\n\n  {name = \"B\"},\n]\n", true},
    {"task = []\nevent = [{tick = 1, action = \"stop\"}]\n", true},
    {"[[task]]\nname = \"A\"\n[[event]]\naction = \"remove\"\nname = \"A\"\ntick = -0\n", true},
    {"[[task]]\nname = \"A\"\n[[event]]\ntick = 2\naction = \"edit\"\nname = \"A\"\n"
     "new_name = \"B\"\nblocked = true\n[[event]]\ntick = 1\naction = \"remove\"\nname = \"B\"\n",
     true},
    {"[[task]]\nname = \"A\"\n[[event]]\ntick = 1\naction = \"interrupt\"\n[[task]]\nname = "
     "\"B\"\n",
     true},
    // I/O, a saved run's progress in it, an unblock and a prediction are plain too; a
    // progress of 0 needs no I/O.
    {"[[task]]\nname = \"A\"\nio_every = 2\nio_ticks = 3\nactions_since_io = 1\nio_left = 3\n",
     true},
    {"task = [{name = \"A\", io_ticks = 1000000, io_every = 1000000, actions_since_io = 999999}]\n",
     true},
    {"[[task]]\nname = \"A\"\nactions_since_io = 0\nio_left = 0\n", true},
    {"predict = \"on\"\n[[event]]\ntick = 2\naction = \"add\"\nname = \"B\"\nio_every = 1\n"
     "io_ticks = 2\n[[event]]\ntick = 3\naction = \"unblock\"\nname = \"B\"\n",
     true},
    // Good TOML in spellings the quick way leaves alone.
    {"[[task]]\nname = 'A'\n", false},
    {"[[task]]\nname = \"A\"\npriority = 1_0\n", false},
    {"[[task]]\n\"name\" = \"A\"\n", false},
    {"[[ task ]]\nname = \"A\"\n", false},
    {"title = \"\"\"x\"\"\"\n", false},
    {"title = \"\\U0001F600\"\n", false},
    {"[[task]]\nname = \"A\"\n[[event]]\ntick = 0x1\naction = \"stop\"\n", false},
    // Faults, which only the parser's way tells.
    {"[[task]]\nname = \"A\"\npriority = 07\n", false},
    {"[[task]]\nname = \"A\"\npriority = 1.5\n", false},
    {"[[task]]\nname = \"A\"\nactions = 1000001\n", false},
    {"[[task]]\nname = \"A\"\narrival = 10000000\n", false},
    {"[[task]]\nname = \"\"\n", false},
    {"[[task]]\nactions = 1\n", false},
    {"[[task]]\nname = \"A\"\nname = \"A\"\n", false},
    {"title = \"a\"\ntitle = \"b\"\n", false},
    {"[[task]]\nname = \"A\"\ntitle = \"x\"\n", false},
    {"task = [{name = \"A\"}]\n[[task]]\nname = \"B\"\n", false},
    {"task = [{name = \"A\",}]\n", false},
    {"task = [{name = \"A\"\n}]\n", false},
    {"task = [{name = \"A\"} {name = \"B\"}]\n", false},
    {"[[task]]\nname = \"A\"x\n", false},
    {"[[task]]\nname = \"A\"\rpriority = 1\n", false},
    {"[[task]]\nname = \"A\x7F\"\n", false},
    {"title = \"\\u0000\"\n", false},
    {"title = \"\\uD800\"\n", false},
    {"title = \"\\x41\"\n", false},
    {"title = \"open\n", false},
    {"[[task]]\nname = \"A\"\npriority = 9999999999999999999\n", false},
    {"[[event]]\ntick = 1\naction = \"stop\"\nname = \"A\"\n", false},
    {"[[event]]\ntick = 1\naction = \"add\"\nname = \"A\"\narrival = 1\n", false},
    {"[[event]]\naction = \"stop\"\n", false},
    {"[[event]]\ntick = 1\naction = \"jump\"\n", false},
    {"[[event]]\ntick = 10000001\naction = \"stop\"\n", false},
    {"[[event]]\ntick = 1\naction = \"remove\"\nname = \"nobody\"\n", false},
    {"[[task]]\nname = \"A\"\n[[task]]\nname = \"A\"\n[[event]]\ntick = 1\naction = \"remove\"\n"
     "name = \"A\"\n",
     false},
    {"# \x01\n", false},
    // Faults of I/O, each a key or a value the parser's way refuses.
    {"[[task]]\nname = \"A\"\nio_every = 2\n", false},
    {"task = [{name = \"A\", io_ticks = 2}]\n", false},
    {"[[task]]\nname = \"A\"\nio_every = 0\nio_ticks = 1\n", false},
    {"[[task]]\nname = \"A\"\nio_every = 1\nio_ticks = 1000001\n", false},
    {"[[task]]\nname = \"A\"\nio_every = 1\nio_every = 1\nio_ticks = 1\n", false},
    {"[[task]]\nname = \"A\"\nio_every = true\nio_ticks = 1\n", false},
    {"[[task]]\nname = \"A\"\nio_every = 2\nio_ticks = 3\nactions_since_io = 2\n", false},
    {"[[task]]\nname = \"A\"\nio_every = 2\nio_ticks = 3\nio_left = 4\n", false},
    {"[[task]]\nname = \"A\"\nio_left = 1\n", false},
    {"[[task]]\nname = \"A\"\nactions_since_io = 1\n", false},
    {"[[task]]\nname = \"A\"\nio_every = 1\nio_ticks = 1\nio_left = -1\n", false},
    {"[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\nio_every = 1\n", false},
    {"[[event]]\ntick = 1\naction = \"add\"\nname = \"B\"\nio_every = 1\nio_ticks = 1\n"
     "io_left = 1\n",
     false},
    {"[[task]]\nname = \"A\"\n[[event]]\ntick = 1\naction = \"edit\"\nname = \"A\"\n"
     "io_every = 1\nio_ticks = 1\n",
     false},
    {"[[task]]\nname = \"A\"\n[[event]]\ntick = 1\naction = \"unblock\"\nname = \"A\"\n"
     "io_ticks = 1\n",
     false},
    {"[[event]]\ntick = 1\naction = \"unblock\"\n", false},
    {"predict = \"maybe\"\n", false},
};

TEST(ExerciseReader, TakesPlainFilesTheQuickWayAndReadsThemAsTheParserDoes) {
    for (const auto& [text, plain] : spellings) {
        // Checks the choice of way by itself. Without it a quick way that declined everything
        // would still pass the next line, and the loss of speed would go unseen.
        EXPECT_EQ(readPlainExercise(text).has_value(), plain) << text;
        // Holds for rows of both kinds: a plain text must give the parser's exercise, and a
        // declined one the parser's reading, fault or not.
        EXPECT_EQ(readExercise(text), readExerciseByParser(text)) << text;
    }
}

TEST(ExerciseReader, TakesWhatTheProgramWritesTheQuickWay) {
    Exercise exercise = everythingGiven();
    // A quote, a backslash, a line feed and a control character cannot stand bare in a one-line
    // TOML string, so the writer has to spell them in a form the quick way takes. The \x01 stands
    // last, where no following letter can be read as part of the hex escape.
    exercise.title = "Кавычки \" \\ и\tтаб\nстрока\x01";
    exercise.tasks.push_back(arriving("Поздняя", 9999999));
    // A run saved with a task away on I/O, another one to come, and an unblock for it.
    ExerciseTask away = named("Диск");
    // The longest burst there is, with progress inside both limits: 2 actions done is the most
    // below io_every 3, and 999999 ticks left are within io_ticks, 1000000.
    away.io = {3, 1000000};
    away.actionsSinceIo = 2;
    away.ioLeft = 999999;
    exercise.tasks.push_back(away);
    ExerciseTask printer = named("Принтер");
    printer.io = {1, 2};
    // Ticks 8 and 9 follow the stop at tick 7, the last event so far. The reader returns events by
    // tick, so appending them out of order would break the comparison at the end.
    exercise.events.push_back(at(8, EventAction::Add, printer));
    exercise.events.push_back(at(9, EventAction::Unblock, named("Принтер")));
    exercise.prediction = Prediction::Required;
    const std::string text = writeExercise(exercise, "комментарий\nв две строки");
    // Calls the quick way directly: readExercise could fall back on the parser and hide that the
    // writer's spelling is not plain.
    const std::optional<Exercise> plain = readPlainExercise(text);
    ASSERT_TRUE(plain.has_value()) << text;
    EXPECT_EQ(*plain, exercise);
}

} // namespace
