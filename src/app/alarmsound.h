// The program's sound requests as the alarm's tuning shapes them. Every request the window
// makes goes through here, so that this unit knows whether the alarm's loop is what plays:
// - the alarm plays at the tuned volume, from silence when it is to grow louder, and falls
//   silent once it has sounded the tuned time; the slot rings on, pulsing and counting;
// - a second alarm while the first still sounds starts the sound again without the fade,
//   so it never drops back to a whisper, and its silence is counted from then; an alarm
//   after the sound fell silent is heard again, from the start, faded in if tuned so;
// - a preview plays the chosen sound once at the tuned volume; the hand-set click at full.
// Any request but the alarm ends the alarm's loop, as the one sound service does.
#pragma once

#include <chrono>
#include <string>

#include "app/alarmtuning.h"

class TTimer;

// The tuning in use: the defaults until the menu reads alarm.dat.
const TAlarmTuning& CurrentAlarmTuning();
// Takes a new tuning. An alarm that sounds now falls silent by the new time, counted from
// when its sound began.
void SetAlarmTuning(const TAlarmTuning& tuning);

// The looped alarm sound of AlarmSoundName; the caller has checked that sound is on.
void StartAlarmSound();
// The end of a repeating timer's round: AlarmSoundName played through once at the tuned
// volume, faded in if tuned so. While another timer's alarm loops, that one goes on and is
// the sound heard. The caller has checked that sound is on.
void SoundRoundEnd();
// The stop request: silences any sound, the alarm's included.
void StopAlarmSound();
// AlarmSoundName once, at the tuned volume.
void PreviewAlarmSound();
// Any other sound, once, at full volume.
void PlayOtherSound(const std::string& name);

// Whether the alarm's loop plays now.
bool AlarmSounds();
// The timer that silences the alarm, running while an alarm sounds that is to fall silent.
TTimer& AlarmSilenceTimer();
// Its handler: silences the alarm once it has sounded the tuned time on the platform clock,
// else times the next tick for the rest.
void AlarmSilenceTimerTimer();
// Forgets the alarm's sound without a request: the window that made it is new or gone.
void ForgetAlarmSound();
