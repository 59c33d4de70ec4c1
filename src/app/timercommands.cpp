/*
 * Carries out commands on the timers in Slots, by index, and answers what came of them. A timer's
 * state is not stored as such: StateOf works it out from the slot each time, and a command tests
 * it before changing anything. Most of the work then goes through ApplySlotCommand, while links,
 * rounds and notes are written to the slot and its labels. StartFreeTimer and StartSequence are
 * built from the simpler commands: they check all their input first, then set times, notes, links
 * and repeats, and run the timer last.
 */
#include "app/timercommands.h"

#include <QCoreApplication>

#include <algorithm>

#include "app/linkmarks.h"
#include "app/recenttimes.h"
#include "app/slotaccess.h"
#include "app/slotlist.h"
#include "app/timerkeeper.h"
#include "app/timersequence.h"
#include "app/timerslot.h"
#include "layout/ladder.h"
#include "platform/application.h"

namespace {

bool Exists(int32_t index) {
    return index >= 0 && index < SlotCount;
}

TTimerState StateOf(const TTimerSlot& slot) {
    // Asked first because a slot goes on counting past its deadline, so Counting alone would call
    // a ringing timer running. Pause has no flag of its own; only the last command tells it from
    // stopped.
    if (SlotRings(slot))
        return TTimerState::Ringing;
    if (slot.Counting)
        return TTimerState::Running;
    return slot.LastCommand == scPause ? TTimerState::Paused : TTimerState::Stopped;
}

// Applies command to the timer at index when it is in one of the states it is taken in.
TCommandAnswer Apply(int32_t index, TSlotCommand command,
                     std::initializer_list<TTimerState> takenIn, TCommandAnswer refusal) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    // Returning at the first match applies the command once at most, even though it changes the
    // state being compared.
    for (const TTimerState state : takenIn) {
        if (StateOf(slot) == state) {
            ApplySlotCommand(slot, command);
            return TCommandAnswer::Taken;
        }
    }
    return refusal;
}

// A run starts with the set time: the time goes to the front of the recent times.
void Started(const TTimerSlot& slot) {
    NoteTimeRun(int32_t(SlotSetTime(slot).count()), slot.CommentLabel->Caption());
}

// Why a command was refused, in English; the two the window shows are marked for
// translation in the context "TimerCommands".
const char* AnswerSource(TCommandAnswer answer) {
    switch (answer) {
    case TCommandAnswer::Taken:
        break;
    case TCommandAnswer::NoSuchTimer:
        return "There is no such timer!";
    case TCommandAnswer::NothingToRun:
        return "The timer has no time set!";
    case TCommandAnswer::NotRunning:
        return "The timer is not running!";
    case TCommandAnswer::NotPaused:
        return "The timer is not paused!";
    case TCommandAnswer::NotStarted:
        return "The timer has not been started!";
    case TCommandAnswer::Counting:
        return QT_TRANSLATE_NOOP("TimerCommands", "The timer is counting!");
    case TCommandAnswer::BadTime:
        return "At most 99:59:59, with minutes and seconds up to 59!";
    case TCommandAnswer::Full:
        return QT_TRANSLATE_N_NOOP("TimerCommands", "There can be only %n timers!");
    case TCommandAnswer::OnlyTimer:
        return "The last timer stays!";
    case TCommandAnswer::NotLast:
        return "Only the last timer can be removed!";
    case TCommandAnswer::NotFinished:
        return "The timer has not finished!";
    case TCommandAnswer::NoMoreTime:
        return "At most 99:59:59 can be left!";
    case TCommandAnswer::NoNextTimer:
        return "The last timer has no timer after it!";
    case TCommandAnswer::BadRounds:
        return "The rounds are counted from 0 (no end) up!";
    }
    return "";
}

} // namespace

// The text stays English, so no translation fills in %n; it is replaced by hand here. Sentences
// without %n pass unchanged.
std::string AnswerText(TCommandAnswer answer) {
    return QString::fromUtf8(AnswerSource(answer))
        .replace(QStringLiteral("%n"), QString::number(kSlotCapacity))
        .toStdString();
}

