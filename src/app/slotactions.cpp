/*
 * Carries out the menu and keyboard actions on a timer slot through the timer commands. Stepping
 * reads the time back from the digit labels, works out the new one and hands it to SetTimer, whose
 * answer decides what follows. MakeSlotMenu enables its entries by the slot's state as the menu is
 * built, but the timers may move on while it is open, so the commands' own answers still count.
 */
#include "app/slotactions.h"

#include <algorithm>

#include "app/comment.h"
#include "app/handsetting.h"
#include "app/recenttimes.h"
#include "app/slotaccess.h"
#include "app/timeentry.h"
#include "app/timercommands.h"
#include "layout/ladder.h"

namespace {

// Empty until ReplaceMenuShower fills it; ShowSlotMenu then uses the menu's own exec.
TMenuShower& Shower() {
    static TMenuShower shower;
    return shower;
}

// Labels reading 1, 5 and 10 give 3600 + 300 + 10 = 3910 seconds.
int32_t DigitsTime(const TTimerSlot& slot) {
    return ParseStoredInteger(slot.HoursLabel->Caption()) * 3600 +
           ParseStoredInteger(slot.MinutesLabel->Caption()) * 60 +
           ParseStoredInteger(slot.SecondsLabel->Caption());
}

// The slot must be the element of Slots itself; the address of a copy would give a meaningless
// index.
int32_t IndexOf(const TTimerSlot& slot) {
    return int32_t(&slot - Slots.data());
}

} // namespace

int32_t SteppedTime(int32_t seconds, int32_t minutes) {
    if (minutes > 0) {
        // Without this test the min below would pull a time above the limit down on a step up.
        if (seconds >= kLongestHandTime)
            return seconds;
        return std::min(seconds / 60 * 60 + minutes * 60, kLongestHandTime);
    }
    // Adding 59 rounds up to the whole minute first: 292 seconds stepped by -1 become 300, then
    // 240. Stepped by +1, 292 is cut to 240 and becomes 300.
    return std::max((seconds + 59) / 60 * 60 + minutes * 60, 0);
}

const char* CommandCaption(TSlotCommand command) {
    switch (command) {
    case scPause:
        return QT_TRANSLATE_NOOP("SlotActions", "Pause");
    case scResume:
        return QT_TRANSLATE_NOOP("SlotActions", "Resume");
    case scReset:
        return QT_TRANSLATE_NOOP("SlotActions", "Reset");
    case scExtend:
        return QT_TRANSLATE_NOOP("SlotActions", "+1 min");
    case scSet:
    case scStart:
        break;
    }
    return QT_TRANSLATE_NOOP("SlotActions", "Run");
}

void StepSlotTime(TTimerSlot& slot, int32_t minutes) {
    if (slot.Counting)
        return;
    const int32_t before = DigitsTime(slot);
    const int32_t after = SteppedTime(before, minutes);
    // At a limit the time stays the same, so neither the command nor the click happens.
    if (after == before)
        return;
    if (SetTimer(IndexOf(slot), after / 3600, after % 3600 / 60, after % 60) ==
        TCommandAnswer::Taken)
        PlayHandSetSound();
}

void ClearSlot(TTimerSlot& slot) {
    SetTimer(IndexOf(slot), 0, 0, 0);
}

void AskSlotTime(int32_t index, const std::string& typed) {
    if (Slots[index].Counting) {
        SayRefusal(TCommandAnswer::Counting);
        return;
    }
    // A dialog lets the timers tick: the command checks again before the time changes.
    if (const std::optional<TEnteredTime> time = EnterTime(SlotName(index), typed)) {
        // The time goes back to seconds because ChooseTime takes it so; with run false it is set
        // but not started.
        const TTypedTime& set = time->Time;
        ChooseTime(index, {set.Hours * 3600 + set.Minutes * 60 + set.Seconds, time->Note}, false);
    }
}

void EditSlotNote(int32_t index) {
    const TTimerSlot& slot = Slots[index];
    // Cancelling gives no value and keeps the note, while an accepted empty text is still set.
    if (const std::optional<std::string> note =
            EditNote(slot.SetLabel->Caption(), slot.CommentLabel->Caption()))
        SetTimerNote(index, *note);
}

