// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the scheduling core: the kinds of tick that a run meets (steady; selecting again
// at every tick; after a long random use; removing a task; after an interrupt or an add;
// with an observer of the events),
// appending a task, and the heap memory a task takes with its entry and row.

#include "core/model/task_scheduler.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// Heap bytes held per task once the tasks are added and one tick has run, the slack of the
// growing vectors included. Each measurement runs in a child process of its own, so that no
// repetition finds memory that an earlier one, or another benchmark, left behind.
double measureBytesPerTask(std::int64_t tasks) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        auto scheduler = std::make_unique<TaskScheduler>(fixedTime);
        scheduler->writeHeader();
        scheduler->tick();
        const std::size_t before = heapInUse();
        addSteadyTasks(*scheduler, tasks);
        scheduler->tick();
        const double bytes = static_cast<double>(heapInUse() - before) / static_cast<double>(tasks);
        const bool written = write(pipeEnds[1], &bytes, sizeof bytes) == sizeof bytes;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    double bytes = -1;
    if (child < 0 || read(pipeEnds[0], &bytes, sizeof bytes) != sizeof bytes)
        bytes = -1;
    close(pipeEnds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return bytes;
}

void BM_MemoryPerTask(benchmark::State& state) {
    double bytesPerTask = 0;
    for (auto _ : state) {
        bytesPerTask = measureBytesPerTask(state.range(0));
        if (bytesPerTask < 0)
            state.SkipWithError("the measuring process failed");
    }
    state.counters["bytes_per_task"] = bytesPerTask;
}
BENCHMARK(BM_MemoryPerTask)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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