// Answers other than these two show nothing. For Full the capacity is passed as the count, which
// fills %n and picks the plural form of the user's language.
void SayRefusal(TCommandAnswer answer) {
    if (answer == TCommandAnswer::Counting)
        ShowMessage(
            QCoreApplication::translate("TimerCommands", AnswerSource(answer)).toStdString());
    else if (answer == TCommandAnswer::Full)
        ShowMessage(QCoreApplication::translate("TimerCommands", AnswerSource(answer), nullptr,
                                                kSlotCapacity)
                        .toStdString());
}

TCommandAnswer RunTimer(int32_t index) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    if (StateOf(slot) == TTimerState::Stopped && slot.Remaining <= 0)
        return TCommandAnswer::NothingToRun; // as the Run button is disabled then
    // Chosen before it is applied, because applying it changes the state the choice depends on.
    // Only a fresh start enters the recent times; a pause, a resume or the reset of a ringing
    // timer does not.
    const TSlotCommand command = RunButtonCommand(slot);
    ApplySlotCommand(slot, command);
    if (command == scStart)
        Started(slot);
    return TCommandAnswer::Taken;
}

TCommandAnswer PauseTimer(int32_t index) {
    return Apply(index, scPause, {TTimerState::Running}, TCommandAnswer::NotRunning);
}

TCommandAnswer ResumeTimer(int32_t index) {
    return Apply(index, scResume, {TTimerState::Paused}, TCommandAnswer::NotPaused);
}

TCommandAnswer ResetTimer(int32_t index) {
    return Apply(index, scReset, {TTimerState::Running, TTimerState::Paused, TTimerState::Ringing},
                 TCommandAnswer::NotStarted);
}

TCommandAnswer SetTimer(int32_t index, int32_t hours, int32_t minutes, int32_t seconds) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    // Counting covers a ringing timer as well as a running one; a paused one may be set.
    if (slot.Counting)
        return TCommandAnswer::Counting;
    // 0:00 is accepted and leaves a timer that RunTimer then refuses to start.
    if (hours < 0 || hours > 99 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return TCommandAnswer::BadTime;
    SetSlotDigits(slot, hours, minutes, seconds);
    ApplySlotCommand(slot, scSet);
    return TCommandAnswer::Taken;
}

TCommandAnswer SetTimerNote(int32_t index, const std::string& note) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    // The caption is where the note is stored: Started, ListTimers and KeptSlot read it there, so
    // it must change before SaveTimers writes the file.
    slot.CommentLabel->SetCaption(std::string(TrimSettingsValue(note)));
    TellSlotNote(slot);
    SaveTimers();
    return TCommandAnswer::Taken;
}

TCommandAnswer AppendTimer() {
    if (SlotCount >= kSlotCapacity)
        return TCommandAnswer::Full;
    // The new timer's index is the old SlotCount, which StartFreeTimer relies on.
    ShowNextSlot();
    return TCommandAnswer::Taken;
}

TCommandAnswer DropTimer(int32_t index) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    // Tested before NotLast and Counting, so a lone timer gets this answer even while it runs. It
    // also ensures that index - 1 below is a timer.
    if (SlotCount <= 1)
        return TCommandAnswer::OnlyTimer;
    if (index != SlotCount - 1)
        return TCommandAnswer::NotLast;
    if (Slots[index].Counting)
        return TCommandAnswer::Counting;
    HideLastSlot();
    // Left set, the link would lead on to whatever timer is appended here later. SetTimerLink
    // takes an unlink on the last timer and saves the row.
    SetTimerLink(index - 1, false); // it led to the timer removed
    return TCommandAnswer::Taken;
}

TCommandAnswer SetTimerRepeat(int32_t index, bool repeats) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    // A sequence repeats as a whole, and its last timer holds the repeat: with 0 linked to 1 and 1
    // to 2, a call for any of them changes timer 2.
    TTimerSlot& last = Slots[SpanOf(index).Last];
    // Otherwise a repeat turned on again later would take up the old limit instead of running
    // without end.
    if (!repeats)
        last.Rounds = 0;
    SetSlotRepeats(last, repeats);
    ShowSequenceLines(last);
    return TCommandAnswer::Taken;
}

