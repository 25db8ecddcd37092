// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulation's timer: emits action() once per period while it is enabled. It is switched
// on and off independently of its interval, and stays silent while the interval is not a
// positive number of milliseconds that a system timer can wait (a zero wait would fire
// without pause).
//
// Actions keep to a schedule of whole periods from the start. A system timer waits whole
// milliseconds counted from when the event loop goes to sleep, so each action would come
// later than the one before, and at a period of a few milliseconds every tenth or so would
// be lost; here each wait is aimed at the next action's due time instead.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

class ActionTimer final : public QObject {
    Q_OBJECT

public:
    explicit ActionTimer(QObject* parent = nullptr);

    bool isEnabled() const noexcept { return enabled_; }
    // Enabling a timer that is already enabled keeps its period. Throws when the system has
    // no timer to give.
    void setEnabled(bool enabled);

    // The period in milliseconds, as last set.
    qint64 interval() const noexcept { return interval_; }
    // A different interval starts a new full period; the same interval changes nothing.
    void setInterval(qint64 milliseconds);

    // Whether actions are coming: enabled, with an interval that a timer can wait.
    bool isActive() const noexcept { return timer_.isActive(); }

    // Emits one action at once, between the scheduled ones, which keep their times; does
    // nothing while no actions are coming. Lets a driver step the simulation action by action.
    void fireNow();

signals:
    void action();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void apply();
    void waitForNextAction();

    QBasicTimer timer_;
    bool enabled_ = false;
    qint64 interval_ = 1000;
    QElapsedTimer clock_;
    // When the next action is due, in nanoseconds on clock_.
    qint64 dueNs_ = 0;
    // Counts the starts, so that an action can tell whether its handler restarted the timer.
    quint64 starts_ = 0;
};
