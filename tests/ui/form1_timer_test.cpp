// The simulation driven by the real timer. Timings are loose: these check that ticks
// come, stop and restart, not how exactly they keep time.

#include "form_driver.h"

#include <QSignalSpy>

class Form1TimerTest : public QObject {
    Q_OBJECT

private slots:
    void shortDurationCountsDown();
    void emptyDurationStopsTheTicksAndTypingOneResumesThem();
    void newDurationStartsAFullPeriod();
    void startingARunningTimerKeepsItsPeriod();
    void stoppingFreezesTheSimulation();
};

namespace {

int remaining(const FormDriver& ui) {
    return ui.field("numTasksCurrent")->value();
}

// Adds task A with `actions` actions and starts the simulation at `milliseconds` per action.
void startTask(FormDriver& ui, int actions, const char* milliseconds) {
    ui.addTask("A", actions, 5);
    ui.type("numInterval", milliseconds);
    ui.click("btnname");
}

} // namespace

void Form1TimerTest::shortDurationCountsDown() {
    FormDriver ui;
    startTask(ui, 100000, "20");
    QTRY_VERIFY_WITH_TIMEOUT(remaining(ui) > 0 && remaining(ui) < 99995, 5000);
}

void Form1TimerTest::emptyDurationStopsTheTicksAndTypingOneResumesThem() {
    FormDriver ui;
    startTask(ui, 100000, "20");
    QTRY_VERIFY_WITH_TIMEOUT(remaining(ui) > 0 && remaining(ui) < 99999, 5000);

    ui.type("numInterval", "");
    const int stopped = remaining(ui);
    QSignalSpy ticks(ui.ticker(), &ActionTimer::action);
    QTest::qWait(300);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(remaining(ui), stopped);

    ui.type("numInterval", "20");
    QTRY_VERIFY_WITH_TIMEOUT(remaining(ui) < stopped, 5000);
}

void Form1TimerTest::newDurationStartsAFullPeriod() {
    FormDriver ui;
    startTask(ui, 100, "400");
    QSignalSpy ticks(ui.ticker(), &ActionTimer::action);
    QTest::qWait(200);
    ui.type("numInterval", "700");
    // Without the restart a tick would come 200 ms after the change.
    QTest::qWait(450);
    QCOMPARE(ticks.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 1, 2000);
}

void Form1TimerTest::startingARunningTimerKeepsItsPeriod() {
    FormDriver ui;
    startTask(ui, 100, "600");
    QSignalSpy ticks(ui.ticker(), &ActionTimer::action);
    QTest::qWait(300);
    ui.click("btnname");
    // A restarted period would put the first tick 600 ms after the second click.
    QTRY_COMPARE_WITH_TIMEOUT(ticks.count(), 1, 500);
}

void Form1TimerTest::stoppingFreezesTheSimulation() {
    FormDriver ui;
    startTask(ui, 100000, "10");
    QTRY_VERIFY_WITH_TIMEOUT(remaining(ui) > 0 && remaining(ui) < 99999, 5000);
    ui.click("btnStop");
    const int frozen = remaining(ui);
    QTest::qWait(200);
    QCOMPARE(remaining(ui), frozen);
    QVERIFY(!ui.ticker()->isActive());
}

QTEST_MAIN(Form1TimerTest)
#include "form1_timer_test.moc"