TCommandAnswer SetTimerLink(int32_t index, bool linked) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    if (linked && index == SlotCount - 1)
        return TCommandAnswer::NoNextTimer;
    TTimerSlot& slot = Slots[index];
    // Set before SpanOf is asked below, which must already see the longer sequence. Otherwise the
    // repeat would be handed to this same slot and then cleared.
    slot.Linked = linked;
    // This slot was the end of its sequence and held the repeat, which now moves to the new end.
    // If timer 0 repeats for 3 rounds and is linked to a lone timer 1, timer 1 gets the 3 rounds
    // and the repeat, and timer 0 has neither.
    if (linked && slot.Repeats) {
        TTimerSlot& last = Slots[SpanOf(index).Last];
        last.Rounds = slot.Rounds;
        last.Repeats = true;
        slot.Repeats = false;
        slot.Rounds = 0;
    }
    ShowSequenceLines(slot);
    // The timer after it has joined or left a sequence too, so its line changes as well.
    if (index + 1 < SlotCount)
        ShowSequenceLines(Slots[index + 1]);
    TellSlotState(slot);
    ShowLinkMarks();
    SaveTimers();
    return TCommandAnswer::Taken;
}

TCommandAnswer SetTimerRounds(int32_t index, int32_t rounds) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    if (rounds < 0)
        return TCommandAnswer::BadRounds;
    TTimerSlot& last = Slots[SpanOf(index).Last];
    last.Rounds = rounds;
    // Setting rounds turns the repeat on, also for 0, which means no end and not "off".
    SetSlotRepeats(last, true);
    ShowSequenceLines(last);
    return TCommandAnswer::Taken;
}

std::vector<TTimerRecord> ListTimers() {
    std::vector<TTimerRecord> timers;
    for (int32_t i = 0; i < SlotCount; ++i) {
        const TTimerSlot& slot = Slots[i];
        // ShownRound gives two fields: above 0 the timer repeats, and otherwise the round is
        // listed as 1. A link counts only when a timer follows, as in KeptSlot.
        timers.push_back({i, StateOf(slot), slot.Remaining, slot.SetHours, slot.SetMinutes,
                          slot.SetSeconds, slot.CommentLabel->Caption(), ShownRound(slot) > 0,
                          std::max(ShownRound(slot), 1), slot.Linked && i + 1 < SlotCount,
                          ShownRounds(slot)});
    }
    return timers;
}

TCommandAnswer RestartTimer(int32_t index) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    switch (StateOf(slot)) {
    case TTimerState::Running:
    case TTimerState::Paused:
        return TCommandAnswer::NotFinished;
    case TTimerState::Ringing:
        // The reset brings the set time back into Remaining. The test after the switch needs that:
        // a ringing timer has nothing left and would be refused.
        ApplySlotCommand(slot, scReset);
        break;
    case TTimerState::Stopped:
        break;
    }
    if (slot.Remaining <= 0)
        return TCommandAnswer::NothingToRun;
    ApplySlotCommand(slot, scStart);
    Started(slot);
    return TCommandAnswer::Taken;
}

TCommandAnswer AddMinute(int32_t index) {
    if (!Exists(index))
        return TCommandAnswer::NoSuchTimer;
    TTimerSlot& slot = Slots[index];
    const TTimerState state = StateOf(slot);
    if (state == TTimerState::Stopped)
        return TCommandAnswer::NotStarted;
    // Only a timer already at the limit is refused; one with 99:59:30 left is taken, though less
    // than a minute fits.
    if (state != TTimerState::Ringing && slot.Remaining >= kLongestTimeLeft)
        return TCommandAnswer::NoMoreTime;
    ApplySlotCommand(slot, scExtend);
    return TCommandAnswer::Taken;
}

