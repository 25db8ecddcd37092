// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file reader on any bytes: malformed TOML, huge numbers, deep nesting, bad
// UTF-8. A refused file must say where; a file taken must be written back to text that reads
// as the same exercise, and must run for a while without harm. The quick way for plain files
// must read every text as the TOML parser's way does.

#include "core/exercise/exercise_reader.h"
#include "core/exercise/exercise_runner.h"
#include "core/exercise/exercise_writer.h"
#include "core/model/task_scheduler.h"
#include "core/record/run_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "exercise check failed: %s\n", what);
        std::abort();
    }
}

// Enough ticks to meet the early events; a file may ask for a million actions.
constexpr int stepsRun = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ExerciseReading reading = readExercise(text);
    // The quick way for plain files changes nothing: the same exercise, or the same fault.
    check(reading == readExerciseByParser(text), "the quick way reads another exercise");
    if (const auto* error = std::get_if<ExerciseError>(&reading)) {
        check(error->line >= 1 && error->column >= 1, "a fault without its place");
        check(!error->message.empty(), "a fault without a message");
        return 0;
    }
    const Exercise& exercise = std::get<Exercise>(reading);
    const ExerciseReading again = readExercise(writeExercise(exercise));
    check(std::holds_alternative<Exercise>(again), "written text does not read back");
    check(std::get<Exercise>(again) == exercise, "written text reads as another exercise");

    TaskScheduler scheduler([] { return LocalTime{}; });
    RunRecord record(countedClock(static_cast<std::uint32_t>(exercise.durationMs)));
    scheduler.addObserver(record);
    ExerciseRunner runner(scheduler);
    runner.setRecord(&record);
    runner.load(exercise);
    // The tasks listed from the start; the others arrive later.
    const auto present = std::count_if(exercise.tasks.begin(), exercise.tasks.end(),
                                       [](const ExerciseTask& task) { return task.arrival == 0; });
    check(scheduler.taskList().count() == static_cast<int>(present),
          "not every task of the start was added");
    for (int i = 0; i < stepsRun && !runner.finished(); ++i)
        runner.step();
    check(!record.scripted(), "script marking left on");
    return 0;
}
