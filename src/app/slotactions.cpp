#include "app/slotactions.h"

#include <algorithm>

#include "app/handsetting.h"
#include "app/mainwindow.h"
#include "app/slotaccess.h"
#include "app/timeentry.h"
#include "layout/ladder.h"
#include "platform/application.h"

namespace {

TMenuShower& Shower() {
    static TMenuShower shower;
    return shower;
}

int32_t DigitsTime(const TTimerSlot& slot) {
    return ParseStoredInteger(slot.HoursLabel->Caption()) * 3600 +
           ParseStoredInteger(slot.MinutesLabel->Caption()) * 60 +
           ParseStoredInteger(slot.SecondsLabel->Caption());
}

void SetSlotTime(TTimerSlot& slot, int32_t hours, int32_t minutes, int32_t seconds) {
    SetSlotDigits(slot, hours, minutes, seconds);
    ApplySlotCommand(slot, scSet);
}

} // namespace

int32_t SteppedTime(int32_t seconds, int32_t minutes) {
    if (minutes > 0) {
        if (seconds >= kLongestHandTime)
            return seconds;
        return std::min(seconds / 60 * 60 + minutes * 60, kLongestHandTime);
    }
    return std::max((seconds + 59) / 60 * 60 + minutes * 60, 0);
}

const char* CommandCaption(TSlotCommand command) {
    switch (command) {
    case scPause:
        return "Pause";
    case scResume:
        return "Resume";
    case scReset:
        return "Reset";
    case scSet:
    case scStart:
        break;
    }
    return "Run";
}

void PressRunButton(TF_Main& form, TTimerSlot& slot) {
    if (slot.RunButton->isEnabled())
        form.B_Run0Click(slot.RunButton);
}

void StepSlotTime(TTimerSlot& slot, int32_t minutes) {
    if (slot.Counting)
        return;
    const int32_t before = DigitsTime(slot);
    const int32_t after = SteppedTime(before, minutes);
    if (after == before)
        return;
    SetSlotTime(slot, after / 3600, after % 3600 / 60, after % 60);
    PlayHandSetSound();
}

void ClearSlot(TTimerSlot& slot) {
    if (!slot.Counting)
        SetSlotTime(slot, 0, 0, 0);
}

void AskSlotTime(int32_t index, const std::string& typed) {
    if (Slots[index].Counting) {
        ShowMessage("The timer is counting!");
        return;
    }
    const std::optional<TTypedTime> time = EnterTime(SlotName(index), typed);
    // A dialog lets the timers tick: check again before the time changes.
    if (time && !Slots[index].Counting)
        SetSlotTime(Slots[index], time->Hours, time->Minutes, time->Seconds);
}

void EditSlotNote(TF_Main& form, int32_t index) {
    form.L_Comment0Click(Slots[index].CommentLabel);
}

std::unique_ptr<QMenu> MakeSlotMenu(TF_Main& form, int32_t index) {
    auto menu = std::make_unique<QMenu>(&form);
    TTimerSlot& slot = Slots[index];
    const auto add = [&menu](const QString& text, bool enabled, auto action) {
        QAction* item = menu->addAction(text);
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, menu.get(), action);
    };
    add(QString("&") + CommandCaption(RunButtonCommand(slot)), slot.RunButton->isEnabled(),
        [&form, &slot] { PressRunButton(form, slot); });
    menu->addSeparator();
    add("&Set Time…", !slot.Counting, [index] { AskSlotTime(index, ""); });
    add("&Clear", !slot.Counting, [&slot] { ClearSlot(slot); });
    menu->addSeparator();
    add("&Note…", true, [&form, index] { EditSlotNote(form, index); });
    return menu;
}

void ShowSlotMenu(TF_Main& form, int32_t index, const QPoint& at) {
    const std::unique_ptr<QMenu> menu = MakeSlotMenu(form, index);
    if (Shower())
        Shower()(*menu, at);
    else
        menu->exec(at);
}

TMenuShower ReplaceMenuShower(TMenuShower shower) {
    TMenuShower previous = std::move(Shower());
    Shower() = std::move(shower);
    return previous;
}
