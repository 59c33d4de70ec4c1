#include "app/timersequence.h"

#include <vector>

#include "app/alarmnotice.h"
#include "app/alarmsound.h"
#include "app/apptitle.h"
#include "app/slotsound.h"
#include "app/timerkeeper.h"

namespace {

TSequenceShape ShapeOf(TSequenceSpan span) {
    TSequenceShape shape;
    for (int32_t i = span.First; i <= span.Last; ++i)
        shape.Periods.push_back(SlotSetTime(Slots[i]));
    shape.Repeats = Slots[span.Last].Repeats;
    shape.Rounds = Slots[span.Last].Rounds;
    return shape;
}

// The timer that ran out, back at its set time and ready to run again; the sequence's
// repeat, which its last timer keeps, stays (scReset keeps it in a sequence).
void BackToSetTime(TTimerSlot& slot) {
    ApplySlotCommand(slot, scReset);
}

// The next step's timer counts from the deadline of the one before.
void StartStep(TTimerSlot& slot, std::chrono::nanoseconds deadline) {
    if (slot.Counting || slot.LastCommand == scPause)
        BackToSetTime(slot);
    ApplySlotCommand(slot, scStart);
    slot.Deadline = deadline;
    slot.CountTimer->SetEnabled(false); // a fresh period, ticking on the deadline's seconds
    slot.CountTimer->SetEnabled(true);
}

} // namespace

TSequenceSpan SpanOf(int32_t index) {
    std::vector<bool> links;
    for (int32_t i = 0; i < SlotCount; ++i)
        links.push_back(Slots[i].Linked && i + 1 < SlotCount);
    if (index < 0 || index >= SlotCount)
        return {index, index};
    return SequenceSpan(links, index);
}

int32_t IndexOfSlot(const TTimerSlot& slot) {
    return int32_t(&slot - Slots.data());
}

bool InSequence(const TTimerSlot& slot) {
    const TSequenceSpan span = SpanOf(IndexOfSlot(slot));
    return span.First != span.Last;
}

int32_t ShownRound(const TTimerSlot& slot) {
    const TTimerSlot& last = Slots[SpanOf(IndexOfSlot(slot)).Last];
    return last.Repeats ? last.Round : 0;
}

int32_t ShownRounds(const TTimerSlot& slot) {
    const TTimerSlot& last = Slots[SpanOf(IndexOfSlot(slot)).Last];
    return last.Repeats ? last.Rounds : 0;
}

void SetSequenceRound(const TTimerSlot& slot, int32_t round) {
    Slots[SpanOf(IndexOfSlot(slot)).Last].Round = round;
    ShowSequenceLines(slot);
}

void ShowSequenceLines(const TTimerSlot& slot) {
    const TSequenceSpan span = SpanOf(IndexOfSlot(slot));
    for (int32_t i = span.First; i <= span.Last; ++i)
        if (Slots[i].SetLabel)
            Slots[i].SetLabel->SetCaption(SetLineText(Slots[i]));
}

bool HandsOver(const TTimerSlot& slot, std::chrono::nanoseconds now) {
    if (!slot.Counting || slot.AlarmFired || now < slot.Deadline || !InSequence(slot))
        return false;
    const TSequenceSpan span = SpanOf(IndexOfSlot(slot));
    return FollowsOn(ShapeOf(span),
                     {IndexOfSlot(slot) - span.First, Slots[span.Last].Round, slot.Deadline});
}

void EndStep(TTimerSlot& slot, std::chrono::nanoseconds now) {
    const TTimersWatchHold hold; // the bus sees the hand-over as one change
    const TSequenceSpan span = SpanOf(IndexOfSlot(slot));
    const TSequenceShape shape = ShapeOf(span);
    const int32_t roundBefore = ShownRound(slot);
    const TSequenceSpot at = SequenceAt(
        shape, {IndexOfSlot(slot) - span.First, Slots[span.Last].Round, slot.Deadline}, now);
    // The sound first, before the timers change and are drawn: it is heard on the dot. A
    // sequence that ended on the way rings for good on its last timer, with the alarm's
    // loop: no round's end before it.
    const bool endsNow = !FollowsOn(shape, at) && now >= at.Deadline;
    const std::string sound = SlotAlarmSound(slot);
    if (!endsNow && !SoundMuted())
        SoundRoundEnd(sound);
    TTimerSlot& next = Slots[span.First + at.Step];
    if (&next != &slot) {
        BackToSetTime(slot);
        StartStep(next, at.Deadline);
    } else {
        next.Deadline = at.Deadline;
    }
    SetSequenceRound(next, at.Round);
    if (!endsNow) {
        ShowStepNotice(slot, next, roundBefore);
        // The face that ran out pulses for the play, then rests at its set time.
        PulseForOnePlay(slot, sound, now);
        DrawSlotFace(slot);
    }
    if (&next != &slot)
        CountDown(next);
    SaveTimers();
}
