// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/action_timer.h"

#include <QTimerEvent>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr qint64 nsPerMs = 1'000'000;

} // namespace

ActionTimer::ActionTimer(QObject* parent) : QObject(parent) {
    clock_.start();
}

void ActionTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
}

void ActionTimer::setInterval(qint64 milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    apply();
}

void ActionTimer::fireNow() {
    if (timer_.isActive())
        emit action();
}

void ActionTimer::apply() {
    ++starts_;
    // Stopped first: a start that fails leaves a running timer running.
    timer_.stop();
    const bool runnable = interval_ > 0 && interval_ <= std::numeric_limits<int>::max();
    if (!enabled_ || !runnable)
        return;
    // On a running timer this restarts the period, as a changed interval must.
    dueNs_ = clock_.nsecsElapsed() + interval_ * nsPerMs;
    timer_.start(static_cast<int>(interval_), Qt::PreciseTimer, this);
    // A timer the system refused has no id.
    if (timer_.timerId() <= 0) {
        timer_.stop();
        throw std::runtime_error("Not enough timers available.");
    }
}

void ActionTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const quint64 starts = starts_;
    emit action();
    // A handler that switched the timer off or changed its interval has set the schedule.
    if (starts == starts_)
        waitForNextAction();
}

void ActionTimer::waitForNextAction() {
    const qint64 period = interval_ * nsPerMs;
    const qint64 now = clock_.nsecsElapsed();
    dueNs_ += period;
    // A whole period behind: that action is dropped, as a plain timer drops it, rather than
    // run late on the heels of this one.
    if (dueNs_ <= now)
        dueNs_ = now + period;
    // Rounded down: the event loop's work after this action and its rounding up of the wait
    // bring the action close to its due time, early by less than a millisecond at worst.
    const qint64 wait = std::min<qint64>((dueNs_ - now) / nsPerMs, interval_);
    timer_.start(static_cast<int>(wait), Qt::PreciseTimer, this);
}