TCommandAnswer StartFreeTimer(int32_t hours, int32_t minutes, int32_t seconds,
                              const std::string& note, int32_t& index, bool repeats) {
    // SetTimer makes the same check, but only after a timer may have been appended; made here, a
    // refusal leaves the row alone.
    if (hours < 0 || hours > 99 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return TCommandAnswer::BadTime;
    if (hours == 0 && minutes == 0 && seconds == 0)
        return TCommandAnswer::NothingToRun;
    int32_t free = 0;
    // With timer 0 running and timer 1 stopped at 0:00 this stops at 1. With three timers all in
    // use it stops at 3, the index AppendTimer then creates.
    while (free < SlotCount &&
           !(StateOf(Slots[free]) == TTimerState::Stopped && Slots[free].Remaining <= 0))
        ++free;
    if (free == SlotCount && AppendTimer() != TCommandAnswer::Taken)
        return TCommandAnswer::Full;
    SetTimer(free, hours, minutes, seconds);
    // The note goes in before the run, since Started files the caption with the time. An empty one
    // leaves the timer's present note.
    if (!note.empty())
        SetTimerNote(free, note);
    if (repeats)
        SetTimerRepeat(free, true);
    RunTimer(free);
    index = free;
    return TCommandAnswer::Taken;
}

namespace {

bool Free(int32_t index) {
    // An index past the row counts as free because a timer can still be appended there; it is
    // tested first so that no unused slot is read.
    return index >= SlotCount ||
           (StateOf(Slots[index]) == TTimerState::Stopped && Slots[index].Remaining <= 0);
}

// The first index from which count free timers stand side by side, that no timer before
// follows on to; -1 when there is none.
int32_t FreeRun(int32_t count) {
    // With room for five, timer 0 running and an unlinked timer 1 free, a count of 3 fails at 0
    // and gives 1; StartSequence then appends timers 2 and 3.
    for (int32_t first = 0; first + count <= kSlotCapacity; ++first) {
        // A start beyond SlotCount would leave a gap in the row. A link from the timer before
        // would make the new timers part of its sequence.
        bool free = first <= SlotCount && (first == 0 || !Slots[first - 1].Linked);
        for (int32_t i = first; free && i < first + count; ++i)
            free = Free(i);
        if (free)
            return first;
    }
    return -1;
}

} // namespace

TCommandAnswer StartSequence(const std::vector<TSequenceStart>& timers, bool repeats,
                             int32_t rounds, int32_t& index) {
    // The whole list is checked before any timer is touched, so one bad entry refuses the sequence
    // and leaves nothing half set.
    for (const TSequenceStart& t : timers) {
        if (t.Hours < 0 || t.Hours > 99 || t.Minutes < 0 || t.Minutes > 59 || t.Seconds < 0 ||
            t.Seconds > 59)
            return TCommandAnswer::BadTime;
        if (t.Hours == 0 && t.Minutes == 0 && t.Seconds == 0)
            return TCommandAnswer::NothingToRun;
    }
    if (timers.empty())
        return TCommandAnswer::NothingToRun;
    if (rounds < 0)
        return TCommandAnswer::BadRounds;
    const int32_t count = int32_t(timers.size());
    const int32_t first = count <= kSlotCapacity ? FreeRun(count) : -1;
    if (first < 0)
        return TCommandAnswer::Full;
    // FreeRun keeps first + count within the capacity, so AppendTimer is not refused here and the
    // loop ends.
    while (SlotCount < first + count)
        AppendTimer();
    for (int32_t k = 0; k < count; ++k) {
        const int32_t i = first + k;
        const TSequenceStart& t = timers[size_t(k)];
        SetTimer(i, t.Hours, t.Minutes, t.Seconds);
        if (!t.Note.empty())
            SetTimerNote(i, t.Note);
        // A free timer may still hold a repeat from earlier use, which SetTimerLink would pass
        // along to the end of the new sequence.
        Slots[i].Repeats = false;
        Slots[i].Rounds = 0;
        // Three timers get true, true, false; the last false also cuts an old link to a timer
        // outside the sequence.
        SetTimerLink(i, k + 1 < count);
    }
    // Done once the links stand, so that SpanOf(first) reaches the last timer. A number of rounds
    // above 0 repeats even when repeats is false.
    if (rounds > 0)
        SetTimerRounds(first, rounds);
    else if (repeats)
        SetTimerRepeat(first, true);
    RunTimer(first);
    index = first;
    return TCommandAnswer::Taken;
}
