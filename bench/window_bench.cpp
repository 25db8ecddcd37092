// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the window as the user sees it, on the offscreen platform: one tick with the
// repaint it causes, with short names and with a 1 MiB name in view, adding a task, the share
// of the requested ticks the running timer delivers, and how soon a click made while the
// simulation runs is handled.
//
// Tasks are entered through the window's own fields and its add button's click handler. A running
// task with actions for the whole run comes first; the others have lower priorities and wait.

#include "form_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runningTaskActions = 1000000;
constexpr int runningTaskPriority = 1000;
constexpr int waitingTaskActions = 100;

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    std::int64_t count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

constexpr qsizetype hugeNameBytes = 1 << 20;

class Window : public FormDriver {
public:
    // The first task has `firstActions` actions, the highest priority and the name
    // `firstName`; the others have `otherActions` each.
    explicit Window(int tasks, int firstActions = runningTaskActions,
                    int otherActions = waitingTaskActions,
                    const QString& firstName = QStringLiteral("Главная"))
        : FormDriver(&FormDriver::fixedTime, ModelChecks::Off) {
        fill(tasks, firstActions, otherActions, firstName);
        // Lets the views lay out the new entries and paint once before any measurement.
        QCoreApplication::processEvents();
        gridPaints = new PaintCounter(grid()->viewport());
        listPaints = new PaintCounter(list()->viewport());
    }

    StringGrid* grid() const { return child<StringGrid>("StringGrid1"); }
    int remaining() const { return field("numTasksCurrent")->value(); }
    int listed() const { return list()->model()->rowCount(); }

    // Replaces a field's text at once and leaves it, as a paste followed by a Tab would.
    static void enter(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &leave);
    }
    void enter(const char* name, const QString& text) const {
        QObject* target = form->findChild<QObject*>(QString::fromLatin1(name));
        if (auto* spin = qobject_cast<TSpinEdit*>(target))
            enter(spin->lineEdit(), text);
        else if (auto* line = qobject_cast<QLineEdit*>(target))
            enter(line, text);
        else
            qFatal("cannot enter text into %s", name);
    }

    // Starts the simulation with the given duration of an action in milliseconds.
    void start(int milliseconds) const {
        enter("numInterval", QString::number(milliseconds));
        click("btnname");
        if (!ticker()->isActive())
            qFatal("the timer did not start");
    }

    PaintCounter* gridPaints = nullptr;
    PaintCounter* listPaints = nullptr;

private:
    void fill(int tasks, int firstActions, int otherActions, const QString& firstName) const {
        auto* name = child<QLineEdit>("txtName");
        auto* priority = field("numPriority")->lineEdit();
        QPushButton* add = button("btnAddTask");
        enter("numOpCount", QString::number(firstActions));
        enter(priority, QString::number(runningTaskPriority));
        enter(name, firstName);
        add->click();
        enter("numOpCount", QString::number(otherActions));
        for (int i = 1; i < tasks; ++i) {
            enter(priority, QString::number(1 + i % 999));
            enter(name, QStringLiteral("Задача %1").arg(i));
            add->click();
        }
        if (listed() != tasks)
            qFatal("the window lists %d tasks instead of %d", listed(), tasks);
    }
};

// What the ticks of a run do: run the first task, which has actions left for every tick,
// or finish tasks of one action, so that every other tick removes a task and the next
// selects one.
enum TickKind { RunningTask = 0, FinishingTasks = 1 };

// The name of the first task, which runs: shown in the list, the grid and the label.
enum FirstName { ShortName = 0, HugeName = 1 };

Window windowFor(int tasks, TickKind kind, FirstName name = ShortName) {
    const QString first =
        name == HugeName ? FormDriver::hugeName(hugeNameBytes) : QStringLiteral("Главная");
    return kind == RunningTask ? Window(tasks, runningTaskActions, waitingTaskActions, first)
                               : Window(tasks, 1, 1, first);
}

// Times each tick, for the slowest one besides the mean.
class TickTimes {
public:
    void begin() { start_ = Clock::now(); }
    void end() {
        slowest_ = std::max(
            slowest_, std::chrono::duration<double, std::micro>(Clock::now() - start_).count());
    }
    double slowestUs() const { return slowest_; }

private:
    Clock::time_point start_;
    double slowest_ = 0;
};

