// A timer's own alarm sound. Each timer rings with its Sound, one of the alarm sounds the
// Settings menu offers, or with the window's (AlarmSoundName) while its Sound is empty, as
// it is for a new timer. Where several ring at once, each alarm starts in the sound of the
// timer that rang (alarmsound.h says what loops then); a repeating timer's round ends in its
// own sound too. Mute silences every timer, whatever its sound.
//
// A sound of its own that has gone - its file deleted, or no longer a whole .wav - is given
// up where the timer would use it: the timer rings with the window's sound, and from then
// on keeps that, as "As the window's" then shows. One message names every timer that gave
// up its sound at that moment; it shows once the alarm has started, never in its way.
//
// The choice is the submenu "Alarm sound" of the timer's context menu: "As the window's",
// then the Settings menu's alarm sounds in its order, one radio group. A pick is taken in
// every state, kept in timers.dat, and heard once at the tuned volume, as a pick in the
// Settings menu is, unless sound is muted; a timer that rings now rings on in silence, as
// after that menu's pick.
#pragma once

#include <cstdint>
#include <string>

#include "app/timercommands.h"
#include "app/timerslot.h"

class QMenu;

// Whether name is an alarm sound that can ring now: a bare base name beginning with "alarm"
// (letter case aside) of a whole .wav file in the sound directories.
bool AlarmSoundPlayable(const std::string& name);

// The sound the slot's alarm plays: its own while that can ring, else the window's. A sound
// of its own that has gone is given up here, with the message.
std::string SlotAlarmSound(TTimerSlot& slot);

// Takes a kept sound into a slot being restored; one that has gone since is given up with
// the message.
void RestoreSlotSound(TTimerSlot& slot, const std::string& sound);

// The timer command that gives timer index (0 .. SlotCount - 1) its own sound, or the
// window's for an empty name; taken in every state.
TCommandAnswer SetTimerSound(int32_t index, const std::string& sound);

// Adds the submenu "Alarm sound" of timer index to its context menu.
void AddSlotSoundMenu(QMenu& menu, int32_t index);
