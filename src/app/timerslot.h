// A timer slot: one countdown timer of the main window - its controls, its face picture
// and its time - and the commands and ticks that move it between its states:
//
//   Stopped  (not counting, the set time)        Run -> scStart  -> Running
//   Running  (counting, Remaining > 0)           Run -> scPause  -> Paused
//   Paused   (not counting, after scPause)       Run -> scResume -> Running
//   Ringing  (counting, Remaining <= 0)          Run -> scReset  -> Stopped
//
// A repeating slot (Repeats) never rings on: each time it runs out it sounds its alarm once
// and counts its set time again from that deadline (repeatrounds.h), Round telling which
// round counts. Reset ends the repeat; Pause and Resume keep it. With a limit of Rounds it
// rings for good, as a slot that does not repeat, once its last round has run out. From the
// tick that ends a round its face pulses for one play of the alarm (roundpulse.h), drawn as
// a ringing face is, with no time left; the first blink tick at or after the play's end
// draws the next round counting, and any command ends the pulse at once. A slot can be
// followed by the next one to its right (timersequence.h says how a sequence runs).
//
// scExtend gives a timer one more minute and keeps its state, but that a ringing one is
// silenced and counts down the minute from now: a running one's deadline moves a minute
// later, a paused one has a minute more left, a stopped one stays as it is. No timer gets
// more than 99:59:59 left.
//
// A running slot keeps a deadline on the platform clock, and every tick takes Remaining
// from it, the time left rounded up to whole seconds: ticks that come late, after the
// machine slept or the program starved, apply all the seconds gone at once, so the alarm is
// never late, and it never comes before the deadline. On-time ticks lower Remaining by
// exactly one second. The digits show at most 99:59:59; longer overtime holds there.
//
// All five slots exist for the whole run; the first SlotCount are in use.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "face/clockface.h"
#include "myimage/pixelbuffer.h"
#include "platform/controls.h"
#include "platform/imagecontrol.h"
#include "platform/timer.h"

enum TSlotCommand : uint8_t {
    scSet = 0,
    scStart = 1,
    scPause = 2,
    scResume = 3,
    scReset = 4,
    scExtend = 5, // never kept as LastCommand: the state it leaves is the one it found
};

// The most time a timer has left, the most its digits show: 99:59:59.
constexpr int32_t kLongestTimeLeft = 99 * 3600 + 59 * 60 + 59;

// Caption colours of the Run button and colours of the digits.
constexpr TColor kRunCaptionColour = 0xC08600;
constexpr TColor kPauseCaptionColour = 0x0080FF;
constexpr TColor kDigitColour = 0xE8A300;
constexpr TColor kNegativeDigitColour = 0x0000FF;
constexpr TColor kZeroGroupColour = 0x808080;

// What a ringing face was last drawn from by the blink timer; Level -1 when the face has
// been drawn otherwise since.
struct TRingingFrame {
    int32_t Level = -1;
    const uint8_t* Bits = nullptr;
    int32_t Width = 0;
    TColor Colour = 0;
    bool operator==(const TRingingFrame&) const = default;
};

struct TTimerSlot {
    TImageControl* ClockImage = nullptr;
    TPanel* TextPanel = nullptr;
    TImageControl* DigitBkgImage = nullptr;
    TLabel* HoursLabel = nullptr;
    TLabel* MinutesLabel = nullptr;
    TLabel* SecondsLabel = nullptr;
    TLabel* ColonHLabel = nullptr;
    TLabel* ColonMLabel = nullptr;
    TLabel* SetLabel = nullptr;
    TLabel* CommentLabel = nullptr;
    TSpeedButton* RunButton = nullptr;
    TTimer* CountTimer = nullptr;
    myimage::TPixelBuffer Face;
    int32_t SetMinute = 0;
    int32_t Remaining = 0; // seconds; below 0 the seconds since the alarm
    bool Counting = false;
    bool AlarmFired = false;
    THandPoints HandPoints{};
    TSlotCommand LastCommand = scSet;
    int32_t SetHours = 0;
    int32_t SetMinutes = 0;
    int32_t SetSeconds = 0;
    // While counting: when Remaining reaches 0, on the platform clock.
    std::chrono::nanoseconds Deadline{0};
    // A restored timer whose deadline passed while the program was closed, until the next
    // command; its alarm's notice says so.
    bool RanOutWhileClosed = false;
    TRingingFrame RingingFrame;
    // Shown to a screen reader as the alarm rises (slotaccess.h).
    QWidget* AlarmNotification = nullptr;
    int32_t TimeTold = 0; // Remaining when a screen reader was last told the time
    bool Repeats = false;
    int32_t Round = 1;   // the round a repeating slot counts, 1 until its first deadline
    bool Linked = false; // followed by the next slot to its right (timersequence.h)
    // Of a repeating slot: the rounds it counts before it rings for good; 0: no end.
    int32_t Rounds = 0;
    // The base name of the slot's own alarm sound; empty: the window's (slotsound.h).
    std::string Sound;
    // While the face pulses for a round's end: when the pulse ends, on the platform clock.
    bool Pulsing = false;
    std::chrono::nanoseconds PulseEnd{0};
};

