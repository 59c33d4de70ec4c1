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
// ends it. So are Link and Rounds (timersequence.h says how a sequence runs), but that the
// last timer has no timer after it to link to. In a sequence, Repeat and Rounds act on its
// last timer, whose repeat is the sequence's.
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
    NoNextTimer, // a link from the last timer of the row
    BadRounds,   // a limit of rounds below 0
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
    int32_t Round = 1;   // of a repeating timer, or of the repeating sequence it is in
    bool Linked = false; // followed by the next timer
    int32_t Rounds = 0;  // the limit of Round; 0 none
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

// Links the timer to the next one to its right, or ends the link. A repeat of the timer
// linked goes to the last timer of its sequence, which keeps the sequence's repeat.
TCommandAnswer SetTimerLink(int32_t index, bool linked);

// Makes the timer (in a sequence: its last timer) repeat that many rounds, then ring for
// good; 0 repeats it without end.
TCommandAnswer SetTimerRounds(int32_t index, int32_t rounds);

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

// One timer of StartSequence: its time and note.
struct TSequenceStart {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    std::string Note;
};

// Starts a sequence of the timers given on free timers side by side - each stopped at 0:00
// or new at the end of the row, the first not followed on from the timer before - each
// linked to the next, the last repeating when repeats, with a limit of rounds when rounds
// > 0 (which makes it repeat), and answers the first one's index. Refuses a time that is
// not one (BadTime, NothingToRun), rounds below 0 (BadRounds), and a row without so many
// free timers side by side (Full), changing nothing.
TCommandAnswer StartSequence(const std::vector<TSequenceStart>& timers, bool repeats,
                             int32_t rounds, int32_t& index);