void perTask(benchmark::State& state, std::int64_t tasks) {
    state.counters["ns_per_task"] = benchmark::Counter(
        static_cast<double>(tasks),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void runTicks(benchmark::State& state, TaskScheduler& scheduler, int expectedPriority) {
    const int tasks = scheduler.taskList().count();
    scheduler.tick(); // selects the running task
    for (auto _ : state) {
        scheduler.tick();
        benchmark::ClobberMemory();
    }
    if (scheduler.taskList().count() != tasks || scheduler.shownPriority() != expectedPriority)
        state.SkipWithError("the ticks left steady state");
    perTask(state, tasks);
}

// Ticks within one second: every row keeps its texts.
void BM_Tick(benchmark::State& state) {
    TaskScheduler scheduler(fixedTime);
    scheduler.writeHeader();
    addSteadyTasks(scheduler, state.range(0));
    runTicks(state, scheduler, 1000);
}
BENCHMARK(BM_Tick)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// Ticks of tasks that all do I/O: every action sends its task away for 1000 ticks, so each
// tick one burst starts and, once the first have come back, one ends, beside the same list
// and table as BM_Tick's.
void BM_TickWithIo(benchmark::State& state) {
    TaskScheduler scheduler(fixedTime);
    scheduler.writeHeader();
    const std::int64_t tasks = state.range(0);
    for (std::int64_t i = 0; i < tasks; ++i)
        scheduler.addTask(cyrillicName(static_cast<std::uint64_t>(i)), INT32_MAX, 1 + i % 999,
                          IoBursts{1, 1000});
    // Past the first round of bursts, into the steady state of one start and one end a tick.
    for (int tick = 0; tick < 2100; ++tick)
        scheduler.tick();
    for (auto _ : state) {
        scheduler.tick();
        benchmark::ClobberMemory();
    }
    if (scheduler.taskList().count() != tasks || scheduler.tasksInIo() < 100)
        state.SkipWithError("the ticks left steady state");
    perTask(state, tasks);
}
BENCHMARK(BM_TickWithIo)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// Ticks a second apart: every row's time changes at every tick.
void BM_TickNextSecond(benchmark::State& state) {
    TaskScheduler scheduler(steppingClock());
    scheduler.writeHeader();
    addSteadyTasks(scheduler, state.range(0));
    runTicks(state, scheduler, 1000);
}
BENCHMARK(BM_TickNextSecond)->Arg(1000)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// A blocked task at the bottom outranks the running one, so that every tick selects again,
// as under random use, and names that task as the reason; then the rows.
void BM_TickReselecting(benchmark::State& state) {
    const std::int64_t tasks = state.range(0);
    TaskScheduler scheduler(steppingClock());
    scheduler.writeHeader();
    scheduler.addTask(cyrillicName(0), INT32_MAX, 999);
    for (std::int64_t i = 1; i < tasks - 1; ++i)
        scheduler.addTask(cyrillicName(static_cast<std::uint64_t>(i)), 100, 1 + i % 998);
    scheduler.addTask(cyrillicName(static_cast<std::uint64_t>(tasks)), 100, 1000);
    scheduler.editTask(static_cast<int>(tasks) - 1, {"", 1000, 100, true});
    runTicks(state, scheduler, 999);
}
BENCHMARK(BM_TickReselecting)->Arg(1000)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// A scheduler that has seen 1 000 000 random adds and removals: its tasks and names lie
// where the removed ones lay, scattered over the heap in no order of the list. The removed
// tasks are held outside the list, so that removing one at a random place does not move the
// rest of the list: each new task is added right after a random earlier one is let go, and
// takes its place in memory. Made once for each size and kept.
TaskScheduler& churnedScheduler(std::int64_t tasks) {
    static std::map<std::int64_t, std::unique_ptr<TaskScheduler>> made;
    std::unique_ptr<TaskScheduler>& scheduler = made[tasks];
    if (scheduler)
        return *scheduler;

    constexpr int churn = 1000000;
    std::vector<TaskRef> earlier;
    {
        TaskScheduler first(fixedTime);
        for (int i = 0; i < churn; ++i)
            first.addTask(cyrillicName(static_cast<std::uint64_t>(i)), 100, 1 + i % 999);
        for (int i = 0; i < churn; ++i)
            earlier.push_back(first.taskList().sharedTaskAt(i));
    }
    std::mt19937_64 random(20240611);
    std::shuffle(earlier.begin(), earlier.end(), random);

    scheduler = std::make_unique<TaskScheduler>(steppingClock());
    scheduler->writeHeader();
    for (std::int64_t i = 0; i < tasks; ++i) {
        earlier.pop_back();
        const auto name = cyrillicName(static_cast<std::uint64_t>(churn + i));
        if (i == 0)
            scheduler->addTask(name, INT32_MAX, 1000);
        else
            scheduler->addTask(name, 100, 1 + i % 999);
    }
    return *scheduler;
}

void BM_TickAfterChurn(benchmark::State& state) {
    runTicks(state, churnedScheduler(state.range(0)), 1000);
}
BENCHMARK(BM_TickAfterChurn)->Arg(1000)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

// A task with one action is selected and does it; the tick after it, the removal tick,
// writes the rows and removes the task, so that the rest of the list moves up by one; the
// next selection writes every row below it with its entry's new name. The task is at the top,
// where the most moves, or in the middle, where a task chosen at random stands on average.
// Timed is either the removal tick or the tick after it. Between the pairs of ticks the task
// at that place is given the highest priority, and a task is added at the bottom.
void removalTicks(benchmark::State& state, bool timesRemoval) {
    const std::int64_t tasks = state.range(0);
    const int position = state.range(1) == 0 ? 0 : static_cast<int>(tasks / 2);
    TaskScheduler scheduler(steppingClock());
    scheduler.writeHeader();
    for (std::int64_t i = 0; i < tasks; ++i)
        scheduler.addTask(cyrillicName(static_cast<std::uint64_t>(i)), 1, 5);
    std::uint64_t next = static_cast<std::uint64_t>(tasks);
    const auto timedTick = [&](bool timed) {
        const auto start = std::chrono::steady_clock::now();
        scheduler.tick();
        const auto end = std::chrono::steady_clock::now();
        if (timed)
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    };
    for (auto _ : state) {
        scheduler.editTask(position, {"", 6, 1, false});
        timedTick(!timesRemoval);
        timedTick(timesRemoval);
        scheduler.addTask(cyrillicName(next++), 1, 5);
    }
    if (scheduler.taskList().count() != tasks || scheduler.taskActive())
        state.SkipWithError("the ticks did not remove one task at every second tick");
    perTask(state, tasks);
}

void removalSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"tasks", "middle"})
        ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}})
        ->UseManualTime()
        ->Apply(tickSizes);
}

