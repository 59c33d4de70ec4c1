// The desktop notice of a ringing timer: one per timer, shown when its alarm is raised and
// withdrawn when it is reset, so the alarm reaches a user who is looking elsewhere. Its
// "Reset" action resets the timer as its Reset button does; a click on the notice brings
// the window to the front.
#pragma once

#include <QTime>

#include <cstdint>
#include <string>

#include "app/timerslot.h"
#include "platform/notifier.h"

inline constexpr const char* kResetNoticeAction = "reset";

// The notice of the timer at index (0..4) with that note and set time, rung at rangAt.
TNotice AlarmNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                    int32_t seconds, QTime rangAt);

// Shows the notice of a slot whose alarm is raised now; nothing without a notifier.
void ShowAlarmNotice(const TTimerSlot& slot);
void WithdrawAlarmNotice(const TTimerSlot& slot);
// Every timer's: the window goes, and their actions with it.
void WithdrawAlarmNotices();

// The user pressed action on the notice of the timer at index.
void AlarmNoticeAction(int32_t index, const std::string& action);
