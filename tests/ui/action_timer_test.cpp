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

QTEST_MAIN(ActionTimerTest)
#include "action_timer_test.moc"
