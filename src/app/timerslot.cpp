#include "app/timerslot.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <QCoreApplication>
#include <QMetaObject>

#include "app/alarmnotice.h"
#include "app/alarmsound.h"
#include "app/apptitle.h"
#include "app/repeatrounds.h"
#include "app/roundpulse.h"
#include "app/slotaccess.h"
#include "app/slotsound.h"
#include "app/soundsettings.h"
#include "app/timerkeeper.h"
#include "app/timersequence.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/syscolor.h"

std::array<TTimerSlot, kSlotCapacity> Slots;
int32_t SlotCount = 0;
int32_t BlinkStep = 1;

namespace {

TSlotHost& Host() {
    static TSlotHost host;
    return host;
}

int32_t Saturate(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// The number a digit label shows; the labels only ever hold digits this program wrote.
int32_t LabelValue(const TLabel& label) {
    const std::string text = label.Caption();
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ShowRunButton(TTimerSlot& slot, const char* caption, TColor colour, bool enabled) {
    slot.RunButton->SetCaption(QCoreApplication::translate("TimerSlot", caption).toStdString());
    slot.RunButton->SetFontColor(colour);
    slot.RunButton->setEnabled(enabled);
}

// The set time read back from the digit labels.
void TakeTimeFromLabels(TTimerSlot& slot) {
    const int64_t total = int64_t(LabelValue(*slot.SecondsLabel)) +
                          60 * int64_t(LabelValue(*slot.MinutesLabel)) +
                          3600 * int64_t(LabelValue(*slot.HoursLabel));
    slot.Remaining = Saturate(total);
    slot.SetMinute = (slot.Remaining % 3600) / 60;
}

// Whole seconds to the deadline, rounded up: the count reaches 0, and the alarm comes, at
// the deadline and never before it. Below 0 it is the whole seconds since.
int32_t SecondsLeft(std::chrono::nanoseconds left) {
    return Saturate(std::chrono::ceil<std::chrono::seconds>(left).count());
}

// Milliseconds until the time left is next a whole number of seconds, rounded up so that a
// tick then comes at that moment or just after it.
int32_t NextWholeSecondIn(std::chrono::nanoseconds left) {
    using namespace std::chrono;
    const nanoseconds part = left - floor<seconds>(left);
    return int32_t(ceil<milliseconds>(part == nanoseconds(0) ? seconds(1) : part).count());
}

// The digits hold two places for the hours: longer overtime stops at their largest value.
constexpr int64_t kLongestShownTime = kLongestTimeLeft;

// Shows seconds, at most 99:59:59, on the digit labels.
void ShowSeconds(TTimerSlot& slot, int64_t seconds) {
    const int64_t shown = std::min(std::abs(seconds), kLongestShownTime);
    const int32_t hours = int32_t(shown / 3600);
    const int32_t minutes = int32_t((shown - 3600 * int64_t(hours)) / 60);
    SetSlotDigits(slot, hours, minutes, int32_t(shown - 3600 * int64_t(hours) - 60 * minutes));
}

// One more minute, up to 99:59:59 left. A ringing timer counts it down from now; a
// running one keeps the deadline's part of a second, so its ticks stay where they were.
void Extend(TTimerSlot& slot) {
    constexpr int32_t kMinute = 60;
    if (SlotRings(slot)) {
        if (!SoundMuted())
            StopAlarmSound(); // the one sound, as scReset stops it
        WithdrawAlarmNotice(slot);
        slot.Remaining = kMinute;
        slot.Deadline = Clock().Now() + std::chrono::seconds(kMinute);
        slot.CountTimer->SetEnabled(false); // a fresh period: ticks on the new deadline's seconds
        //: The Run button's caption: about seven letters fit; a longer one is drawn smaller.
        ShowRunButton(slot, QT_TRANSLATE_NOOP("TimerSlot", "Pause"), kPauseCaptionColour, true);
    } else if (slot.Counting || slot.LastCommand == scPause) {
        const int32_t added = std::clamp(kLongestTimeLeft - slot.Remaining, 0, kMinute);
        slot.Remaining += added;
        if (slot.Counting)
            slot.Deadline += std::chrono::seconds(added);
    }
    slot.SetMinute = (slot.Remaining % 3600) / 60;
    ShowSeconds(slot, slot.Remaining);
}

// The sound first, before anything is drawn: it is heard on the dot.
void SoundAlarm(TTimerSlot& slot) {
    if (!SoundMuted())
        StartAlarmSound(SlotAlarmSound(slot));
}

// Loading the sound module and the file takes longer than an alarm may be late, and
// they hold more memory than the rest of the window: a counting timer has them loaded in
// its last seconds. After the command's or the tick's own drawing, and not at all in a
// window gone meanwhile.
constexpr int32_t kSoundReadyAhead = 3; // seconds

void ReadyAlarmSound(TTimerSlot& slot) {
    if (!slot.Counting || slot.Remaining <= 0 || slot.Remaining > kSoundReadyAhead || SoundMuted())
        return;
    QMetaObject::invokeMethod(
        slot.RunButton,
        [name = SlotAlarmSound(slot)] {
            if (!SoundMuted())
                SoundService().Prepare(name);
        },
        Qt::QueuedConnection);
}

void RaiseAlarm(TTimerSlot& slot) {
    slot.AlarmFired = true;
    //: The Run button's caption: about seven letters fit; a longer one is drawn smaller.
    ShowRunButton(slot, QT_TRANSLATE_NOOP("TimerSlot", "Reset"), kRunCaptionColour, true);
    ShowAlarmNotice(slot);
    if (Host().AlarmRaised)
        Host().AlarmRaised();
    Application.SetTitle(kAppTitle);
    AnnounceAlarm(slot);
}

} // namespace

void SetSlotHost(TSlotHost host) {
    Host() = std::move(host);
}

bool SoundMuted() {
    return Host().SoundMuted && Host().SoundMuted();
}

TTimerSlot& SlotOf(const QObject* control) {
    return Slots[std::clamp(Tag(control), 0, kSlotCapacity - 1)];
}

std::chrono::seconds SlotSetTime(const TTimerSlot& slot) {
    return std::chrono::hours(slot.SetHours) + std::chrono::minutes(slot.SetMinutes) +
           std::chrono::seconds(slot.SetSeconds);
}

bool SlotRings(const TTimerSlot& slot) {
    return slot.Counting && slot.Remaining <= 0;
}

bool SlotPulses(const TTimerSlot& slot) {
    return SlotRings(slot) || slot.Pulsing;
}

bool EndRoundPulseBy(TTimerSlot& slot, std::chrono::nanoseconds now) {
    if (!slot.Pulsing)
        return false;
    if (now < slot.PulseEnd)
        return true;
    slot.Pulsing = false;
    DrawSlotFace(slot);
    return false;
}

void PulseForOnePlay(TTimerSlot& slot, const std::string& sound, std::chrono::nanoseconds now) {
    slot.Pulsing = true;
    slot.PulseEnd = now + RoundPulseLength(sound);
    if (Host().WakeBlinkTimer) // before the face is drawn: the pulse as it is now
        Host().WakeBlinkTimer();
}

std::optional<std::chrono::nanoseconds> FirstRoundPulseEnd() {
    std::optional<std::chrono::nanoseconds> first;
    for (int32_t i = 0; i < SlotCount; ++i)
        if (Slots[i].Pulsing && (!first || Slots[i].PulseEnd < *first))
            first = Slots[i].PulseEnd;
    return first;
}

std::string SetTimeWords(int32_t hours, int32_t minutes, int32_t seconds) {
    char text[48];
    if (hours != 0 && minutes == 0 && seconds == 0)
        return QCoreApplication::translate("TimerSlot", "%n hr", nullptr, hours).toStdString();
    else if (hours != 0)
        std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", hours, minutes, seconds);
    else if (minutes != 0 && seconds == 0)
        return QCoreApplication::translate("TimerSlot", "%n min", nullptr, minutes).toStdString();
    else if (minutes != 0)
        std::snprintf(text, sizeof text, "%.2d:%.2d", minutes, seconds);
    else if (seconds != 0)
        return QCoreApplication::translate("TimerSlot", "%n sec", nullptr, seconds).toStdString();
    else
        return QCoreApplication::translate("TimerSlot", "nothing").toStdString();
    return text;
}

std::string TwoDigits(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

void SetSlotDigits(TTimerSlot& slot, int32_t hours, int32_t minutes, int32_t seconds) {
    slot.HoursLabel->SetCaption(TwoDigits(hours));
    slot.MinutesLabel->SetCaption(TwoDigits(minutes));
    slot.SecondsLabel->SetCaption(TwoDigits(seconds));
}

void ApplySlotCommand(TTimerSlot& slot, TSlotCommand command) {
    switch (command) {
    case scSet:
        slot.SetHours = LabelValue(*slot.HoursLabel);
        slot.SetMinutes = LabelValue(*slot.MinutesLabel);
        slot.SetSeconds = LabelValue(*slot.SecondsLabel);
        TakeTimeFromLabels(slot);
        slot.SetLabel->SetCaption(SetLineText(slot));
        //: The Run button's caption: about seven letters fit; a longer one is drawn smaller.
        ShowRunButton(slot, QT_TRANSLATE_NOOP("TimerSlot", "Run"), kRunCaptionColour,
                      slot.Remaining > 0);
        slot.Counting = false;
        break;
    case scStart:
        slot.Round = 1;
        SetSequenceRound(slot, 1); // a run of a sequence starts in its first round
        slot.SetLabel->SetCaption(SetLineText(slot));
        [[fallthrough]];
    case scResume:
        ShowRunButton(slot, QT_TRANSLATE_NOOP("TimerSlot", "Pause"), kPauseCaptionColour, true);
        slot.Counting = true;
        // The part of a second run before a pause is dropped, as the fresh timer period is.
        slot.Deadline = Clock().Now() + std::chrono::seconds(slot.Remaining);
        break;
    case scPause:
        ShowRunButton(slot, QT_TRANSLATE_NOOP("TimerSlot", "Run"), kRunCaptionColour, true);
        slot.Counting = false;
        break;
    case scReset:
        // One sound plays for the whole program: this silences every ringing slot. A timer
        // reset before its alarm leaves another's sound playing.
        if (SlotRings(slot) && !SoundMuted())
            StopAlarmSound();
        WithdrawAlarmNotice(slot);
        SetSlotDigits(slot, slot.SetHours, slot.SetMinutes, slot.SetSeconds);
        TakeTimeFromLabels(slot);
        ShowRunButton(slot, QT_TRANSLATE_NOOP("TimerSlot", "Run"), kRunCaptionColour,
                      slot.Remaining > 0);
        slot.Counting = false;
        // A lone timer's repeat ends; a sequence's stays with its last timer, to run again.
        if (!InSequence(slot)) {
            slot.Repeats = false;
            slot.Rounds = 0;
        }
        slot.Round = 1;
        SetSequenceRound(slot, 1);
        slot.SetLabel->SetCaption(SetLineText(slot));
        break;
    case scExtend:
        Extend(slot);
        break;
    }
    slot.CountTimer->SetEnabled(slot.Counting);
    ReadyAlarmSound(slot);
    slot.AlarmFired = false;
    slot.RanOutWhileClosed = false;
    slot.Pulsing = false;
    if (command != scExtend)
        slot.LastCommand = command;
    DrawSlotFace(slot);
    UpdateDigitColours(slot, false);
    Application.SetTitle(kAppTitle);
    ShowTimersOnTaskbar();
    TellSlotState(slot);
    SaveTimers();
}

void SetSlotRepeats(TTimerSlot& slot, bool repeats) {
    slot.Repeats = repeats;
    slot.SetLabel->SetCaption(SetLineText(slot));
    TellSlotState(slot);
    SaveTimers();
}

std::string SetLineText(const TTimerSlot& slot) {
    const QString set =
        QString::fromStdString(SetTimeWords(slot.SetHours, slot.SetMinutes, slot.SetSeconds));
    if (const int32_t rounds = ShownRounds(slot); rounds > 0)
        //: The line under the Run button of a timer that repeats a number of rounds, alone or
        //: in a sequence; %1 is the set time, such as "25 min", %2 the round it counts now,
        //: %3 the rounds it counts in all. About twenty letters fit.
        return QCoreApplication::translate("TimerSlot", "%1 · round %2/%3")
            .arg(set)
            .arg(ShownRound(slot))
            .arg(rounds)
            .toStdString();
    if (const int32_t round = ShownRound(slot); round > 0)
        //: The line under the Run button of a repeating timer; %1 is the set time, such as
        //: "25 min", %2 the round it counts now. About twenty letters fit.
        return QCoreApplication::translate("TimerSlot", "%1 · round %2")
            .arg(set)
            .arg(round)
            .toStdString();
    //: The line under the Run button, above the timer's note; %1 is the set time, such as
    //: "25 min" or "01:30:00". About twenty letters fit.
    return QCoreApplication::translate("TimerSlot", "%1 was set for").arg(set).toStdString();
}

void UpdateDigitColours(TTimerSlot& slot, bool negative) {
    const TColor colour = negative ? kNegativeDigitColour : kDigitColour;
    const int32_t hours = LabelValue(*slot.HoursLabel);
    const int32_t minutes = LabelValue(*slot.MinutesLabel);
    const int32_t seconds = LabelValue(*slot.SecondsLabel);
    slot.HoursLabel->SetFontColor(hours == 0 ? kZeroGroupColour : colour);
    slot.MinutesLabel->SetFontColor(hours == 0 && minutes == 0 ? kZeroGroupColour : colour);
    slot.SecondsLabel->SetFontColor(hours == 0 && minutes == 0 && seconds == 0 ? kZeroGroupColour
                                                                               : colour);
}

TSlotCommand RunButtonCommand(const TTimerSlot& slot) {
    if (slot.Counting)
        return slot.Remaining <= 0 ? scReset : scPause;
    return slot.LastCommand == scPause ? scResume : scStart;
}

// A repeating slot past its deadline goes on to the round counting now, however many
// deadlines it slept through, and sounds its alarm once for them; its face pulses for as
// long as that one play lasts from now, with sound on or muted.
void EndRound(TTimerSlot& slot, std::chrono::nanoseconds now) {
    const std::chrono::seconds period = SlotSetTime(slot);
    TRound next = RoundAt({slot.Round, slot.Deadline}, period, now);
    // With a limit, the last round rings for good from its own deadline.
    if (slot.Rounds > 0 && next.Number > slot.Rounds)
        next = {slot.Rounds, RoundDeadline({slot.Round, slot.Deadline}, period, slot.Rounds)};
    slot.Round = next.Number;
    slot.Deadline = next.Deadline;
    slot.SetLabel->SetCaption(SetLineText(slot));
    if (next.Deadline <= now)
        return; // its last round ran out too: the slot rings for good
    const std::string sound = SlotAlarmSound(slot);
    if (!SoundMuted())
        SoundRoundEnd(sound);
    ShowRoundNotice(slot);
    PulseForOnePlay(slot, sound, now);
}

void CountDown(TTimerSlot& slot) {
    const std::chrono::nanoseconds now = Clock().Now();
    if (HandsOver(slot, now)) {
        EndStep(slot, now);
        if (!slot.Counting)
            return; // the next timer counts on
    }
    const bool roundEnds = slot.Repeats && slot.Counting && !slot.AlarmFired &&
                           now >= slot.Deadline && !InSequence(slot) &&
                           (slot.Rounds == 0 || slot.Round < slot.Rounds);
    if (roundEnds)
        EndRound(slot, now);
    const std::chrono::nanoseconds left = slot.Deadline - now;
    slot.Remaining = SecondsLeft(left);
    // Ticks follow the deadline's seconds: after a restore, or a tick that came early, the
    // next one comes when the time left is whole again rather than a period later.
    if (const int32_t next = NextWholeSecondIn(left); next != slot.CountTimer->Interval())
        slot.CountTimer->SetNextTick(next);
    const int64_t shown = std::min(std::abs(int64_t(slot.Remaining)), kLongestShownTime);
    const int32_t minutes = int32_t(shown % 3600 / 60);
    const bool alarmDue = slot.Remaining <= 0 && !slot.AlarmFired;
    if (alarmDue) {
        SoundAlarm(slot);
        if (Host().WakeBlinkTimer) // before drawing: the first ringing face shows the pulse as it
                                   // is now
            Host().WakeBlinkTimer();
    }
    if (slot.Remaining >= 0) {
        slot.SetMinute = minutes;
        DrawSlotFace(slot); // below zero the blink timer redraws the face
    }
    ShowSeconds(slot, slot.Remaining);
    UpdateDigitColours(slot, slot.Remaining < 0);
    if (roundEnds)
        TellSlotState(slot); // the new round, however little the time left moved
    else
        TellTimeLeft(slot);
    ReadyAlarmSound(slot);
    if (alarmDue)
        RaiseAlarm(slot);
}

void DrawSlotFace(TTimerSlot& slot) {
    slot.RingingFrame = {};
    if (slot.Face.Width == 0)
        return; // no picture until the layout binds one
    // A round's pulse shows the face of a ringing timer, with no time left, whether the
    // slot counts on or, a sequence's step over, stopped.
    DrawClockFace({slot.Face, slot.Pulsing ? 0 : slot.Remaining, slot.Counting || slot.Pulsing,
                   slot.HandPoints, slot.ClockImage});
}

void DrawRingingFace(TTimerSlot& slot, const TTimerSlot* drawnThisTick) {
    const TRingingFrame frame{std::clamp(BlinkLevel, 0, 100), slot.Face.Bits, slot.Face.Width,
                              ButtonFaceColor()};
    if (slot.RingingFrame == frame)
        return;
    // The other face shows this very frame when its own picture holds it.
    const bool sameFrame = drawnThisTick && drawnThisTick->RingingFrame ==
                                                TRingingFrame{frame.Level, drawnThisTick->Face.Bits,
                                                              frame.Width, frame.Colour};
    if (!sameFrame) {
        DrawSlotFace(slot);
    } else {
        std::memcpy(slot.Face.Bits, drawnThisTick->Face.Bits, size_t(slot.Face.ImageSize));
        slot.HandPoints = drawnThisTick->HandPoints;
        slot.ClockImage->Refresh();
    }
    slot.RingingFrame = frame;
}

void StepBlinkLevel() {
    BlinkLevel += 10 * BlinkStep;
    if (BlinkLevel > 180) {
        BlinkLevel = 180;
        BlinkStep = -1;
    }
    if (BlinkLevel < -80) {
        BlinkLevel = -80;
        BlinkStep = 1;
    }
}

void CatchUpBlinkLevel(int64_t ticks) {
    for (int64_t i = 0; i < ticks % kBlinkSwingTicks; ++i)
        StepBlinkLevel(); // the swing repeats itself every kBlinkSwingTicks ticks
}

int32_t UnchangedBlinkTicks(int32_t shownLevel) {
    const int32_t level = BlinkLevel, step = BlinkStep;
    const int32_t shown = std::clamp(shownLevel, 0, 100);
    int32_t ticks = 0;
    while (ticks < kBlinkSwingTicks && std::clamp(BlinkLevel, 0, 100) == shown) {
        ++ticks;
        StepBlinkLevel();
    }
    BlinkLevel = level;
    BlinkStep = step;
    return ticks;
}

void ResetSlots() {
    Slots = {};
    SlotCount = 0;
}
