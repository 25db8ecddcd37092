#pragma once
// The simulation's timer: switched on and off independently of its interval, and silent
// while the interval is not positive (a zero-interval QTimer would fire without pause).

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

private:
    void apply();

    bool enabled_ = false;
    qint64 interval_ = 1000;
};
