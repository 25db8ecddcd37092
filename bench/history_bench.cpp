// The cost of the record of a run (history, statistics, journal) on top of the scheduler:
// the time a tick takes at 10 000 tasks under random use, with nothing, the history alone or
// the whole record attached, after 1 000 and after 1 000 000 ticks, with the record's own
// share of it; and the bytes the record holds per tick of history.
//
// Typical use: a user action (mostly a few tasks added, or one removed, edited or
// interrupted) every 1 to 39 ticks. Heavy use: every 1 to 5 ticks, as in the soak run.

#include "random_use.h"
#include "run_history.h"
#include "run_record.h"
#include "task_scheduler.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr int listedTasks = 10000;

enum Observer : int { None, HistoryOnly, WholeRecord };

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Passes every event on and adds up the time the observer behind it takes: the record's own
// share of a tick, two reads of the clock included, so a little more than it costs.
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

class RandomRun {
public:
    RandomRun(Observer observer, int mostTicksBetweenActions)
        : scheduler_([] {
              return LocalTime{12, 34, 56};
          }),
          user_(7), mostTicksBetween_(mostTicksBetweenActions) {
        scheduler_.writeHeader();
        if (observer == HistoryOnly) {
            history_ = std::make_unique<RunHistory>();
            timed_ = std::make_unique<TimedObserver>(*history_);
        } else if (observer == WholeRecord) {
            record_ = std::make_unique<RunRecord>(countedClock(1000));
            timed_ = std::make_unique<TimedObserver>(*record_);
        }
        if (timed_)
            scheduler_.addObserver(*timed_);
        for (int i = 0; i < listedTasks; ++i)
            scheduler_.addTask(user_.name(), user_.actions(), user_.priority());
    }

    void tick() {
        if (--untilAction_ == 0) {
            act(scheduler_, user_, listedTasks, counts_);
            untilAction_ = 1 + user_.below(mostTicksBetween_);
        }
        scheduler_.tick();
    }

    std::size_t recordBytes() const {
        if (history_)
            return history_->memoryBytes();
        if (record_)
            return record_->history().memoryBytes() + record_->journal().memoryBytes();
        return 0;
    }
    const RunRecord* record() const { return record_.get(); }
    const RunHistory* history() const { return record_ ? &record_->history() : history_.get(); }
    // The time the record took since the last reset, 0 without one.
    double recordNs() const { return timed_ ? timed_->spentNs() : 0; }
    void resetRecordTime() {
        if (timed_)
            timed_->reset();
    }

private:
    TaskScheduler scheduler_;
    std::unique_ptr<RunHistory> history_;
    std::unique_ptr<RunRecord> record_;
    std::unique_ptr<TimedObserver> timed_;
    RandomUser user_;
    Counts counts_;
    int mostTicksBetween_;
    int untilAction_ = 1;
};

// What the record holds, to subtract what it held before the ticks counted.
struct RecordSize {
    std::size_t bytes = 0;
    std::size_t runs = 0;
    std::size_t heap = 0;
};

RecordSize sizeOf(const RandomRun& run) {
    RecordSize size{run.recordBytes(), 0, heapInUse()};
    if (const RunHistory* history = run.history())
        for (int row = 0; row < history->rowCount(); ++row)
            size.runs += history->runCount(row);
    return size;
}

// Memory figures per tick of history, from the record's own count and from the heap (which
// takes in the scheduler's own changes too: compare with Observer None).
void reportMemory(benchmark::State& state, const RandomRun& run, const RecordSize& before,
                  std::int64_t ticks) {
    const RecordSize after = sizeOf(run);
    const auto perTick = [ticks](std::size_t from, std::size_t to) {
        return (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(ticks);
    };
    state.counters["heap_B_per_tick"] = perTick(before.heap, after.heap);
    if (const RunHistory* history = run.history()) {
        state.counters["record_B_per_tick"] = perTick(before.bytes, after.bytes);
        state.counters["runs_per_tick"] = perTick(before.runs, after.runs);
        state.counters["rows"] = history->rowCount();
        state.counters["history_MiB"] = static_cast<double>(history->memoryBytes()) / 1048576;
    }
    if (const RunRecord* record = run.record())
        state.counters["journal_MiB"] =
            static_cast<double>(record->journal().memoryBytes()) / 1048576;
}

// Args: the observer, the ticks run before the timing.
void BM_TickUnderRandomUse(benchmark::State& state) {
    const auto observer = static_cast<Observer>(state.range(0));
    const std::int64_t before = state.range(1);
    RandomRun run(observer, 39);
    const RecordSize atStart = sizeOf(run);
    for (std::int64_t i = 0; i < before; ++i)
        run.tick();
    reportMemory(state, run, atStart, before);

    run.resetRecordTime();
    for (auto _ : state) {
        run.tick();
        benchmark::ClobberMemory();
    }
    state.counters["record_ns_per_tick"] = run.recordNs() / static_cast<double>(state.iterations());
}

double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_TickUnderRandomUse)
    ->ArgNames({"observer", "ticks_before"})
    ->ArgsProduct({{None, HistoryOnly, WholeRecord}, {1000, 1000000}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", fastest);

// The record's bytes per tick when the user acts every few ticks.
void BM_MemoryUnderHeavyUse(benchmark::State& state) {
    const std::int64_t ticks = state.range(0);
    for (auto _ : state) {
        RandomRun run(WholeRecord, 5);
        const RecordSize atStart = sizeOf(run);
        for (std::int64_t i = 0; i < ticks; ++i)
            run.tick();
        reportMemory(state, run, atStart, ticks);
    }
}
BENCHMARK(BM_MemoryUnderHeavyUse)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
