// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation timer's switch, interval and schedule, and what happens when no timer can be
// had. Timings are loose: a loaded machine delays actions, so the checks allow for that and
// still fail on a timer that drifts, restarts behind its handler's back or fires early.

#include "ui/main_window/action_timer.h"
#include "ui/main_window/failure_report.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

class ActionTimerTest : public QObject {
    Q_OBJECT

private slots:
    void intervalsThatGiveNoEvents_data();
    void intervalsThatGiveNoEvents();
    void failingToGetATimerIsReported();
    void actionsKeepToTheirDueTimes();
    void firedActionsLeaveTheScheduleAlone();
    void changesMadeByAnActionHandlerHold_data();
    void changesMadeByAnActionHandlerHold();
};

void ActionTimerTest::intervalsThatGiveNoEvents_data() {
    QTest::addColumn<qint64>("interval");
    QTest::newRow("zero") << qint64{0};
    QTest::newRow("negative") << qint64{-5};
    QTest::newRow("beyond a timer's reach") << qint64{5'000'000'000};
}

void ActionTimerTest::intervalsThatGiveNoEvents() {
    QFETCH(qint64, interval);
    ActionTimer timer;
    QSignalSpy actions(&timer, &ActionTimer::action);
    timer.setEnabled(true);
    timer.setInterval(interval);
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.interval(), interval);
    timer.fireNow();
    QTest::qWait(100);
    QCOMPARE(actions.count(), 0);

    timer.setInterval(5);
    QVERIFY(timer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(actions.count() > 0, 2000);
}

void ActionTimerTest::failingToGetATimerIsReported() {
    // A thread without an event loop has no timers to give, as a system that has run out.
    QStringList reports;
    bool active = true;
    setFailureReporter([&reports](const QString& message) { reports << message; });
    std::thread withoutTimers([&active] {
        ActionTimer timer;
        runGuarded([&timer] { timer.setEnabled(true); });
        active = timer.isActive();
    });
    withoutTimers.join();
    setFailureReporter({});
    QCOMPARE(reports, QStringList{QStringLiteral("Not enough timers available.")});
    QVERIFY(!active);
}

namespace {

struct Arrival {
    qint64 atNs;     // after the start
    qint64 interval; // as read by the handler
};

// Runs a timer of `periodMs` whose handler is busy for `busyMs` of each period, until
// `count` actions have come or ten seconds have passed.
std::vector<Arrival> runBusyTimer(qint64 periodMs, int busyMs, int count) {
    ActionTimer timer;
    timer.setInterval(periodMs);
    QElapsedTimer clock;
    std::vector<Arrival> arrivals;
    QObject::connect(&timer, &ActionTimer::action, &timer, [&] {
        arrivals.push_back({clock.nsecsElapsed(), timer.interval()});
        std::this_thread::sleep_for(std::chrono::milliseconds(busyMs));
        if (static_cast<int>(arrivals.size()) == count)
            timer.setEnabled(false);
    });
    clock.start();
    timer.setEnabled(true);
    QElapsedTimer waited;
    waited.start();
    while (timer.isActive() && waited.elapsed() < 10'000)
        QTest::qWait(10);
    return arrivals;
}

} // namespace

void ActionTimerTest::actionsKeepToTheirDueTimes() {
    // A timer that waited a full period after each handler would bring the eighth action at
    // least 8 x 12 = 96 ms late; one aimed at the due times catches up after each handler.
    // A loaded machine can delay any one run, so the best of three counts.
    constexpr qint64 period = 25;
    constexpr qint64 nsPerMs = 1'000'000;
    constexpr int count = 8;
    qint64 bestLatenessMs = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3 && bestLatenessMs >= 50; ++attempt) {
        const std::vector<Arrival> arrivals = runBusyTimer(period, 12, count);
        QCOMPARE(arrivals.size(), std::size_t{count});
        for (int k = 0; k < count; ++k) {
            // The interval reads the period, not the wait that is under way.
            QCOMPARE(arrivals[k].interval, period);
            // A wait is rounded to whole milliseconds, so an action may come up to one early.
            const qint64 due = (k + 1) * period * nsPerMs;
            QVERIFY2(arrivals[k].atNs > due - 3 * nsPerMs / 2,
                     qPrintable(QStringLiteral("action %1 came %2 us early")
                                    .arg(k + 1)
                                    .arg((due - arrivals[k].atNs) / 1000)));
        }
        bestLatenessMs =
            std::min(bestLatenessMs, (arrivals.back().atNs - count * period * nsPerMs) / nsPerMs);
    }
    QVERIFY2(bestLatenessMs < 50,
             qPrintable(QStringLiteral("the last action came %1 ms late").arg(bestLatenessMs)));
}

void ActionTimerTest::firedActionsLeaveTheScheduleAlone() {
    ActionTimer timer;
    QSignalSpy actions(&timer, &ActionTimer::action);
    timer.setInterval(400);
    timer.setEnabled(true);
    QTest::qWait(200);
    // An action fired in the middle of a period, as a test driver fires one.
    timer.fireNow();
    QCOMPARE(actions.count(), 1);
    // The scheduled action comes 400 ms after the start, not a period after the fired one.
    QTRY_COMPARE_WITH_TIMEOUT(actions.count(), 2, 300);
}

void ActionTimerTest::changesMadeByAnActionHandlerHold_data() {
    QTest::addColumn<qint64>("newInterval");
    QTest::addColumn<bool>("disable");
    QTest::newRow("switched off") << qint64{20} << true;
    QTest::newRow("a longer interval") << qint64{400} << false;
}

void ActionTimerTest::changesMadeByAnActionHandlerHold() {
    QFETCH(qint64, newInterval);
    QFETCH(bool, disable);
    ActionTimer timer;
    timer.setInterval(20);
    QSignalSpy actions(&timer, &ActionTimer::action);
    QObject::connect(&timer, &ActionTimer::action, &timer,
                     [&timer, &actions, newInterval, disable] {
                         if (actions.count() > 1)
                             return;
                         timer.setInterval(newInterval);
                         if (disable)
                             timer.setEnabled(false);
                     });
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(actions.count(), 1, 2000);
    // Neither the old 20 ms period nor a restart goes on behind the handler's back.
    QTest::qWait(250);
    QCOMPARE(actions.count(), 1);
    QCOMPARE(timer.isActive(), !disable);
    if (!disable)
        QTRY_COMPARE_WITH_TIMEOUT(actions.count(), 2, 2000);
}

QTEST_MAIN(ActionTimerTest)
#include "action_timer_test.moc"
