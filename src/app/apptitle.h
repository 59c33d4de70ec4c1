// The application title, which the desktop shows for the program: "Tarnbell", or while
// timers count down, the shortest time left of them as HH:MM:SS. Beside it the taskbar
// entry shows the timers' progress (desktop/launcherentry), and the panel icon them all
// (app/panel).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/timerslot.h"

inline constexpr const char* kAppTitle = "Tarnbell";

// "%.2d:%.2d:%.2d" of the hours, minutes and seconds in a time of seconds >= 0.
std::string FormatClockTime(int32_t seconds);

// After a tick of slot: the shortest time left among the counting slots, unless the slot
// counts below zero or some slot rings, when the title stays as it is.
void ShowShortestTimeLeft(const TTimerSlot& slot);

// Shows the slots in use on the taskbar entry and the panel icon: after every command and tick, so
// a ringing or stopped timer shows at once and the bar moves with the seconds.
void ShowTimersOnTaskbar();

// Puts watcher in place of the one called with the taskbar's showing, after every command
// and tick (the session bus's signals); an empty one calls nothing.
void ReplaceTimersWatcher(std::function<void()> watcher);

// While one lives the watcher is not called, and once when the last goes if it would have
// been: a change made of several commands (a sequence's hand-over, which stops one timer
// and starts the next) is watched as one, with no state between them.
class TTimersWatchHold {
  public:
    TTimersWatchHold();
    ~TTimersWatchHold();
    TTimersWatchHold(const TTimersWatchHold&) = delete;
    TTimersWatchHold& operator=(const TTimersWatchHold&) = delete;
};
