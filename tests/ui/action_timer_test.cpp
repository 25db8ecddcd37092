// The simulation timer's switch and interval, and what happens when no timer can be had.

#include "action_timer.h"
#include "failure_report.h"

#include <QSignalSpy>
#include <QtTest>
#include <thread>

class ActionTimerTest : public QObject {
    Q_OBJECT

private slots:
    void intervalsThatGiveNoEvents_data();
    void intervalsThatGiveNoEvents();
    void failingToGetATimerIsReported();
    void sentTicksLeaveTheScheduleAlone();
    void changesMadeByATickHandlerHold_data();
    void changesMadeByATickHandlerHold();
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
    QSignalSpy ticks(&timer, &QTimer::timeout);
    timer.setEnabled(true);
    timer.setActionInterval(interval);
    QVERIFY(timer.isEnabled());
    QTest::qWait(100);
    QCOMPARE(ticks.count(), 0);

    timer.setActionInterval(5);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() > 0, 2000);
}

void ActionTimerTest::failingToGetATimerIsReported() {
    // A thread without an event loop has no timers to give, as a system that has run out.
    QStringList reports;
    setFailureReporter([&reports](const QString& message) { reports << message; });
    std::thread withoutTimers([] {
        ActionTimer timer;
        runGuarded([&timer] { timer.setEnabled(true); });
    });
    withoutTimers.join();
    setFailureReporter({});
    QCOMPARE(reports, QStringList{QStringLiteral("Not enough timers available.")});
}

void ActionTimerTest::sentTicksLeaveTheScheduleAlone() {
    ActionTimer timer;
    QSignalSpy ticks(&timer, &QTimer::timeout);
    timer.setActionInterval(400);
    timer.setEnabled(true);
    QTest::qWait(200);
    // A timer event sent in the middle of a period, as a test driver sends one.
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
    QCOMPARE(ticks.count(), 1);
    // The scheduled tick comes 400 ms after the start, not a period after the sent one.
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 2, 300);
}

void ActionTimerTest::changesMadeByATickHandlerHold_data() {
    QTest::addColumn<qint64>("newInterval");
    QTest::addColumn<bool>("disable");
    QTest::newRow("switched off") << qint64{20} << true;
    QTest::newRow("a longer interval") << qint64{400} << false;
}

void ActionTimerTest::changesMadeByATickHandlerHold() {
    QFETCH(qint64, newInterval);
    QFETCH(bool, disable);
    ActionTimer timer;
    timer.setActionInterval(20);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&timer, &ticks, newInterval, disable] {
        if (ticks.count() > 1)
            return;
        timer.setActionInterval(newInterval);
        if (disable)
            timer.setEnabled(false);
    });
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 1, 2000);
    // Neither the old 20 ms period nor a restart goes on behind the handler's back.
    QTest::qWait(250);
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(timer.isActive(), !disable);
    if (!disable)
        QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 2, 2000);
}

QTEST_MAIN(ActionTimerTest)
#include "action_timer_test.moc"