bool CanRestart(const TTimerSlot& slot) {
    // A ringing slot still has Counting set, so ringing is told apart inside this branch.
    if (slot.Counting)
        return SlotRings(slot);
    return slot.LastCommand != scPause && slot.Remaining > 0;
}

bool CanAddMinute(const TTimerSlot& slot) {
    // Tested first, so the limit on the time left does not apply to a ringing slot.
    if (SlotRings(slot))
        return true;
    return (slot.Counting || slot.LastCommand == scPause) && slot.Remaining < kLongestTimeLeft;
}

TCommandAnswer ChooseTime(int32_t index, const TRecentTime& time, bool run) {
    // A ringing slot still counts, and SetTimer would refuse it without this reset.
    if (run && SlotRings(Slots[index]))
        ResetTimer(index);
    // 5410 seconds split into 1 hour, 90 % 60 = 30 minutes and 10 seconds.
    const TCommandAnswer answer =
        SetTimer(index, time.Seconds / 3600, time.Seconds / 60 % 60, time.Seconds % 60);
    // A refused time leaves the note alone and starts nothing.
    if (answer != TCommandAnswer::Taken)
        return answer;
    if (!time.Note.empty())
        SetTimerNote(index, time.Note);
    // With run the answer is RunTimer's, given when time and note are already set.
    return run ? RunTimer(index) : answer;
}

bool CanChooseTime(const TTimerSlot& slot) {
    return !slot.Counting || SlotRings(slot);
}

std::unique_ptr<QMenu> MakeSlotMenu(QWidget& parent, int32_t index) {
    auto menu = std::make_unique<QMenu>(&parent);
    TTimerSlot& slot = Slots[index];
    // The menu is the context of each connection, so the connections end with it. The actions run
    // after this function has returned and therefore capture the index by value, or a slot that
    // lives in Slots.
    const auto add = [&menu](const QString& text, bool enabled, auto action) {
        QAction* item = menu->addAction(text);
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, menu.get(), action);
    };
    add(QString("&") +
            QCoreApplication::translate("SlotActions", CommandCaption(RunButtonCommand(slot))),
        slot.RunButton->isEnabled(), [index] { RunTimer(index); });
    add(QCoreApplication::translate("SlotActions", "Res&tart"), CanRestart(slot),
        [index] { RestartTimer(index); });
    add(QCoreApplication::translate("SlotActions", "+&1 min"), CanAddMinute(slot),
        [index] { AddMinute(index); });
    QAction* repeat = menu->addAction(QCoreApplication::translate("SlotActions", "Rep&eat"));
    repeat->setCheckable(true);
    repeat->setChecked(slot.Repeats);
    // triggered comes from the user's choice and not from setChecked, and passes the new check
    // state.
    QObject::connect(repeat, &QAction::triggered, menu.get(),
                     [index](bool checked) { SetTimerRepeat(index, checked); });
    menu->addSeparator();
    add(QCoreApplication::translate("SlotActions", "&Set Time…"), !slot.Counting,
        [index] { AskSlotTime(index, ""); });
    add(QCoreApplication::translate("SlotActions", "&Clear"), !slot.Counting,
        [&slot] { ClearSlot(slot); });
    menu->addSeparator();
    add(QCoreApplication::translate("SlotActions", "&Note…"), true,
        [index] { EditSlotNote(index); });
    const std::vector<TRecentTime>& recent = RecentTimes();
    const std::vector<TRecentTime> offered = OfferedTimes(recent);
    for (size_t i = 0; i < offered.size(); ++i) {
        // With three recent times the separators come before entries 0 and 3; with none both tests
        // meet at 0 and give one. Each action copies its time, as offered ends with this function.
        if (i == 0 || i == recent.size())
            menu->addSeparator(); // the recent times, then the presets
        // A note may hold "&", which the menu would take for a mnemonic.
        add(OfferedTimeText(offered[i]).replace('&', "&&"), CanChooseTime(slot),
            [index, time = offered[i]] { ChooseTime(index, time, true); });
    }
    return menu;
}

void ShowSlotMenu(QWidget& parent, int32_t index, const QPoint& at) {
    // The menu is destroyed on return, so a replacement shower must finish with it before it
    // returns.
    const std::unique_ptr<QMenu> menu = MakeSlotMenu(parent, index);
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
