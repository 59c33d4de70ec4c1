// The voice of a ringing alarm, when "Speak the note" is on: after the first play of the
// alarm sound the sound pauses, every ringing timer is named in turn ("Tea: time is up.
// Timer 2: time is up.", the words of its notice, in the program's language), and the
// sound goes on from its start. Words come again at the end of the first play that ends 30 s
// or more after they began, so never more often than every 30 s, and always between plays.
// The alarm's end (Reset, silence after the tuned time, any other sound) ends the words.
// The speaker is asked nothing while the voice is off, so a user who never turns it on never
// loads it nor reaches the speech service; it starts on a thread of its own, and words due
// while it still starts wait for the next play's end. No speech service: the alarm rings as
// before, and one message in the whole run says why there is no voice.
#pragma once

#include <chrono>

class TTimer;

// Words come at most this often while an alarm rings.
constexpr std::chrono::seconds kVoiceEvery{30};

// The alarm's loop began (or began again for another timer): times the words.
void AlarmVoiceBegins();
// The alarm's sound ended: the words end with it.
void AlarmVoiceEnds();
// The tuning changed: the voice turned off ends its words and lets the sound go on; turned
// on, it times the words of an alarm that rings now.
void AlarmVoiceTuned();
// The voice is on at start-up: the speaker starts once the program is idle, so that it has
// its voices before an alarm needs them.
void ReadyAlarmVoice();
// The user turned the voice on: starts the speaker, and once it has started tells the
// message if it cannot speak, then rather than at the alarm.
void AskSpeaker();

// A new window or none: the voice starts over, its message not yet told.
void ForgetAlarmVoice();

// The timer that brings the words, running while they are due.
TTimer& AlarmVoiceTimer();
// Its handler: pauses the alarm's sound and says the ringing timers' names, once the time
// has come on the platform clock, else times the rest.
void AlarmVoiceTimerTimer();
// The speaker's report that the words are over: the sound goes on, and the next words are
// timed.
void AlarmVoiceSaid();
