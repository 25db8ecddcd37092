// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation driven by the real timer. Timings are loose: these check that ticks
// come, stop and restart, not how exactly they keep time.

#include "form_driver.h"
#include "ui/main_window/failure_report.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <stdexcept>

class Form1TimerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void shortDurationCountsDown();
    void emptyDurationStopsTheTicksAndTypingOneResumesThem();
    void newDurationStartsAFullPeriod();
    void startingARunningTimerKeepsItsPeriod();
    void stoppingFreezesTheSimulation();
    void aFailingTickReportsOnceAndStopsTheTimer();
    void theErrorBoxComesOnceAndShowsTheMessageAsWritten();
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

// A clock that, once broken, fails at every reading, as the system's would without memory
// left. It breaks after the task is added, since the journal reads it for the addition too.
bool clockBroken = false;

LocalTime failingClock() {
    if (clockBroken)
        throw std::runtime_error("<b>Часы</b> &amp; <img src=\"clock.png\"> недоступны");
    return FormDriver::fixedTime();
}

// Adds task A, breaks the clock and starts the simulation at one action a millisecond.
void startFailingTask(FormDriver& ui) {
    ui.addTask("A", 100, 5);
    clockBroken = true;
    ui.type("numInterval", "1");
    ui.click("btnname");
}

// Records the failures reported while it lives.
class FailureRecorder {
public:
    FailureRecorder() {
        setFailureReporter([this](const QString& message) { failures << message; });
    }
    ~FailureRecorder() { setFailureReporter({}); }
    FailureRecorder(const FailureRecorder&) = delete;
    FailureRecorder& operator=(const FailureRecorder&) = delete;

    QStringList failures;
};

const QString failureMessage =
    QStringLiteral("<b>Часы</b> &amp; <img src=\"clock.png\"> недоступны");

// Runs the event loop for `milliseconds`, so that a 1 ms timer could fire about that often.
void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void Form1TimerTest::init() {
    clockBroken = false;
}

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

void Form1TimerTest::aFailingTickReportsOnceAndStopsTheTimer() {
    FailureRecorder recorder;
    const QStringList& failures = recorder.failures;
    FormDriver ui(&failingClock);
    startFailingTask(ui);
    runEventLoop(200);
    QCOMPARE(failures, QStringList{failureMessage});
    QVERIFY(!ui.ticker()->isActive());

    // The user can act: starting again runs into the failure once more, and only once.
    ui.click("btnname");
    runEventLoop(200);
    QCOMPARE(failures, (QStringList{failureMessage, failureMessage}));
    QVERIFY(!ui.ticker()->isActive());
    QCOMPARE(ui.listTexts(), QStringList{"A"});
}

// The box waits for the user while the event loop runs on; no second box follows it, and its
// text is shown as written, markup and all.
void Form1TimerTest::theErrorBoxComesOnceAndShowsTheMessageAsWritten() {
    FormDriver ui(&failingClock);
    QList<QMessageBox*> boxes;
    QStringList texts;
    QList<Qt::TextFormat> formats;
    QElapsedTimer shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (boxes.isEmpty() || boxes.last() != box) {
            boxes << box;
            texts << box->text();
            formats << box->textFormat();
            shown.start();
        } else if (shown.elapsed() >= 300) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    watcher.start(10);
    startFailingTask(ui);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
    runEventLoop(200);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(texts, QStringList{failureMessage});
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    QVERIFY(!ui.ticker()->isActive());
}

QTEST_MAIN(Form1TimerTest)
#include "form1_timer_test.moc"
