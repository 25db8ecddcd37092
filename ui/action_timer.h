#pragma once
// The simulation's timer: switched on and off independently of its interval, and silent
// while the interval is not positive (a zero-interval QTimer would fire without pause).
//
// Ticks keep to a schedule of whole periods from the start. A QTimer waits whole
// milliseconds counted from when the event loop goes to sleep, so each tick would come
// later than the one before, and at a period of a few milliseconds every tenth or so would
// be lost; here each wait is aimed at the next tick's due time instead. While running,
// interval() is therefore the wait until the next tick, not the period.

#include <QElapsedTimer>
#include <QTimer>

class ActionTimer final : public QTimer {
    Q_OBJECT

public:
    explicit ActionTimer(QObject* parent = nullptr);

    bool isEnabled() const noexcept { return enabled_; }
    // Enabling a timer that is already enabled keeps its period.
    void setEnabled(bool enabled);

    qint64 actionInterval() const noexcept { return interval_; }
    // A different interval starts a new full period; the same interval changes nothing.
    void setActionInterval(qint64 milliseconds);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void apply();
    void waitForNextTick();

    bool enabled_ = false;
    qint64 interval_ = 1000;
    QElapsedTimer clock_;
    // When the next tick is due, in nanoseconds on clock_.
    qint64 dueNs_ = 0;
    // Counts the starts, so that a tick can tell whether its handler restarted the timer.
    quint64 starts_ = 0;
};