constexpr int32_t kSlotCapacity = 5;

extern std::array<TTimerSlot, kSlotCapacity> Slots;
extern int32_t SlotCount; // 1..5 after start-up
extern int32_t BlinkStep; // +1 or -1: the way BlinkLevel moves

// What the slots ask of the window that holds them, which sets it at start-up: whether
// sound is muted; the blink timer woken before the first ringing face is drawn; and the
// return to the front that an alarm starts.
struct TSlotHost {
    std::function<bool()> SoundMuted;
    std::function<void()> WakeBlinkTimer;
    std::function<void()> AlarmRaised;
};
void SetSlotHost(TSlotHost host);

// Whether the Settings menu has sound muted; false with no window.
bool SoundMuted();

// The slot whose index is the control's Tag.
TTimerSlot& SlotOf(const QObject* control);

// Counting with no time left: the alarm has been raised and the slot counts on.
bool SlotRings(const TTimerSlot& slot);
// The time the slot is set for: its SetHours, SetMinutes and SetSeconds together.
std::chrono::seconds SlotSetTime(const TTimerSlot& slot);

// The face pulses as a ringing one does: the slot rings, or a round has just ended.
bool SlotPulses(const TTimerSlot& slot);

// The blink timer's look at a round's pulse: one whose play is over at now ends, and the
// face is drawn counting the round. Answers whether the slot pulses still.
bool EndRoundPulseBy(TTimerSlot& slot, std::chrono::nanoseconds now);

// The face pulses from now for one play of that alarm sound, as at a round's end, the blink
// timer woken to draw it; with the slot stopped too, as a sequence's timer that ran out is.
void PulseForOnePlay(TTimerSlot& slot, const std::string& sound, std::chrono::nanoseconds now);

// The earliest end of a round's pulse among the slots in use; nothing while none pulses so.
std::optional<std::chrono::nanoseconds> FirstRoundPulseEnd();

// The set time in words: "1 hr", "01:30:00", "25 min", "02:30", "5 sec" or "nothing".
std::string SetTimeWords(int32_t hours, int32_t minutes, int32_t seconds);

// "%.2d": at least two digits.
std::string TwoDigits(int32_t value);

// Writes the three digit labels, as the hand drag does before it applies scSet.
void SetSlotDigits(TTimerSlot& slot, int32_t hours, int32_t minutes, int32_t seconds);

// Every change of a slot's state but the tick goes through here; each one is kept in
// timers.dat.
void ApplySlotCommand(TTimerSlot& slot, TSlotCommand command);

// Turns the repeat on or off in any state, and shows it on the set line; a slot that rings
// now rings on until its Reset.
void SetSlotRepeats(TTimerSlot& slot, bool repeats);

// The line under the Run button: the set time, and the round while the slot repeats.
std::string SetLineText(const TTimerSlot& slot);

// Grey for leading groups that are zero, then kDigitColour, or red when negative.
void UpdateDigitColours(TTimerSlot& slot, bool negative);

// The command a click on the Run button applies.
TSlotCommand RunButtonCommand(const TTimerSlot& slot);

// One tick of the slot's one-second timer: takes Remaining from the deadline, shows it
// and raises the alarm when it reaches 0, and times the next tick to the moment the time
// left is whole again. The title is the caller's.
void CountDown(TTimerSlot& slot);

// Redraws the slot's face from its time.
void DrawSlotFace(TTimerSlot& slot);

// The blink timer's redraw of a ringing face, which shows nothing but the blink level:
// while the level rests at either end of its swing the picture would come out the same,
// so it is neither drawn nor shown again. Every ringing face of one size is the same
// picture, so one that another slot has just drawn is copied rather than drawn again.
void DrawRingingFace(TTimerSlot& slot, const TTimerSlot* drawnThisTick = nullptr);

// The blink timer's period, and the ticks of one whole swing of BlinkLevel.
constexpr int32_t kBlinkIntervalMs = 40;
constexpr int32_t kBlinkSwingTicks = 54;

// Moves BlinkLevel one step along its swing between -80 and 180.
void StepBlinkLevel();

// Moves BlinkLevel as far as that many ticks of the blink timer would have.
void CatchUpBlinkLevel(int64_t ticks);

// The blink ticks to come, from BlinkLevel and BlinkStep as they are, that would show a
// ringing face just as it was shown at shownLevel: the rests at either end of the swing,
// where the level clamped to 0..100 stays. At most one whole swing.
int32_t UnchangedBlinkTicks(int32_t shownLevel);

// Forgets every slot's controls and time: the window that owned them is gone.
void ResetSlots();
