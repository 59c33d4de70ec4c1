// The desktop notice of a ringing timer: one per timer, shown when its alarm is raised and
// withdrawn when it stops ringing (ApplySlotCommand: reset, restart or one more minute, from
// wherever they come), so the alarm reaches a user who is looking elsewhere. Its "Restart"
// action runs the timer again for its set time, "+1 min" gives it one more minute and
// "Reset" resets it as its Reset button does; a click on the notice brings the window to
// the front. The notice names the program's desktop entry, so desktops can file it.
// A repeating timer never rings on; each round's end shows a notice of its own under the
// same key instead (RoundNotice), which a reset takes away as it takes an alarm's; so does
// each step's end of a sequence, under the key of the timer that counts next (StepNotice).
#pragma once

#include <QDateTime>

#include <cstdint>
#include <string>

#include "app/timerslot.h"
#include "desktop/notifier.h"

inline constexpr const char* kResetNoticeAction = "reset";
inline constexpr const char* kRestartNoticeAction = "restart";
inline constexpr const char* kAddMinuteNoticeAction = "add-minute";

// When a timer ran out, as its notice tells it: the time of day, the date too when that
// was a day or more before the notice (the time of day alone names the last 24 hours), and
// whether the program was closed then.
struct TRanOut {
    QDateTime At; // local time
    bool DayAgo = false;
    bool WhileClosed = false;
};

// The words that say which timer rang: "Tea: time is up", "Timer 2: time is up" for the
// timer at index 1 with no note.
std::string AlarmSummary(int32_t index, const std::string& note);

// The notice of the timer at index (0..4) with that note and set time: "Set for 4 min,
// rang at 16:20", then " on 14 Dec 2026" a day or more later and " while Tarnbell was
// closed".
TNotice AlarmNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                    int32_t seconds, const TRanOut& ranOut);

// The notice of a repeating timer at index whose round ended and whose next round began
// at began: "Tea: round 3 ended", "Set for 3 sec, round 4 began at 16:20". It does not
// stay, as the timer goes on; the next round's end replaces it, and its Reset action ends
// the repeat.
TNotice RoundNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                    int32_t seconds, int32_t endedRound, const QDateTime& began);

// Shows the notice of a repeating slot that has just gone on to its next round.
void ShowRoundNotice(const TTimerSlot& slot);

// The notice of a sequence's step that ended: the timer at index ran out and the one at
// nextIndex began at began; round is the sequence's, 0 when it does not repeat.
// "Work, round 2: time is up, Break starts" ("Work: time is up, Break starts" with no
// round), "Set for 25 min, Break began at 16:20". It does not stay, as the sequence goes
// on, and its Reset action ends the sequence's run.
TNotice StepNotice(int32_t index, const std::string& note, int32_t hours, int32_t minutes,
                   int32_t seconds, int32_t nextIndex, const std::string& nextNote, int32_t round,
                   const QDateTime& began);

// Shows the notice of a sequence's step that ended on ranOut, next counting now, under
// next's key: the sequence has one notice at a time, which next's own end or Reset takes
// away. When the sequence went on from roundBefore to a round further, the notice is a
// round's, as ShowRoundNotice words it, named after ranOut.
void ShowStepNotice(const TTimerSlot& ranOut, const TTimerSlot& next, int32_t roundBefore);

// Shows the notice of a slot whose alarm is raised now, telling when its deadline passed;
// nothing without a notifier.
void ShowAlarmNotice(const TTimerSlot& slot);
void WithdrawAlarmNotice(const TTimerSlot& slot);
// Every timer's: the window goes, and their actions with it.
void WithdrawAlarmNotices();

// The user pressed action on the notice of the timer at index.
void AlarmNoticeAction(int32_t index, const std::string& action);
