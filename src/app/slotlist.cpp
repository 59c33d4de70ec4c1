#include "app/slotlist.h"

#include "app/mainwindow.h"
#include "app/timercommands.h"
#include "app/timerkeeper.h"
#include "app/timerslot.h"
#include "app/windowlayout.h"
#include "layout/metrics.h"

namespace {

void UpdateTimerMenu() {
    F_Main->MI_TimerAdd->setEnabled(SlotCount < kSlotCapacity);
    F_Main->MI_TimerRemove->setEnabled(SlotCount > 1);
}

} // namespace

void ShowNextSlot() {
    ++SlotCount;
    TTimerSlot& slot = Slots[SlotCount - 1];
    slot.CommentLabel->SetCaption("???");
    slot.Sound.clear(); // a new timer rings with the window's sound
    SetSlotDigits(slot, 0, 0, 0);
    // Set before it is placed: the layout draws its face once, as set (a slot out of use
    // has no picture to draw on, so setting it draws nothing).
    ApplySlotCommand(slot, scSet);
    SetClockSize(ClockSize, true, true);
    UpdateTimerMenu();
}

void HideLastSlot() {
    --SlotCount;
    TTimerSlot& slot = Slots[SlotCount];
    slot.ClockImage->hide();
    slot.TextPanel->hide();
    // The picture's memory goes now; the face stays empty until the layout binds it again.
    slot.ClockImage->Picture() = TBitmap();
    slot.ClockImage->Invalidate();
    slot.Face = {};
    FitFormToSlots(Slots[SlotCount - 1]);
    UpdateTimerMenu();
    SaveTimers();
}

void AddTimer() {
    SayRefusal(AppendTimer());
}

void RemoveTimer() {
    SayRefusal(DropTimer(SlotCount - 1));
}