void checkTicks(benchmark::State& state, const Window& window, TickKind kind, int tasks,
                int remainingBefore) {
    const auto ticks = static_cast<std::int64_t>(state.iterations());
    if (kind == RunningTask &&
        (window.listed() != tasks || window.remaining() != remainingBefore - ticks))
        state.SkipWithError("the ticks did not run the first task in steady state");
    if (kind == FinishingTasks && window.listed() > tasks - ticks / 2)
        state.SkipWithError("the ticks did not finish a task every other tick");
}

// A window whose timer runs too slowly to tick by itself, after one tick sent to it and the
// repaint that followed.
Window tickingWindow(int tasks, TickKind kind, FirstName name = ShortName) {
    Window window = windowFor(tasks, kind, name);
    window.start(1000000);
    window.tick();
    QCoreApplication::processEvents();
    return window;
}

// A tick as the timer delivers it, then the repaint of what it changed, done at once
// rather than when the event loop comes round to it: the grid's and the list's visible
// parts are repainted in full, and other widgets the tick marked for repaint go along.
// A tick that removes a task also lets the views lay out the shorter list first, as the
// event loop would.
void BM_TickWithRepaint(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const auto kind = static_cast<TickKind>(state.range(1));
    Window window = tickingWindow(tasks, kind);
    QWidget* gridView = window.grid()->viewport();
    QWidget* listView = window.list()->viewport();
    const std::int64_t gridBefore = window.gridPaints->count;
    const std::int64_t listBefore = window.listPaints->count;
    const int remainingBefore = window.remaining();
    TickTimes times;
    for (auto _ : state) {
        times.begin();
        window.tick();
        if (kind == FinishingTasks)
            QCoreApplication::processEvents();
        gridView->repaint();
        listView->repaint();
        times.end();
    }
    checkTicks(state, window, kind, tasks, remainingBefore);
    const auto ticks = static_cast<std::int64_t>(state.iterations());
    if (window.gridPaints->count - gridBefore < ticks ||
        window.listPaints->count - listBefore < ticks)
        state.SkipWithError("a view was not repainted at every tick");
    state.counters["tasks"] = tasks;
    state.counters["slowest_us"] = times.slowestUs();
}

// The same tick left to the event loop: its own repaint requests are served, nothing is
// forced. A grid that failed to ask for a repaint would show here as no paint at all.
void BM_TickWithEventLoop(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const auto kind = static_cast<TickKind>(state.range(1));
    Window window = tickingWindow(tasks, kind);
    const std::int64_t gridBefore = window.gridPaints->count;
    const int remainingBefore = window.remaining();
    TickTimes times;
    for (auto _ : state) {
        times.begin();
        window.tick();
        QCoreApplication::processEvents();
        times.end();
    }
    checkTicks(state, window, kind, tasks, remainingBefore);
    state.counters["tasks"] = tasks;
    state.counters["slowest_us"] = times.slowestUs();
    state.counters["grid_paints_per_tick"] =
        static_cast<double>(window.gridPaints->count - gridBefore) /
        static_cast<double>(state.iterations());
}

// The tick with its repaint, as BM_TickWithRepaint has it, while the running task's name in the
// list, the grid and the label is short or 1 MiB long: the views draw only what can be seen.
// A tick repaints the grid and the list; the label changes only when another task is selected.
void BM_TickWithNameInView(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const auto name = static_cast<FirstName>(state.range(1));
    Window window = tickingWindow(tasks, RunningTask, name);
    const QString shown = window.shownName();
    if ((name == HugeName) != (shown.size() > 1000))
        state.SkipWithError("the label does not show the running task");
    QWidget* gridView = window.grid()->viewport();
    QWidget* listView = window.list()->viewport();
    const int remainingBefore = window.remaining();
    TickTimes times;
    for (auto _ : state) {
        times.begin();
        window.tick();
        gridView->repaint();
        listView->repaint();
        times.end();
    }
    checkTicks(state, window, RunningTask, tasks, remainingBefore);
    state.counters["tasks"] = tasks;
    state.counters["name_bytes"] = static_cast<double>(window.form->scheduler().shownName().size());
    state.counters["slowest_us"] = times.slowestUs();
}

