// What the journal window costs a tick, on the offscreen platform: a tick through F10's
// entry and the event loop that serves the repaints it asked for, with the journal closed,
// open and following on its reasons, or open on its statistics, after 1 000 or 1 000 000
// ticks of history. Also the record's memory per tick of history.
//
// The long history is made with the journal closed, which then catches up when it opens:
// what a tick costs depends on what is kept, not on when the window saw it.

#include "form_driver.h"
#include "journal_window.h"
#include "run_record.h"
#include "timeline_widget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

enum JournalShown { Closed = 0, Reasons = 1, Statistics = 2 };

class Window : public FormDriver {
public:
    // The first task runs for every tick of the benchmark; the others wait below it.
    explicit Window(int tasks) {
        auto* name = edit("txtName");
        auto* priority = field("numPriority")->lineEdit();
        QPushButton* add = button("btnAddTask");
        // Two tasks of the highest priority with the most actions a field takes, so that
        // one runs after the other for two million ticks.
        enter(field("numOpCount")->lineEdit(), QStringLiteral("1000000"));
        enter(priority, QStringLiteral("1000"));
        for (const QString& first : {QStringLiteral("Главная"), QStringLiteral("Вторая")}) {
            enter(name, first);
            add->click();
        }
        enter(field("numOpCount")->lineEdit(), QStringLiteral("100"));
        for (int i = 2; i < tasks; ++i) {
            enter(priority, QString::number(1 + i % 999));
            enter(name, QStringLiteral("Задача %1").arg(i));
            add->click();
        }
        QCoreApplication::processEvents();
    }

    static void enter(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &leave);
    }

    void steps(std::int64_t count) const {
        for (std::int64_t i = 0; i < count; ++i) {
            form->step();
            // The event loop comes round now and then, as it does between timer ticks.
            if (i % 4096 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }

    void show(JournalShown shown) const {
        if (shown == Closed)
            return;
        form->showJournal();
        JournalWindow* journal = form->journalWindow();
        journal->resize(1000, 650);
        journal->findChild<QTabWidget*>(QStringLiteral("journalTabs"))
            ->setCurrentIndex(shown == Statistics ? 1 : 0);
        if (!QTest::qWaitForWindowExposed(journal))
            qFatal("the journal did not show");
        QCoreApplication::processEvents();
    }
};

void BM_JournalTick(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const auto shown = static_cast<JournalShown>(state.range(1));
    const std::int64_t history = state.range(2);
    Window window(tasks);
    window.steps(history);
    window.show(shown);
    const std::uint64_t before = window.form->scheduler().tickCount();
    double slowest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window.form->step();
        QCoreApplication::processEvents();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    const auto ticks = static_cast<std::uint64_t>(state.iterations());
    if (window.form->scheduler().tickCount() != before + ticks)
        state.SkipWithError("a step did not tick");
    if (shown != Closed) {
        TimelineWidget* timeline = window.form->journalWindow()->timeline();
        if (!timeline->following() ||
            timeline->visibleTicks().last != window.form->scheduler().tickCount())
            state.SkipWithError("the timeline did not follow the newest tick");
    }
    const RunRecord& record = window.form->runRecord();
    const double kept = static_cast<double>(record.history().keptTicks());
    state.counters["tasks"] = tasks;
    state.counters["history_ticks"] = kept;
    state.counters["slowest_us"] = slowest;
    state.counters["history_B_per_tick"] =
        static_cast<double>(record.history().memoryBytes()) / kept;
    state.counters["journal_B_per_tick"] =
        static_cast<double>(record.journal().memoryBytes()) / kept;
}

void registerBenchmarks() {
    for (const std::int64_t history : {1000, 1000000}) {
        for (const int shown : {Closed, Reasons, Statistics}) {
            benchmark::RegisterBenchmark("BM_JournalTick", &BM_JournalTick)
                ->ArgNames({"tasks", "journal", "history"})
                ->Args({10000, shown, history})
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime()
                ->MinTime(1.0);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The journal remembers its place; not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
