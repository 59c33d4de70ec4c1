// TTimer: a message-driven timer whose handler runs on the user-interface thread, with the
// enabling rules the timer slots rely on:
// - it runs while it is enabled and its interval is above 0;
// - enabling an enabled timer, or giving it the interval it has, changes nothing: its
//   period goes on;
// - disabling and enabling it again, or changing its interval while it runs, starts a
//   fresh period of the whole interval from that moment;
// - SetNextTick moves the next tick of a running timer, and the period goes on from it.
// It ticks on Qt's precise timers, so a one-second period stays one second.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

class TTimer : public QObject {
    Q_OBJECT

  public:
    // A new timer is disabled, with an interval of 1000 ms.
    explicit TTimer(QObject* owner = nullptr);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int32_t milliseconds);
    int32_t Interval() const { return interval_; }
    // Enabled with an interval above 0.
    bool Running() const { return timer_.isActive(); }
    // The next tick of a running timer comes that many milliseconds from now instead of at
    // the end of its period, and the next period starts with it; nothing when it is not
    // running.
    void SetNextTick(int32_t milliseconds);
    // The length of the period that runs now: Interval, or what SetNextTick asked for until
    // its tick.
    int32_t CurrentPeriod() const { return moved_ ? timer_.interval() : interval_; }

  signals:
    void Timer(QObject* sender);

  private:
    void restart();
    void tick();

    QTimer timer_;
    bool enabled_ = false;
    int32_t interval_ = 1000;
    bool moved_ = false; // the period running now is SetNextTick's
};