// A click on "Добавить задачу" with a short or a 1 MiB name in the field, and the repaint
// that follows, in a window that lists `tasks` tasks. Pasting the name is not timed. The click
// comes with the focus still in the name field, as after a paste, so that the field repaints
// as it loses the focus, or with the focus already on the button, which leaves the handler
// and the views that show the new task.
void BM_AddTask(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const auto name = static_cast<FirstName>(state.range(1));
    const bool fromField = state.range(2) != 0;
    Window window(tasks);
    const QString text =
        name == HugeName ? FormDriver::hugeName(hugeNameBytes) : QStringLiteral("Задача");
    auto* field = window.child<QLineEdit>("txtName");
    QPushButton* add = window.button("btnAddTask");
    TickTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        field->setText(text);
        if (fromField)
            field->setFocus(Qt::MouseFocusReason);
        else
            add->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        times.begin();
        QTest::mouseClick(add, Qt::LeftButton);
        QCoreApplication::processEvents();
        times.end();
    }
    if (window.listed() != tasks + static_cast<int>(state.iterations()) || !field->text().isEmpty())
        state.SkipWithError("a click did not add its task");
    state.counters["tasks"] = tasks;
    state.counters["name_bytes"] = static_cast<double>(text.toUtf8().size());
    state.counters["slowest_us"] = times.slowestUs();
}

// Makes clicks at random moments from another thread, as the window system delivers input
// whenever the user acts, also in the middle of a tick: the thread queues each click to the
// window's thread, where it is pressed and released once the event loop comes to it. Each
// click is queued once the one before was handled; the time from queueing to the handler
// is its latency, and the ticks that end in between tell whether it waited for more than
// the tick under way.
class Clicker {
public:
    Clicker(QWidget* target, QPoint at, const std::atomic<std::int64_t>& ticks)
        : target_(target), at_(at), ticks_(ticks) {}
    ~Clicker() { stop(); }

    // To be called by the target's handler, on the window's thread.
    void handled() {
        const Clock::time_point now = Clock::now();
        std::lock_guard lock(mutex_);
        if (!pending_)
            return;
        pending_ = false;
        latencies_.push_back(std::chrono::duration<double, std::milli>(now - posted_).count());
        ticksBetween_.push_back(ticks_.load() - ticksAtPost_);
        wake_.notify_all();
    }

    void start() {
        thread_ = std::thread([this] { run(); });
    }
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }
    const std::vector<double>& latencies() const { return latencies_; }
    const std::vector<std::int64_t>& ticksBetween() const { return ticksBetween_; }

private:
    void run() {
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> pauseUs(20000, 60000);
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, std::chrono::microseconds(pauseUs(random)),
                           [this] { return stopping_; });
            if (stopping_)
                break;
            ticksAtPost_ = ticks_.load();
            posted_ = Clock::now();
            pending_ = true;
            // The events are made on the window's thread: a mouse event updates its device.
            QMetaObject::invokeMethod(
                target_,
                [target = target_, at = at_] {
                    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
                },
                Qt::QueuedConnection);
            wake_.wait(lock, [this] { return stopping_ || !pending_; });
        }
    }

    QWidget* target_;
    QPoint at_;
    const std::atomic<std::int64_t>& ticks_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool pending_ = false;
    Clock::time_point posted_;
    std::int64_t ticksAtPost_ = 0;
    std::vector<double> latencies_;
    std::vector<std::int64_t> ticksBetween_;
};

enum ClickTarget { ListEntry = 0, PauseButton = 1 };

