/*
 * Both setters go through restart, which begins a whole period; SetNextTick puts in one period of
 * another length, which tick then turns back.
 */
#include "platform/timer.h"

#include <algorithm>

TTimer::TTimer(QObject* owner) : QObject(owner) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::tick);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void TTimer::SetInterval(int32_t milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restart();
}

void TTimer::SetNextTick(int32_t milliseconds) {
    if (!timer_.isActive())
        return;
    moved_ = true;
    timer_.start(std::max(milliseconds, 0));
}

void TTimer::tick() {
    if (moved_) {
        // Before the handler runs, which may stop the timer or move its tick again.
        moved_ = false;
        // The QTimer would go on repeating the moved length: after SetNextTick(200) with an
        // interval of 1000, ticks come at 200, 1200 and 2200.
        timer_.start(interval_);
    }
    emit Timer(this);
}

void TTimer::restart() {
    moved_ = false;
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
