// What a screen reader hears of a timer, each part an object of its own:
//
//   the face         image         "Timer 1: Tea", its description the state and the time:
//                                  "4 minutes 52 seconds left, counting", "paused, 3 minutes
//                                  left", "stopped, 5 minutes set", "ringing, 1 minute 10
//                                  seconds over", then a sound of its own: ", alarm sound
//                                  alarm03"
//   the digits       label         "4 minutes 52 seconds", "15 seconds over": the digit labels
//                                  and colons are not heard on their own
//   the Run button   push button   "Run timer 1: Tea", "Pause timer 1: Tea", "Reset timer 2"
//   the note         push button   "Note of timer 1: Tea", which opens the note dialog
//   the alarm        notification  "Timer 1: Tea: time is up", showing to a reader while the
//                                  timer rings; only its coming is told, so it is spoken once
//
// "Timer 1" stands alone while the note is the new timer's "???" or empty. The face's
// description and the digits' name are told on every command, and while the timer counts
// as it reaches a whole minute, each ten seconds of the last minute, and each whole minute
// of overtime: often enough to follow, never every second.
#pragma once

#include <cstdint>
#include <string>

#include "app/timerslot.h"

// "1 hour 5 minutes 10 seconds", leaving out the parts that are 0; "0 seconds" for none.
std::string SpokenDuration(int64_t seconds);

// "Timer 1", or "Timer 1: Tea" with a note other than the new timer's "???".
std::string SlotName(int32_t index);

std::string SlotStateWords(const TTimerSlot& slot);

// The time the digits show, "over" after it when the timer rings past its alarm.
std::string DigitWords(const TTimerSlot& slot);

// The Run button's caption, then "timer" and the slot's number and note.
std::string RunButtonName(int32_t index);

std::string NoteButtonName(int32_t index);

// Gives the slot's face, digits, Run button and note their accessible texts, and makes the
// alarm's notification; once, before the slot is shown.
void MakeSlotAccessible(int32_t index);

// After a command: tells the new state and time.
void TellSlotState(TTimerSlot& slot);

// After a tick: tells the time when the count has reached the next moment worth telling.
void TellTimeLeft(TTimerSlot& slot);

// As the timer starts ringing: tells that the alarm's notification shows, and alerts on the
// face.
void AnnounceAlarm(TTimerSlot& slot);

// After the note changed: the face, the Run button and the note are named after it.
void TellSlotNote(TTimerSlot& slot);
