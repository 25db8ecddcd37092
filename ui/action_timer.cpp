#include "action_timer.h"

#include <limits>
#include <stdexcept>

ActionTimer::ActionTimer(QObject* parent) : QTimer(parent) {
    setTimerType(Qt::PreciseTimer);
    setInterval(static_cast<int>(interval_));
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
    if (!enabled_ || !runnable) {
        stop();
        if (runnable)
            setInterval(static_cast<int>(interval_));
        return;
    }
    // On a running timer this restarts the period, as a changed interval must.
    start(static_cast<int>(interval_));
    // A timer the system refused has no id (Qt 6.4 still calls it active).
    if (!isActive() || timerId() <= 0)
        throw std::runtime_error("Not enough timers available.");
}
