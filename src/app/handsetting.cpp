/*
 * Turns mouse events on a clock image into a new time for its slot. Moving over the face of a
 * timer that is not counting shows the pointing hand; a press under that cursor starts a drag,
 * further moves set the time, and the release ends it with a sound. The handlers share
 * HandDragging.
 */
#include "app/handsetting.h"

#include <QCursor>

#include <string>

#include "app/alarmsound.h"
#include "face/handdrag.h"
#include "layout/ladder.h"

bool HandDragging = false;

bool SetTimeFromPoint(TTimerSlot& slot, int32_t x, int32_t y) {
    const std::optional<int32_t> minute = MinuteAtPoint(x, y);
    if (!minute)
        return false;
    const int32_t hours = ParseStoredInteger(slot.HoursLabel->Caption());
    const std::optional<THandTime> time = MoveHand(*minute, slot.SetMinute, hours);
    // The point had an angle but MoveHand gave no time: the slot stays as it is, and true lets the
    // drag begin or go on.
    if (!time)
        return true;
    // In seconds: minute 5 with 1 hour gives 300 + 3600 = 3900.
    slot.Remaining = time->Minute * 60 + time->Hours * 3600;
    slot.SetMinute = time->Minute;
    SetSlotDigits(slot, time->Hours, time->Minute, 0);
    ApplySlotCommand(slot, scSet);
    return true;
}

void PlayHandSetSound() {
    if (!SoundMuted())
        PlayOtherSound("sethand.wav");
}

void I_Clock0MouseMove(QObject* sender, const TMouseInfo& mouse) {
    TTimerSlot& slot = SlotOf(sender);
    if (HandDragging) {
        SetTimeFromPoint(slot, mouse.X, mouse.Y);
        return;
    }
    // The cursor doubles as the result of the last hover test, which a press reads.
    if (InsideClockFace(mouse.X, mouse.Y) && !slot.Counting)
        slot.ClockImage->setCursor(Qt::PointingHandCursor);
    else
        slot.ClockImage->unsetCursor();
}

void I_Clock0MouseDown(QObject* sender, const TMouseInfo& mouse) {
    TTimerSlot& slot = SlotOf(sender);
    if (slot.Counting)
        return;
    // A press where no angle can be taken leaves HandDragging false.
    if (slot.ClockImage->cursor().shape() == Qt::PointingHandCursor)
        HandDragging = SetTimeFromPoint(slot, mouse.X, mouse.Y);
}

void I_Clock0MouseUp(QObject* /*sender*/, const TMouseInfo& /*mouse*/) {
    if (!HandDragging)
        return;
    PlayHandSetSound();
    HandDragging = false;
}
