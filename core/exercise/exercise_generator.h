// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random exercises for homework: a seed and a few ranges make a whole exercise, the same one
// on every machine, since the numbers come from SeededRandom alone. Tasks are named A, B, …,
// Z, A1, B1, … in the order they arrive, each with its arrival time.

#include "core/exercise/exercise.h"

#include <cstdint>
#include <optional>
#include <string>

// Keep a generated file within what the reader takes (16 MiB).
inline constexpr std::int32_t maxGeneratedTasks = 100000;
inline constexpr std::int32_t maxGeneratedInterrupts = 100000;
inline constexpr std::uint64_t maxGeneratedArrival = 1000000;

struct GeneratorOptions {
    std::uint64_t seed = 1;
    std::int32_t tasks = 5;
    std::int32_t minActions = 1;
    std::int32_t maxActions = 8;
    std::int16_t minPriority = 1;
    std::int16_t maxPriority = 10;
    // The latest arrival time, counted from 0; 0 puts every task in the list from the start.
    std::uint64_t arrivals = 0;
    // Interrupt events, each at a tick of its own among the ticks the actions take.
    std::int32_t interrupts = 0;
    // The policy the exercise is meant for, as the command line names it; empty for the
    // program's own rule.
    std::string policy;

    bool operator==(const GeneratorOptions&) const = default;
};

// What is wrong with the options, in Russian, or nothing. The policy's name is the caller's
// to check.
std::optional<std::string> generatorOptionsFault(const GeneratorOptions& options);

// The name of the task that arrives `index`-th, from 0.
std::string generatedTaskName(std::size_t index);

// The options must have no fault.
Exercise generateExercise(const GeneratorOptions& options);

// The command line that makes the same exercise again, every option spelled out.
std::string generatorCommand(const GeneratorOptions& options);

// The exercise as a file, its header comment saying how it was made and how to run it.
std::string generatedExerciseText(const GeneratorOptions& options);
