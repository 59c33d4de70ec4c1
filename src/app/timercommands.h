// The one way into a timer: every command that changes a timer, from the window's buttons
// and menus, the keys, the context menu or the alarm's notice, is one of these free
// functions on a timer's index (0 .. SlotCount - 1). Each either does what the Run button,
// the menu or the time entry would, through ApplySlotCommand, or changes nothing and says
// why; none shows a message itself, so a caller without a window can use them too. The
// window says a refusal with SayRefusal, as it always has.
//
//   state (TTimerState)                     taken                 refused
//   Stopped at 0:00                         Set, Note             Run, Pause, Resume, Reset
//   Stopped with a time set                 Run, Set, Note        Pause, Resume, Reset
//   Running                                 Run, Pause, Reset,    Resume, Set
//                                           Note
//   Paused                                  Run, Resume, Reset,   Pause
//                                           Set, Note
//   Ringing                                 Run, Reset, Note      Pause, Resume, Set
//
// Restart and AddMinute, each one step for the moment a timer has rung:
//
//   state                                   taken                 refused
//   Stopped at 0:00                                               Restart, AddMinute
//   Stopped with a time set                 Restart               AddMinute
//   Running                                 AddMinute             Restart
//   Paused                                  AddMinute             Restart
//   Ringing                                 Restart, AddMinute
//
// Repeat is taken in every state (timerslot.h says what a repeating timer does); Reset
// ends it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TCommandAnswer : uint8_t {
    Taken,
    NoSuchTimer,
    NothingToRun, // stopped with no time set
    NotRunning,   // a pause of a timer that is not counting down
    NotPaused,
    NotStarted,  // a reset of a stopped timer
    Counting,    // a change of a timer that is counting, or of the last one, to remove it
    BadTime,     // hours beyond 0..99, minutes or seconds beyond 0..59
    Full,        // a sixth timer
    OnlyTimer,   // the one timer left is never removed
    NotLast,     // only the last timer of the row can be removed
    NotFinished, // a restart of a timer that is still running or paused
    NoMoreTime,  // one more minute for a timer with 99:59:59 left
};

// Why a command was refused, in a sentence; empty for Taken. In English, as the command
// line and D-Bus answer: scripts read them.
std::string AnswerText(TCommandAnswer answer);

// Shows the refusals the window has always shown in a message box, in the user's language:
// a counting timer and a sixth one. The window's controls leave the others no way to happen.
void SayRefusal(TCommandAnswer answer);

enum class TTimerState : uint8_t { Stopped, Running, Paused, Ringing };

// One timer as a list shows it.
struct TTimerRecord {
    int32_t Index = 0;
    TTimerState State = TTimerState::Stopped;
    int32_t Remaining = 0; // seconds; below 0 the seconds since the alarm
    int32_t SetHours = 0;
    int32_t SetMinutes = 0;
    int32_t SetSeconds = 0;
    std::string Note;
    bool Repeats = false;
    int32_t Round = 1; // of a repeating timer
    bool operator==(const TTimerRecord&) const = default;
};

// The Run button's command: start, pause, resume, or reset a ringing timer.
TCommandAnswer RunTimer(int32_t index);
TCommandAnswer PauseTimer(int32_t index);
TCommandAnswer ResumeTimer(int32_t index);
// Back to the set time, from running, paused or ringing.
TCommandAnswer ResetTimer(int32_t index);
// Sets a timer that is not counting to that time, stopped.
TCommandAnswer SetTimer(int32_t index, int32_t hours, int32_t minutes, int32_t seconds);
// The note under the face, trimmed as the settings file trims its values.
TCommandAnswer SetTimerNote(int32_t index, const std::string& note);
// One more timer at the end of the row, stopped at 0:00 with the note "???".
TCommandAnswer AppendTimer();
// Removes the timer at index, which must be the last of the row and not counting.
TCommandAnswer DropTimer(int32_t index);

// Turns a timer's repeat on or off.
TCommandAnswer SetTimerRepeat(int32_t index, bool repeats);

// The timers in use, in the row's order.
std::vector<TTimerRecord> ListTimers();

// Reset then Run in one step, for a ringing timer or a stopped one with a time set (a
// timer reset after its run, or one set and kept since): it runs again for its set time.
// One that is running or paused is not thrown back, so a stray key loses no run.
TCommandAnswer RestartTimer(int32_t index);
// One more minute (scExtend): a ringing timer is silenced and counts down a minute from
// now, a running one's deadline moves a minute later, a paused one has a minute more left;
// never past 99:59:59. The set time and its line stay.
TCommandAnswer AddMinute(int32_t index);

// Starts the first free timer - stopped at 0:00, else a new one at the end of the row while
// there is room - at that time, with that note unless it is empty, and answers its index in
// index; a repeating one when repeats. Refuses a time that is not one (BadTime, NothingToRun
// for 0:00) and a row with no free timer (Full), changing nothing.
TCommandAnswer StartFreeTimer(int32_t hours, int32_t minutes, int32_t seconds,
                              const std::string& note, int32_t& index, bool repeats = false);