void BM_RemovalTick(benchmark::State& state) {
    removalTicks(state, true);
}
BENCHMARK(BM_RemovalTick)->Apply(removalSizes);

void BM_TickAfterRemoval(benchmark::State& state) {
    removalTicks(state, false);
}
BENCHMARK(BM_TickAfterRemoval)->Apply(removalSizes);

// Times one tick, as the iteration's time.
void timedTick(benchmark::State& state, TaskScheduler& scheduler) {
    const auto start = std::chrono::steady_clock::now();
    scheduler.tick();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

// The user interrupts the running task; timed is the tick after it, which does no action
// and writes every row. The task is then unblocked, and the next tick gives it its turn back.
void BM_TickAfterInterrupt(benchmark::State& state) {
    const std::int64_t tasks = state.range(0);
    TaskScheduler scheduler(steppingClock());
    scheduler.writeHeader();
    addSteadyTasks(scheduler, tasks);
    scheduler.tick();
    for (auto _ : state) {
        scheduler.blockCurrent();
        timedTick(state, scheduler);
        scheduler.editTask(0, {"", 1000, INT32_MAX, false});
        scheduler.tick();
    }
    if (scheduler.positionOfCurrentTask() != 0 || !scheduler.taskActive())
        state.SkipWithError("the first task did not get its turn back");
    perTask(state, tasks);
}

// A task of the highest priority is added at the bottom; timed is the tick after it, which
// preempts the running task, does the new task's one action and writes every row. The ticks
// after it remove the finished task and give the first its turn back.
void BM_TickAfterAdd(benchmark::State& state) {
    const std::int64_t tasks = state.range(0);
    TaskScheduler scheduler(steppingClock());
    scheduler.writeHeader();
    addSteadyTasks(scheduler, tasks);
    scheduler.tick();
    std::uint64_t next = static_cast<std::uint64_t>(tasks);
    for (auto _ : state) {
        scheduler.addTask(cyrillicName(next++), 1, 1001);
        timedTick(state, scheduler);
        scheduler.tick();
        scheduler.tick();
    }
    if (scheduler.taskList().count() != tasks || scheduler.shownPriority() != 1000)
        state.SkipWithError("the ticks left steady state");
    perTask(state, tasks);
}

void eventSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Apply(tickSizes);
}
BENCHMARK(BM_TickAfterInterrupt)->Apply(eventSizes);
BENCHMARK(BM_TickAfterAdd)->Apply(eventSizes);

// Counts the events by kind, as a statistics view would.
class CountingObserver final : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent& event) override { ++counts[event.detail.index()]; }

    std::uint64_t counts[std::variant_size_v<EventDetail>] = {};
};

// BM_TickNextSecond with the events consumed.
void BM_TickObserved(benchmark::State& state) {
    TaskScheduler scheduler(steppingClock());
    CountingObserver observer;
    scheduler.addObserver(observer);
    scheduler.writeHeader();
    addSteadyTasks(scheduler, state.range(0));
    runTicks(state, scheduler, 1000);
    benchmark::DoNotOptimize(observer.counts);
}
BENCHMARK(BM_TickObserved)->Arg(1000)->Arg(100000)->Arg(1000000)->Apply(tickSizes);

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
