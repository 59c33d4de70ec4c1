// What the keyboard and the timers' context menus do to a timer slot, besides the mouse:
// the Run button's command, setting the time by steps or by typing it, clearing it, and
// the note. Each goes through the timer commands (timercommands.h), so none touches a
// timer that is counting.
#pragma once

#include <QMenu>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/recentlist.h"
#include "app/timercommands.h"
#include "app/timerslot.h"

// The longest time the hand and the time keys set: five hours.
constexpr int32_t kLongestHandTime = 5 * 3600;

// The time, in seconds, that steps of minutes (negative: down) make of seconds: up from
// the whole minute below, down from the whole minute above, never below 0:00 and never
// up past 5:00; a time already at or past 5:00 does not go up.
int32_t SteppedTime(int32_t seconds, int32_t minutes);

// The caption of a Run button command in a menu: "Run", "Pause", "Resume" or "Reset", as the
// source text that the context "SlotActions" translates.
const char* CommandCaption(TSlotCommand command);

// Moves a timer that is not counting by steps of minutes, then plays the hand-set click
// unless muted; nothing happens at a limit.
void StepSlotTime(TTimerSlot& slot, int32_t minutes);

// Sets a timer that is not counting to 0:00.
void ClearSlot(TTimerSlot& slot);

// Opens the time entry for slot index with typed in its line and sets what the user
// accepts, with the note of a time chosen from its list; a counting timer gets a message
// instead.
void AskSlotTime(int32_t index, const std::string& typed);

// Opens the note dialog for slot index and sets the note the user accepts.
void EditSlotNote(int32_t index);

// Asks for the rounds of slot index's repeat (of its sequence's, in one), 0 for no end, and
// makes it repeat them; nothing when the user cancels.
void AskSlotRounds(QWidget& parent, int32_t index);
// The question itself, from the rounds set now (0 none): the rounds the user accepts, or
// nothing. Tests replace it with an answer of their own.
using TRoundsAsker =
    std::function<std::optional<int32_t>(QWidget& parent, int32_t index, int32_t rounds)>;
TRoundsAsker ReplaceRoundsAsker(TRoundsAsker asker);

// Whether RestartTimer and AddMinute would take the slot as it is.
bool CanRestart(const TTimerSlot& slot);
bool CanAddMinute(const TTimerSlot& slot);

// Sets slot index to an offered time as a drag would, and to its note when it has one;
// with run, runs it too. A ringing timer chosen a time to run is reset first, as its alarm
// is over; a running one is not thrown back, and a counting one is not set.
TCommandAnswer ChooseTime(int32_t index, const TRecentTime& time, bool run);

// Whether the menu offers times to run: not while the timer counts down a run.
bool CanChooseTime(const TTimerSlot& slot);

// The context menu of slot index: the Run button's command, "Restart", "+1 min", "Repeat",
// "Then start timer N" (but on the last timer), "Rounds…", "Set Time…", "Clear", "Note…",
// the submenu "Alarm sound" (slotsound.h), then the recent times and the presets, each of
// which sets the time and runs it; a command the timer would refuse is disabled.
// The menu belongs to parent, the window.
std::unique_ptr<QMenu> MakeSlotMenu(QWidget& parent, int32_t index);

// Shows the menu modally at a point of the screen; tests replace how.
void ShowSlotMenu(QWidget& parent, int32_t index, const QPoint& at);
using TMenuShower = std::function<void(QMenu& menu, const QPoint& at)>;
TMenuShower ReplaceMenuShower(TMenuShower shower);
