// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the record of a run (history, statistics, journal) on top of the scheduler, at
// 10 000 tasks under random use: the time of a tick without and with the record after 1 000
// ticks, the record's own share of a tick after 1 000 and after 1 000 000 ticks, and the
// bytes the record holds per tick of history.
//
// Typical use: a user action (mostly a few tasks added, or one removed, edited or
// interrupted) every 1 to 39 ticks. Heavy use: every 1 to 5 ticks, as in the soak run.
//
// The scheduler itself takes most of a tick at 10 000 tasks (it rewrites every row), so a run
// of a million ticks takes a quarter of an hour.

#include "core/model/task_scheduler.h"
#include "core/record/run_history.h"
#include "core/record/run_journal.h"
#include "core/record/run_statistics.h"
#include "random_use.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Passes every event on and adds up the time the observer behind it takes, two reads of the
// clock included, so a little more than it costs.
class TimedObserver : public SchedulerObserver {
public:
    explicit TimedObserver(SchedulerObserver& observer) : observer_(observer) {}

    void schedulerEvent(const SchedulerEvent& event) override {
        const auto start = std::chrono::steady_clock::now();
        observer_.schedulerEvent(event);
        spent_ += std::chrono::steady_clock::now() - start;
    }
    double spentNs() const { return std::chrono::duration<double, std::nano>(spent_).count(); }
    void reset() { spent_ = {}; }

private:
    SchedulerObserver& observer_;
    std::chrono::steady_clock::duration spent_{};
};

// Does nothing: what the timing of an observer costs with the caches a tick leaves.
class NoObserver : public SchedulerObserver {
public:
    void schedulerEvent(const SchedulerEvent&) override {}
};

// The record as the window keeps it, each part timed on its own.
struct TimedRecord {
    RunHistory history;
    RunStatistics statistics;
    RunJournal journal{countedClock(1000)};
    NoObserver nothing;
    TimedObserver timedNothing{nothing};
    TimedObserver timedHistory{history};
    TimedObserver timedStatistics{statistics};
    TimedObserver timedJournal{journal};

    void attachTo(TaskScheduler& scheduler) {
        scheduler.addObserver(timedNothing);
        scheduler.addObserver(timedHistory);
        scheduler.addObserver(timedStatistics);
        scheduler.addObserver(timedJournal);
    }
    void resetTimes() {
        timedNothing.reset();
        timedHistory.reset();
        timedStatistics.reset();
        timedJournal.reset();
    }
    std::size_t bytes() const { return history.memoryBytes() + journal.memoryBytes(); }
    std::size_t runs() const {
        std::size_t count = 0;
        for (int row = 0; row < history.rowCount(); ++row)
            count += history.runCount(row);
        return count;
    }
};

class RandomRun {
public:
    RandomRun(bool withRecord, int listedTasks, int mostTicksBetweenActions)
        : scheduler_([] {
              return LocalTime{12, 34, 56};
          }),
          user_(7), listed_(listedTasks), mostTicksBetween_(mostTicksBetweenActions) {
        scheduler_.writeHeader();
        if (withRecord) {
            record_ = std::make_unique<TimedRecord>();
            record_->attachTo(scheduler_);
        }
        for (int i = 0; i < listed_; ++i)
            scheduler_.addTask(user_.name(), user_.actions(), user_.priority());
    }

    void tick() {
        if (--untilAction_ == 0) {
            act(scheduler_, user_, listed_, counts_);
            untilAction_ = 1 + user_.below(mostTicksBetween_);
        }
        scheduler_.tick();
    }

    TimedRecord* record() { return record_.get(); }

private:
    TaskScheduler scheduler_;
    std::unique_ptr<TimedRecord> record_;
    RandomUser user_;
    Counts counts_;
    int listed_;
    int mostTicksBetween_;
    int untilAction_ = 1;
};

// What the record holds, to subtract what it held before the ticks counted.
struct RecordSize {
    std::size_t bytes = 0;
    std::size_t runs = 0;
    std::size_t heap = 0;
};

RecordSize sizeOf(RandomRun& run) {
    const TimedRecord* record = run.record();
    return {record ? record->bytes() : 0, record ? record->runs() : 0, heapInUse()};
}

// Per tick of history: the record's own count of its bytes, and the heap's growth (which
// takes in the scheduler's own changes too: compare with the run without the record).
void reportMemory(benchmark::State& state, RandomRun& run, const RecordSize& before,
                  std::int64_t ticks) {
    const RecordSize after = sizeOf(run);
    const auto perTick = [ticks](std::size_t from, std::size_t to) {
        return (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(ticks);
    };
    state.counters["heap_B_per_tick"] = perTick(before.heap, after.heap);
    if (const TimedRecord* record = run.record()) {
        state.counters["record_B_per_tick"] = perTick(before.bytes, after.bytes);
        state.counters["runs_per_tick"] = perTick(before.runs, after.runs);
        state.counters["rows"] = record->history.rowCount();
        state.counters["history_MiB"] =
            static_cast<double>(record->history.memoryBytes()) / 1048576;
        state.counters["journal_MiB"] =
            static_cast<double>(record->journal.memoryBytes()) / 1048576;
    }
}

// Args: with the record (0 or 1), the ticks run before the timing.
void BM_TickAt10000Tasks(benchmark::State& state) {
    const bool withRecord = state.range(0) != 0;
    const std::int64_t before = state.range(1);
    RandomRun run(withRecord, 10000, 39);
    const RecordSize atStart = sizeOf(run);
    for (std::int64_t i = 0; i < before; ++i)
        run.tick();
    reportMemory(state, run, atStart, before);

    if (TimedRecord* record = run.record())
        record->resetTimes();
    for (auto _ : state) {
        run.tick();
        benchmark::ClobberMemory();
    }
    if (const TimedRecord* record = run.record()) {
        const auto perTick = [&](const TimedObserver& part) {
            return part.spentNs() / static_cast<double>(state.iterations());
        };
        state.counters["nothing_ns"] = perTick(record->timedNothing);
        state.counters["history_ns"] = perTick(record->timedHistory);
        state.counters["statistics_ns"] = perTick(record->timedStatistics);
        state.counters["journal_ns"] = perTick(record->timedJournal);
    }
}

double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_TickAt10000Tasks)
    ->ArgNames({"record", "ticks_before"})
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", fastest);

// The record's bytes per tick when the user acts every few ticks; a thousand tasks, so that
// the scheduler takes a tenth of the time.
void BM_MemoryUnderHeavyUse(benchmark::State& state) {
    const std::int64_t ticks = state.range(0);
    for (auto _ : state) {
        RandomRun run(true, 1000, 5);
        const RecordSize atStart = sizeOf(run);
        for (std::int64_t i = 0; i < ticks; ++i)
            run.tick();
        reportMemory(state, run, atStart, ticks);
    }
}
BENCHMARK(BM_MemoryUnderHeavyUse)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
