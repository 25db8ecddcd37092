#include "action_timer.h"

#include <QTimerEvent>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr qint64 nsPerMs = 1'000'000;

} // namespace

ActionTimer::ActionTimer(QObject* parent) : QTimer(parent) {
    setTimerType(Qt::PreciseTimer);
    setInterval(static_cast<int>(interval_));
    clock_.start();
}

void ActionTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
}

void ActionTimer::setActionInterval(qint64 milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    apply();
}

void ActionTimer::apply() {
    const bool runnable = interval_ > 0 && interval_ <= std::numeric_limits<int>::max();
    ++starts_;
    if (!enabled_ || !runnable) {
        stop();
        if (runnable)
            setInterval(static_cast<int>(interval_));
        return;
    }
    // On a running timer this restarts the period, as a changed interval must.
    dueNs_ = clock_.nsecsElapsed() + interval_ * nsPerMs;
    start(static_cast<int>(interval_));
    // A timer the system refused has no id (Qt 6.4 still calls it active).
    if (!isActive() || timerId() <= 0)
        throw std::runtime_error("Not enough timers available.");
}

void ActionTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId() || timerId() <= 0) {
        QTimer::timerEvent(event);
        return;
    }
    // A timer event sent well before the due time is a tick on top of the schedule. Waits
    // are rounded down, so a scheduled tick comes less than a millisecond early.
    const bool scheduled = clock_.nsecsElapsed() >= dueNs_ - 2 * nsPerMs;
    const quint64 starts = starts_;
    QTimer::timerEvent(event);
    if (scheduled && starts == starts_ && isActive())
        waitForNextTick();
}

void ActionTimer::waitForNextTick() {
    const qint64 period = interval_ * nsPerMs;
    const qint64 now = clock_.nsecsElapsed();
    dueNs_ += period;
    // A whole period behind: that tick is dropped, as QTimer drops it, rather than run late
    // on the heels of this one.
    if (dueNs_ <= now)
        dueNs_ = now + period;
    // Rounded down: the event loop's work after this tick and its rounding up of the wait
    // bring the tick close to its due time, early by less than a millisecond at worst.
    const qint64 wait = std::min<qint64>((dueNs_ - now) / nsPerMs, interval_);
    start(static_cast<int>(wait));
}
