// Speed of the scheduling core: one tick in steady state, appending a task, and the heap
// memory a task takes with its entry and row.

#include "task_scheduler.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

LocalTime fixedTime() {
    return {12, 34, 56};
}

// A clock one second further at every call, as a timer of one second sees it.
LocalClock steppingClock() {
    return [second = 0]() mutable {
        ++second;
        return LocalTime{12, second / 60 % 60, second % 60};
    };
}

// A distinct name of exactly ten Cyrillic letters: the number written in base 32 with the
// letters а to я (without ё), most significant digit first and capitalised, so that the
// name's case fold differs from it as a typical name's does.
std::string cyrillicName(std::uint64_t number) {
    constexpr int letters = 10;
    char16_t digits[letters];
    for (int i = letters - 1; i >= 0; --i) {
        digits[i] = static_cast<char16_t>((i == 0 ? u'А' : u'а') + number % 32);
        number /= 32;
    }
    std::string name;
    name.reserve(2 * letters);
    for (const char16_t letter : digits) {
        name.push_back(static_cast<char>(0xC0 | (letter >> 6)));
        name.push_back(static_cast<char>(0x80 | (letter & 0x3F)));
    }
    return name;
}

// The first task runs with actions for every tick to come and the highest priority; the
// others have lower priorities and wait.
void addSteadyTasks(TaskScheduler& scheduler, std::int64_t tasks) {
    scheduler.addTask(cyrillicName(0), INT32_MAX, 1000);
    for (std::int64_t i = 1; i < tasks; ++i)
        scheduler.addTask(cyrillicName(static_cast<std::uint64_t>(i)), 100, 1 + i % 999);
}

// Heap bytes in use, from the arena and from mapped chunks alike.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap bytes held per task once the tasks are added and one tick has run, the slack of
// the growing vectors included. Registered first: the core keeps released texts and tasks
// for reuse, so after the other benchmarks new tasks would take memory already counted.
void BM_MemoryPerTask(benchmark::State& state) {
    const std::int64_t tasks = state.range(0);
    double bytesPerTask = 0;
    for (auto _ : state) {
        auto scheduler = std::make_unique<TaskScheduler>(fixedTime);
        scheduler->writeHeader();
        scheduler->tick();
        const std::size_t before = heapInUse();
        addSteadyTasks(*scheduler, tasks);
        scheduler->tick();
        const std::size_t after = heapInUse();
        bytesPerTask = static_cast<double>(after - before) / static_cast<double>(tasks);
        benchmark::DoNotOptimize(scheduler.get());
    }
    state.counters["bytes_per_task"] = bytesPerTask;
}
BENCHMARK(BM_MemoryPerTask)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

void runTicks(benchmark::State& state, LocalClock clock) {
    const std::int64_t tasks = state.range(0);
    TaskScheduler scheduler(std::move(clock));
    scheduler.writeHeader();
    addSteadyTasks(scheduler, tasks);
    scheduler.tick(); // selects the running task
    for (auto _ : state) {
        scheduler.tick();
        benchmark::ClobberMemory();
    }
    if (scheduler.taskList().count() != tasks || scheduler.shownPriority() != 1000)
        state.SkipWithError("the ticks left steady state");
    state.counters["ns_per_task"] = benchmark::Counter(
        static_cast<double>(tasks),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Other programs on the machine slow a tick down now and then; the fastest of several
// runs shows what the code costs, the median what a user may expect.
double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void tickSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)
        ->MinTime(0.3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", fastest);
}

// Ticks within one second: every row keeps its texts.
void BM_Tick(benchmark::State& state) {
    runTicks(state, fixedTime);
}
BENCHMARK(BM_Tick)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// Ticks a second apart: every row's time changes at every tick.
void BM_TickNextSecond(benchmark::State& state) {
    runTicks(state, steppingClock());
}
BENCHMARK(BM_TickNextSecond)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// addTask: a task, its list entry and its table row. The names are made beforehand; every
// million appends the scheduler starts afresh, outside the timing.
void BM_Append(benchmark::State& state) {
    constexpr std::size_t batch = 1000000;
    std::vector<std::string> names;
    names.reserve(batch);
    for (std::size_t i = 0; i < batch; ++i)
        names.push_back(cyrillicName(i));
    auto scheduler = std::make_unique<TaskScheduler>(fixedTime);
    scheduler->writeHeader();
    std::size_t next = 0;
    for (auto _ : state) {
        scheduler->addTask(names[next], 100, 5);
        if (++next == batch) {
            state.PauseTiming();
            next = 0;
            scheduler = std::make_unique<TaskScheduler>(fixedTime);
            scheduler->writeHeader();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Append);

} // namespace
