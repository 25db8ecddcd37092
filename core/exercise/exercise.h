// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise: the tasks a run starts with and what happens at which tick, so that the same
// run can be shown again and again. Read from and written to TOML by exercise_reader.h and
// exercise_writer.h; run by exercise_runner.h.

#include "core/model/task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The start values of the window's entry fields, used when a file leaves a value out.
inline constexpr std::int32_t defaultActions = 100;
inline constexpr std::int16_t defaultPriority = 100;
inline constexpr std::int32_t defaultDurationMs = 1000;

// The ranges of the window's fields; a file's values must lie within them.
inline constexpr std::int32_t maxActions = 1000000;
inline constexpr std::int16_t maxPriority = 1000;
inline constexpr std::int32_t maxDurationMs = 1000000;
// The longest I/O, and the most actions between two, in a file.
inline constexpr std::int32_t maxIoValue = 1000000;
// The last tick an event may name: as far as the journal keeps a run, so that a run or a
// comparison waiting for an event ends in seconds, not in years.
inline constexpr std::uint64_t maxEventTick = 10'000'000;

struct ExerciseTask {
    std::string name;
    std::int32_t actions = defaultActions;
    std::int16_t priority = defaultPriority;
    bool blocked = false;
    // Of a task the exercise starts with: the time, from 0 as textbooks count, from which it
    // is ready. It is added just before tick arrival + 1, the first tick to see it; 0 lists
    // it from the start.
    std::uint64_t arrival = 0;
    // After every `io.every` of its actions it is away on I/O for `io.ticks` ticks.
    IoBursts io{};
    // Where a saved run left it: its actions since its last I/O began, and the ticks it is
    // still away on the one under way (0: not away).
    std::int32_t actionsSinceIo = 0;
    std::int32_t ioLeft = 0;

    bool operator==(const ExerciseTask&) const = default;
};

// The values an edit sets; those left out keep the task's own.
struct TaskChange {
    std::optional<std::string> name;
    std::optional<std::int32_t> actions;
    std::optional<std::int16_t> priority;
    std::optional<bool> blocked;

    bool operator==(const TaskChange&) const = default;
};

enum class EventAction : std::uint8_t {
    // A new task at the end of the list, as "Добавить задачу".
    Add,
    // The running task is blocked, as "Прервать задачу".
    Interrupt,
    // The task of that name leaves the list, as "Снять задачу".
    Remove,
    // The task of that name changes, as "Сохранить изменения".
    Edit,
    // The run stops, as "Остановка моделирования".
    Stop,
    // The block of the task of that name ends early, an interrupt or an I/O alike.
    Unblock,
};

// Something that happens just before tick `tick` runs; ticks count from 1, and tick 0
// means the same moment as tick 1.
struct ExerciseEvent {
    std::uint64_t tick = 0;
    EventAction action = EventAction::Stop;
    // Add: the task to add. Remove, Edit and Unblock: only its name counts, naming the task.
    ExerciseTask task;
    // Edit: what changes.
    TaskChange change;

    bool operator==(const ExerciseEvent&) const = default;
};

// What the exercise asks of the journal's prediction: nothing, to start with it on, or a guess
// before every tick.
enum class Prediction : std::uint8_t { Off, On, Required };

struct Exercise {
    // Empty when the file gives none.
    std::string title;
    std::string description;
    std::int32_t durationMs = defaultDurationMs;
    // In the order they are added, at their arrival.
    std::vector<ExerciseTask> tasks;
    // In the order they happen: by tick, and in file order within a tick.
    std::vector<ExerciseEvent> events;
    Prediction prediction = Prediction::Off;

    bool operator==(const Exercise&) const = default;
};

// "off", "on" or "required", as the file's key `predict` spells it.
const char* predictionKey(Prediction prediction) noexcept;

// The key that names an action in a file: "add", "interrupt", ...
const char* actionKey(EventAction action) noexcept;
