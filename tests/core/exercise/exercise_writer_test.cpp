// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_writer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <string>
#include <variant>
#include <vector>

namespace {

// Checks that an exercise survives being written to text and read again. The tests with fixed
// cases build an Exercise in memory, pass it through the writer and then the reader, and compare
// the result with the original field by field through ==. One test instead pins the exact text
// written, since a round trip alone would accept any layout the reader understands. The last test
// draws exercises from the generators above it and calls the reader directly, so that a failure
// goes to rapidcheck.
Exercise readBack(const Exercise& exercise) {
    const std::string text = writeExercise(exercise);
    ExerciseReading reading = readExercise(text);
    // A function that returns a value can't use the fatal assertions, so a refusal is recorded as
    // a failure and the caller goes on with an empty exercise. The quoted text stops at 2000 bytes
    // because a hard name alone can take 200,000.
    if (const auto* error = std::get_if<ExerciseError>(&reading)) {
        ADD_FAILURE() << describe(*error) << "\nin:\n" << text.substr(0, 2000);
        return {};
    }
    return std::get<Exercise>(std::move(reading));
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Names that a careless writer breaks: TOML's own quotes and escapes, line breaks, control
// characters, characters outside the basic plane, and a name longer than any line buffer.
const std::vector<std::string> hardNames = {
    "\"в кавычках\"",
    "'одинарные' и \"\"\"тройные\"\"\"",
    "обратная \\ черта \\n не перевод строки",
    "две\nстроки",
    "возврат\rкаретки\r\n",
    "таб\tуляция",
    std::string("ноль\0байт", sizeof("ноль\0байт") - 1),
    "\x01\x1F\x7F",
    "эмодзи 😀🧑‍🏫 и 𝄞",
    "]]\n[[task]]\nname = \"подделка\"",
    "# не комментарий",
    " пробелы по краям ",
    repeated("ж", 100000),
};

TEST(ExerciseWriter, HardNamesReadBackTheSame) {
    Exercise exercise;
    exercise.title = "Заголовок с \"кавычками\"\nи строкой";
    exercise.description = hardNames.back();
    exercise.durationMs = 0;
    int priority = 0;
    // Braced initialisers are evaluated left to right, so the last field sees the priority already
    // incremented. The first task gets 1000000 actions, priority 0 and blocked false; the second
    // gets 999999, 1 and true. Different numbers in each task expose swapped or mixed-up entries.
    for (const std::string& name : hardNames)
        exercise.tasks.push_back(
            {name, 1000000 - priority, static_cast<std::int16_t>(priority++), priority % 2 == 0});
    EXPECT_EQ(readBack(exercise), exercise);
}

TEST(ExerciseWriter, EveryKindOfEventReadsBackTheSame) {
    Exercise exercise;
    exercise.tasks = {{"Фон", 3, 100, false}, {"Драйвер", 0, 1000, true}, {"Позже", 2, 5, false}};
    exercise.tasks.back().arrival = 9;
    ExerciseEvent add{2, EventAction::Add, {"Сеть\n2", 7, 500, true}, {}};
    ExerciseEvent interrupt{3, EventAction::Interrupt, {}, {}};
    // The task part only names the target here and keeps the default figures; what the edit alters
    // goes into the change.
    ExerciseEvent edit{3, EventAction::Edit, {"Фон", defaultActions, defaultPriority, false}, {}};
    edit.change.name = "Фон \"2\"";
    edit.change.blocked = true;
    ExerciseEvent editCount{4, EventAction::Edit, edit.task, {}};
    editCount.task.name = "Драйвер";
    // Zero is a value a change can carry, so it must come back as zero.
    editCount.change.actions = 0;
    editCount.change.priority = 0;
    // The edit at tick 3 renamed the task, so the removal uses the new name, quotes included.
    ExerciseEvent remove{4, EventAction::Remove, {"Фон \"2\"", defaultActions, 100, false}, {}};
    ExerciseEvent stop{maxEventTick, EventAction::Stop, {}, {}};
    // Ticks 3 and 4 hold two events each, and their order within the tick must be kept too.
    exercise.events = {add, interrupt, edit, editCount, remove, stop};
    EXPECT_EQ(readBack(exercise), exercise);
    for (const Prediction prediction : {Prediction::On, Prediction::Required}) {
        exercise.prediction = prediction;
        EXPECT_EQ(readBack(exercise), exercise);
    }
}

TEST(ExerciseWriter, WritesKeysATeacherReads) {
    Exercise exercise;
    exercise.title = "Пример";
    exercise.durationMs = 500;
    exercise.tasks = {{"А", 3, 200, true}};
    // The event holds a whole task, yet only its name is expected in the text. The empty
    // description likewise gets no line.
    exercise.events = {{5, EventAction::Remove, {"А", defaultActions, defaultPriority, false}, {}}};
    EXPECT_EQ(writeExercise(exercise), "# Упражнение для «Планировщика заданий».\n"
                                       "title = \"Пример\"\n"
                                       "duration_ms = 500\n"
                                       "\n"
                                       "[[task]]\n"
                                       "name = \"А\"\n"
                                       "actions = 3\n"
                                       "priority = 200\n"
                                       "blocked = true\n"
                                       "\n"
                                       "[[event]]\n"
                                       "tick = 5\n"
                                       "action = \"remove\"\n"
                                       "name = \"А\"\n");
}

// Any well-formed UTF-8 text: code points from every plane, surrogates left out.
rc::Gen<std::string> utf8Text() {
    // The upper bounds are exclusive, so the last range ends at U+10FFFF. Choosing among three
    // ranges keeps ASCII, with its quotes, backslashes and control characters, frequent.
    const auto codePoint = rc::gen::oneOf(rc::gen::inRange<std::uint32_t>(0, 0x80),
                                          rc::gen::inRange<std::uint32_t>(0x80, 0xD800),
                                          rc::gen::inRange<std::uint32_t>(0xE000, 0x110000));
    // Encoding happens after the code points are drawn, so a shrunk counterexample is still valid
    // UTF-8.
    return rc::gen::map(rc::gen::container<std::vector<std::uint32_t>>(codePoint),
                        [](const std::vector<std::uint32_t>& codes) {
                            std::string text;
                            for (std::uint32_t c : codes) {
                                if (c < 0x80) {
                                    text.push_back(static_cast<char>(c));
                                } else if (c < 0x800) {
                                    // The lead byte takes the bits above the low six: U+0436 gives
                                    // D0 B6.
                                    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
                                    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                                } else if (c < 0x10000) {
                                    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
                                    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                                    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                                } else {
                                    // Four bytes carry 3, 6, 6 and 6 bits: U+1F600 gives F0 9F 98
                                    // 80.
                                    text.push_back(static_cast<char>(0xF0 | (c >> 18)));
                                    text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
                                    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                                    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                                }
                            }
                            return text;
                        });
}

rc::Gen<std::string> taskName() {
    return rc::gen::suchThat(utf8Text(), [](const std::string& name) { return !name.empty(); });
}

// The added 1 lets the maximum itself be drawn. Arrival isn't set, so it keeps its default in
// these exercises.
rc::Gen<ExerciseTask> task() {
    return rc::gen::build<ExerciseTask>(
        rc::gen::set(&ExerciseTask::name, taskName()),
        rc::gen::set(&ExerciseTask::actions, rc::gen::inRange<std::int32_t>(0, maxActions + 1)),
        rc::gen::set(&ExerciseTask::priority, rc::gen::inRange<std::int16_t>(0, maxPriority + 1)),
        rc::gen::set(&ExerciseTask::blocked, rc::gen::arbitrary<bool>()));
}

TEST(ExerciseWriter, AnyTasksReadBackTheSame) {
    const bool passed = rc::check([] {
        Exercise exercise;
        exercise.title = *utf8Text();
        exercise.description = *utf8Text();
        exercise.durationMs = *rc::gen::inRange<std::int32_t>(0, maxDurationMs + 1);
        // The list may be empty, and nothing keeps two names apart, so duplicates must read back
        // as well.
        exercise.tasks = *rc::gen::container<std::vector<ExerciseTask>>(task());
        const ExerciseReading reading = readExercise(writeExercise(exercise));
        // A failed RC_ASSERT leaves the property at once, so the std::get below never meets an
        // error.
        RC_ASSERT(std::holds_alternative<Exercise>(reading));
        RC_ASSERT(std::get<Exercise>(reading) == exercise);
    });
    // rapidcheck reports through its return value, which has to be handed to GoogleTest for the
    // test to fail.
    EXPECT_TRUE(passed);
}

} // namespace
