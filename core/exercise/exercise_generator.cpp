// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_generator.h"

#include "core/exercise/exercise_writer.h"
#include "core/homework/homework_words.h"
#include "core/random/seeded_random.h"

#include <algorithm>
#include <set>
#include <vector>

namespace words = homework_words;

namespace {

// Checks a set of generator options, draws an exercise from them and writes it out with the
// command that makes it again. generatorOptionsFault() has to come first: generateExercise()
// checks nothing itself, and its drawing of ticks relies on the limits set there. The numbers come
// from one SeededRandom in a fixed order, arrivals, then actions and priority task by task, then
// interrupts, so moving a draw changes what a given seed yields.
std::string rangeFault(std::string_view what, long long low, long long high, long long limit,
                       long long least) {
    // Both ends are inclusive. The last test catches a pair in the wrong order: 5 to 3 is refused
    // even when both numbers are within the limits.
    if (low < least || high > limit || low > high)
        return std::string(what) + std::to_string(limit) + std::string(words::rangeOrder());
    return {};
}

// Fewest ticks with an action any drawing of the actions can give.
std::int64_t fewestActionTicks(const GeneratorOptions& options) {
    // Widened before the multiplication, so that the product is worked out in 64 bits: 100000
    // tasks of 30000 actions would make 3000000000, too much for a signed 32-bit number.
    return static_cast<std::int64_t>(options.tasks) * options.minActions;
}

// `count` distinct ticks in [first, last], ascending, by Floyd's way of drawing a sample:
// one draw per tick taken, whatever the range.
std::vector<std::uint64_t> distinctTicks(SeededRandom& random, std::uint64_t first,
                                         std::uint64_t last, std::uint64_t count) {
    std::set<std::uint64_t> taken;
    // The range must hold at least `count` ticks. Taking two from 2 to 5, `high` is 4 and then 5:
    // a first draw of 3 is taken, and a second 3 puts in 5 instead.
    for (std::uint64_t high = last - count + 1; high <= last; ++high) {
        const auto tick = static_cast<std::uint64_t>(
            random.between(static_cast<std::int64_t>(first), static_cast<std::int64_t>(high)));
        // `high` cannot be in the set yet, since earlier rounds ended below it, so each round adds
        // exactly one tick.
        taken.insert(taken.contains(tick) ? high : tick);
    }
    return {taken.begin(), taken.end()};
}

} // namespace

std::optional<std::string> generatorOptionsFault(const GeneratorOptions& options) {
    // The task count and the action range are checked before the last test, which multiplies them.
    if (options.tasks < 1 || options.tasks > maxGeneratedTasks)
        return std::string(words::badTaskCount()) + std::to_string(maxGeneratedTasks);
    for (const std::string& fault :
         {rangeFault(words::badActions(), options.minActions, options.maxActions, maxActions, 1),
          rangeFault(words::badPriorities(), options.minPriority, options.maxPriority, maxPriority,
                     0)}) {
        if (!fault.empty())
            return fault;
    }
    if (options.arrivals > maxGeneratedArrival)
        return std::string(words::badArrivals()) + std::to_string(maxGeneratedArrival);
    if (options.interrupts < 0 || options.interrupts > maxGeneratedInterrupts)
        return std::string(words::badInterrupts()) + std::to_string(maxGeneratedInterrupts);
    // Interrupts go from tick 2 on: at tick 1 nothing runs yet.
    const std::int64_t interruptTicks = fewestActionTicks(options) - 1;
    // Five tasks of at least 1 action give 5 ticks, and ticks 2 to 5 have room for 4 interrupts.
    // The fewest ticks count here because the real total is known only after the drawing.
    if (options.interrupts > interruptTicks)
        return std::string(words::interruptsBeyondTicks()) + std::to_string(interruptTicks);
    return std::nullopt;
}

std::string generatedTaskName(std::size_t index) {
    // Index 0 gives A, 25 gives Z, 26 gives A1 and 52 gives A2. Letter and number together lead
    // back to one index, so no two tasks share a name.
    std::string name(1, static_cast<char>('A' + index % 26));
    if (index >= 26)
        name += std::to_string(index / 26);
    return name;
}

Exercise generateExercise(const GeneratorOptions& options) {
    SeededRandom random(options.seed);
    const auto count = static_cast<std::size_t>(options.tasks);

    // Arrival times first, so that the names can follow their order; the first task is
    // there from the start, or the run would open on empty ticks.
    std::vector<std::uint64_t> arrivals(count, 0);
    for (std::size_t i = 1; i < count; ++i)
        arrivals[i] = static_cast<std::uint64_t>(
            random.between(0, static_cast<std::int64_t>(options.arrivals)));
    // The first task's 0 stays in front, as no unsigned number sorts below it.
    std::sort(arrivals.begin(), arrivals.end());

    Exercise exercise;
    exercise.title = std::string(words::generatedTitle()) + std::to_string(options.seed);
    exercise.description = std::string(words::generatedDescription());
    std::int64_t totalActions = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ExerciseTask task;
        task.name = generatedTaskName(i);
        task.actions =
            static_cast<std::int32_t>(random.between(options.minActions, options.maxActions));
        task.priority =
            static_cast<std::int16_t>(random.between(options.minPriority, options.maxPriority));
        task.arrival = arrivals[i];
        totalActions += task.actions;
        exercise.tasks.push_back(std::move(task));
    }

    // Drawn last, so that asking for another number of interrupts leaves a seed's tasks as they
    // were.
    if (options.interrupts > 0) {
        // The range ends at the number of actions drawn, but not past maxEventTick, beyond which
        // the reader refuses an event.
        for (const std::uint64_t tick : distinctTicks(
                 random, 2, std::min(static_cast<std::uint64_t>(totalActions), maxEventTick),
                 static_cast<std::uint64_t>(options.interrupts))) {
            ExerciseEvent interrupt;
            interrupt.tick = tick;
            interrupt.action = EventAction::Interrupt;
            exercise.events.push_back(std::move(interrupt));
        }
    }
    return exercise;
}

std::string generatorCommand(const GeneratorOptions& options) {
    std::string command =
        "task-scheduler --generate --seed " + std::to_string(options.seed) + " --tasks " +
        std::to_string(options.tasks) + " --actions " + std::to_string(options.minActions) + "-" +
        std::to_string(options.maxActions) + " --priorities " +
        std::to_string(options.minPriority) + "-" + std::to_string(options.maxPriority) +
        " --arrivals " + std::to_string(options.arrivals) + " --interrupts " +
        std::to_string(options.interrupts);
    // The policy has no part in the drawing; it only goes along in the command.
    if (!options.policy.empty())
        command += " --policy " + options.policy;
    return command;
}

std::string generatedExerciseText(const GeneratorOptions& options) {
    std::string comment = std::string(words::madeBy()) + "\n  " + generatorCommand(options) + "\n" +
                          std::string(words::answerKey());
    // Added a second time, for the command that answerKey() begins; generatorCommand() has put it
    // in its own already.
    if (!options.policy.empty())
        comment += " --policy " + options.policy;
    // Made for a reader of the language asked for, unlike a saved file.
    return writeExercise(generateExercise(options), comment, words::generatedHeading());
}
