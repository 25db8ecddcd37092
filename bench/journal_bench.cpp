// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal window costs a tick, on the offscreen platform: a tick through F10's
// entry and the event loop that serves the repaints it asked for, with the journal closed,
// open and following on its reasons, or open on its statistics, after 1 000 or 1 000 000
// ticks of history; and the record's memory.
//
// The long history is made with the journal closed, which then catches up when it opens:
// what a tick costs depends on what is kept, not on when the window saw it.
//
// SCHEDULER_LANGUAGE=en times the windows in English, whose words are looked up in the
// translations.

#include "core/record/run_record.h"
#include "form_driver.h"
#include "ui/common/program_language.h"
#include "ui/journal/journal_window.h"
#include "ui/journal/timeline_widget.h"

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

enum JournalShown { Reasons, Statistics };

class Window : public FormDriver {
public:
    // The first task runs for every tick of the benchmark; the others wait below it.
    explicit Window(int tasks) : FormDriver(&FormDriver::fixedTime, ModelChecks::Off) {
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

struct TickTimes {
    double meanUs = 0;
    double slowestUs = 0;
};

// Ticks one by one, each followed by the event loop.
TickTimes timeTicks(const Window& window, int ticks) {
    TickTimes times;
    double total = 0;
    for (int i = 0; i < ticks; ++i) {
        const Clock::time_point start = Clock::now();
        window.form->step();
        QCoreApplication::processEvents();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        total += us;
        times.slowestUs = std::max(times.slowestUs, us);
    }
    times.meanUs = total / ticks;
    return times;
}

// One window: the history is made once, then the same ticks are timed with the journal
// closed, following on its reasons, and on its statistics.
void BM_JournalTick(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    const std::int64_t history = state.range(1);
    constexpr int timed = 3000;
    for (auto _ : state) {
        Window window(tasks);
        window.steps(history);
        const TickTimes closed = timeTicks(window, timed);
        window.show(Reasons);
        const TickTimes reasons = timeTicks(window, timed);
        window.show(Statistics);
        const TickTimes statistics = timeTicks(window, timed);

        if (window.form->scheduler().tickCount() != static_cast<std::uint64_t>(history + 3 * timed))
            state.SkipWithError("a step did not tick");
        TimelineWidget* timeline = window.form->journalWindow()->timeline();
        if (!timeline->following() ||
            timeline->visibleTicks().last != window.form->scheduler().tickCount())
            state.SkipWithError("the timeline did not follow the newest tick");
        const RunRecord& record = window.form->runRecord();
        state.counters["tasks"] = tasks;
        state.counters["history_ticks"] = static_cast<double>(record.history().keptTicks());
        state.counters["closed_us"] = closed.meanUs;
        state.counters["reasons_us"] = reasons.meanUs;
        state.counters["statistics_us"] = statistics.meanUs;
        state.counters["reasons_more_us"] = reasons.meanUs - closed.meanUs;
        state.counters["statistics_more_us"] = statistics.meanUs - closed.meanUs;
        state.counters["closed_slowest_us"] = closed.slowestUs;
        state.counters["reasons_slowest_us"] = reasons.slowestUs;
        state.counters["statistics_slowest_us"] = statistics.slowestUs;
        state.counters["history_MB"] = static_cast<double>(record.history().memoryBytes()) / 1e6;
        state.counters["journal_MB"] = static_cast<double>(record.journal().memoryBytes()) / 1e6;
    }
}

void registerBenchmarks() {
    for (const std::int64_t history : {1000, 1000000}) {
        benchmark::RegisterBenchmark("BM_JournalTick", &BM_JournalTick)
            ->ArgNames({"tasks", "history"})
            ->Args({10000, history})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (qEnvironmentVariable("SCHEDULER_LANGUAGE") == QLatin1String("en"))
        useWindowLanguage(application, Language::English);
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
