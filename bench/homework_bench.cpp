// SPDX-License-Identifier: GPL-3.0-or-later
// Homework at the sizes of a large class: generating an exercise of 100 000 tasks (under
// 0.5 s), and checking an answer for 100 tasks over 100 000 ticks (under 1 s), its run, its
// reading and its grading together.

#include "core/exercise/exercise_generator.h"
#include "core/homework/answer_check.h"

#include <benchmark/benchmark.h>
#include <string>
#include <variant>

namespace {

void BM_GenerateExercise(benchmark::State& state) {
    GeneratorOptions options;
    options.seed = 7;
    options.tasks = static_cast<std::int32_t>(state.range(0));
    options.maxActions = 20;
    options.maxPriority = 1000;
    options.arrivals = 1000;
    options.interrupts = 1000;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = generatedExerciseText(options);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenerateExercise)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CheckAnswer(benchmark::State& state) {
    // 100 tasks of 1 000 actions: about 100 100 ticks with the removal ticks.
    Exercise exercise;
    for (int i = 0; i < 100; ++i)
        exercise.tasks.push_back({generatedTaskName(static_cast<std::size_t>(i)), 1000,
                                  static_cast<std::int16_t>(1 + i % 10), false});
    std::string answer;
    {
        const AnswerKey key(exercise, "rr:3");
        for (std::uint64_t tick = 1; tick <= key.ticks(); ++tick)
            answer += std::to_string(tick) + " " +
                      (key.actedAt(tick).empty() ? std::string("—") : key.actedAt(tick)) + "\n";
    }
    std::uint64_t ticks = 0;
    for (auto _ : state) {
        const AnswerKey key(exercise, "rr:3");
        std::vector<std::string> names;
        for (const KeyFigure& figure : key.figures())
            names.push_back(figure.name);
        const auto sheet = readAnswerSheet(answer, names);
        const Grade grade = gradeAnswer(key, std::get<AnswerSheet>(sheet));
        ticks = grade.ticks;
        benchmark::DoNotOptimize(grade.rightTicks);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}
BENCHMARK(BM_CheckAnswer)->Unit(benchmark::kMillisecond);

// The worst answer to explain: every tick names a task that did not act, so that every tick
// is run again with a guess judged. Argument 1 explains, 0 grades alone.
void BM_CheckWrongAnswer(benchmark::State& state) {
    Exercise exercise;
    for (int i = 0; i < 100; ++i)
        exercise.tasks.push_back({generatedTaskName(static_cast<std::size_t>(i)), 1000,
                                  static_cast<std::int16_t>(1 + i % 10), false});
    std::string answer;
    {
        const AnswerKey key(exercise, "rr:3");
        for (std::uint64_t tick = 1; tick <= key.ticks(); ++tick) {
            const std::string& acted = key.actedAt(tick);
            answer += std::to_string(tick) + " " +
                      (acted == exercise.tasks.front().name ? exercise.tasks.back().name
                                                            : exercise.tasks.front().name) +
                      "\n";
        }
    }
    std::size_t explained = 0;
    for (auto _ : state) {
        const AnswerKey key(exercise, "rr:3");
        const auto sheet = readAnswerSheet(answer, {});
        Grade grade = gradeAnswer(key, std::get<AnswerSheet>(sheet));
        if (state.range(0) != 0)
            explainWrongTicks(exercise, "rr:3", TickModel::Program, grade);
        explained = 0;
        for (const TickVerdict& verdict : grade.wrongTicks)
            explained += verdict.whyNot.empty() ? 0 : 1;
        benchmark::DoNotOptimize(grade.rightTicks);
    }
    state.counters["explained"] = static_cast<double>(explained);
}
BENCHMARK(BM_CheckWrongAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