// The running timer for five seconds with the given number of tasks and duration of an
// action, while clicks arrive on a list entry or on the pause button.
void BM_SustainedTicks(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const int milliseconds = static_cast<int>(state.range(1));
    const auto target = static_cast<ClickTarget>(state.range(2));
    constexpr int runMs = 5000;

    for (auto _ : state) {
        state.PauseTiming();
        Window window(tasks);
        std::atomic<std::int64_t> ticks = 0;
        QObject::connect(window.ticker(), &ActionTimer::action, [&ticks] { ++ticks; });

        TaskListBox* list = window.list();
        QWidget* clicked = target == ListEntry
                               ? list->viewport()
                               : static_cast<QWidget*>(window.button("btnPauseTask"));
        const QPoint at = target == ListEntry
                              ? list->visualRect(list->model()->index(0, 0)).center()
                              : clicked->rect().center();
        Clicker clicker(clicked, at, ticks);
        // Connected after the window's own handlers, so it runs once they have.
        if (target == ListEntry)
            QObject::connect(list, &TaskListBox::entryClicked, [&clicker] { clicker.handled(); });
        else
            QObject::connect(window.button("btnPauseTask"), &QAbstractButton::clicked,
                             [&clicker] { clicker.handled(); });
        state.ResumeTiming();

        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        end.setTimerType(Qt::PreciseTimer);
        QElapsedTimer elapsed;
        QObject::connect(&end, &QTimer::timeout, &loop, [&] {
            window.click("btnStop");
            loop.quit();
        });
        window.start(milliseconds);
        elapsed.start();
        end.start(runMs);
        clicker.start();
        loop.exec();
        const double ranMs = static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
        clicker.stop();

        state.PauseTiming();
        const double requested = ranMs / milliseconds;
        std::vector<double> latencies = clicker.latencies();
        std::sort(latencies.begin(), latencies.end());
        state.counters["tasks"] = tasks;
        state.counters["duration_ms"] = milliseconds;
        state.counters["ticks"] = static_cast<double>(ticks.load());
        state.counters["requested"] = requested;
        state.counters["delivered_pct"] = 100.0 * static_cast<double>(ticks.load()) / requested;
        state.counters["clicks"] = static_cast<double>(latencies.size());
        if (!latencies.empty()) {
            state.counters["click_median_ms"] = latencies[latencies.size() / 2];
            state.counters["click_p99_ms"] = latencies[latencies.size() * 99 / 100];
            state.counters["click_max_ms"] = latencies.back();
            const std::vector<std::int64_t>& between = clicker.ticksBetween();
            state.counters["click_max_ticks_between"] =
                static_cast<double>(*std::max_element(between.begin(), between.end()));
            state.counters["clicks_within_period_pct"] =
                100.0 *
                static_cast<double>(std::count_if(latencies.begin(), latencies.end(),
                                                  [&](double ms) { return ms <= milliseconds; })) /
                static_cast<double>(latencies.size());
        }
        if (target == ListEntry && window.listed() != tasks)
            state.SkipWithError("tasks left the list during the run");
        state.ResumeTiming();
    }
}

// Registered in this order, so that the quick figures come first. A run of finishing
// ticks ends while half the tasks are left.
void registerBenchmarks() {
    for (const auto& [name, function] :
         {std::pair{"BM_TickWithRepaint", &BM_TickWithRepaint},
          std::pair{"BM_TickWithEventLoop", &BM_TickWithEventLoop}}) {
        for (const int tasks : {1000, 10000, 100000}) {
            benchmark::RegisterBenchmark(name, function)
                ->ArgNames({"tasks", "finishing"})
                ->Args({tasks, RunningTask})
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime()
                ->MinTime(1.0);
        }
        for (const int tasks : {1000, 10000, 100000}) {
            benchmark::RegisterBenchmark(name, function)
                ->ArgNames({"tasks", "finishing"})
                ->Args({tasks, FinishingTasks})
                ->Iterations(std::min(tasks, 4000))
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
    for (const int tasks : {1, 1000}) {
        benchmark::RegisterBenchmark("BM_TickWithNameInView", &BM_TickWithNameInView)
            ->ArgNames({"tasks", "huge"})
            ->Args({tasks, ShortName})
            ->Args({tasks, HugeName})
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(1.0);
        benchmark::RegisterBenchmark("BM_AddTask", &BM_AddTask)
            ->ArgNames({"tasks", "huge", "from_field"})
            ->ArgsProduct({{tasks}, {ShortName, HugeName}, {0, 1}})
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_SustainedTicks", &BM_SustainedTicks)
        ->ArgNames({"tasks", "ms", "click"})
        ->Args({10000, 1, ListEntry})
        ->Args({10000, 1, PauseButton})
        ->Args({100000, 10, ListEntry})
        ->Args({100000, 10, PauseButton})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
