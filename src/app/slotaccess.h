// What a screen reader hears of a timer: its face is named after the slot and its note
// ("Timer 1: Tea") and its value follows the time ("4 minutes 52 seconds left, counting",
// "ringing, 1 minute 10 seconds over", "stopped, 5 minutes set", "paused, 3 minutes
// left").
#pragma once

#include <cstdint>
#include <string>

#include "app/timerslot.h"

// "1 hour 5 minutes 10 seconds", leaving out the parts that are 0; "0 seconds" for none.
std::string SpokenDuration(int64_t seconds);

// "Timer 1", or "Timer 1: Tea" with a note other than the new timer's "???".
std::string SlotName(int32_t index);

std::string SlotStateWords(const TTimerSlot& slot);

// Gives the slot's face its accessible name and value.
void MakeFaceAccessible(int32_t index);
