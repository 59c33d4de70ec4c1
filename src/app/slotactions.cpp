#include "app/slotactions.h"

#include <QInputDialog>

#include <algorithm>

#include "app/comment.h"
#include "app/handsetting.h"
#include "app/recenttimes.h"
#include "app/slotaccess.h"
#include "app/slotsound.h"
#include "app/timeentry.h"
#include "app/timercommands.h"
#include "app/timersequence.h"
#include "layout/ladder.h"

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

TRoundsAsker& RoundsAsker() {
    static TRoundsAsker asker;
    return asker;
}

// The most rounds the box offers: more than a day of one-minute rounds.
constexpr int32_t kMostAskedRounds = 9999;

std::optional<int32_t> AskRounds(QWidget& parent, int32_t index, int32_t rounds) {
    bool ok = false;
    const int32_t asked = QInputDialog::getInt(
        &parent, QCoreApplication::translate("SlotActions", "Rounds"),
        //: The rounds box's question; %1 is the timer's number.
        QCoreApplication::translate(
            "SlotActions", "Rounds that timer %1 repeats, then rings for good (0: no end):")
            .arg(index + 1),
        rounds, 0, kMostAskedRounds, 1, &ok);
    return ok ? std::optional<int32_t>(asked) : std::nullopt;
}

int32_t IndexOf(const TTimerSlot& slot) {
    return int32_t(&slot - Slots.data());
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
        const TTypedTime& set = time->Time;
        ChooseTime(index, {set.Hours * 3600 + set.Minutes * 60 + set.Seconds, time->Note}, false);
    }
}

void EditSlotNote(int32_t index) {
    const TTimerSlot& slot = Slots[index];
    if (const std::optional<std::string> note =
            EditNote(slot.SetLabel->Caption(), slot.CommentLabel->Caption()))
        SetTimerNote(index, *note);
}

void AskSlotRounds(QWidget& parent, int32_t index) {
    const int32_t rounds = ShownRounds(Slots[index]);
    const std::optional<int32_t> asked =
        RoundsAsker() ? RoundsAsker()(parent, index, rounds) : AskRounds(parent, index, rounds);
    // A dialog lets the timers tick, and a timer may be removed meanwhile.
    if (!asked || index >= SlotCount)
        return;
    SetTimerRounds(index, *asked);
}

TRoundsAsker ReplaceRoundsAsker(TRoundsAsker asker) {
    TRoundsAsker previous = std::move(RoundsAsker());
    RoundsAsker() = std::move(asker);
    return previous;
}

bool CanRestart(const TTimerSlot& slot) {
    if (slot.Counting)
        return SlotRings(slot);
    return slot.LastCommand != scPause && slot.Remaining > 0;
}

bool CanAddMinute(const TTimerSlot& slot) {
    if (SlotRings(slot))
        return true;
    return (slot.Counting || slot.LastCommand == scPause) && slot.Remaining < kLongestTimeLeft;
}

TCommandAnswer ChooseTime(int32_t index, const TRecentTime& time, bool run) {
    if (run && SlotRings(Slots[index]))
        ResetTimer(index);
    const TCommandAnswer answer =
        SetTimer(index, time.Seconds / 3600, time.Seconds / 60 % 60, time.Seconds % 60);
    if (answer != TCommandAnswer::Taken)
        return answer;
    if (!time.Note.empty())
        SetTimerNote(index, time.Note);
    return run ? RunTimer(index) : answer;
}

bool CanChooseTime(const TTimerSlot& slot) {
    return !slot.Counting || SlotRings(slot);
}

std::unique_ptr<QMenu> MakeSlotMenu(QWidget& parent, int32_t index) {
    auto menu = std::make_unique<QMenu>(&parent);
    TTimerSlot& slot = Slots[index];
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
    repeat->setChecked(Slots[SpanOf(index).Last].Repeats); // a sequence's repeat is its last's
    QObject::connect(repeat, &QAction::triggered, menu.get(),
                     [index](bool checked) { SetTimerRepeat(index, checked); });
    add(QCoreApplication::translate("SlotActions", "R&ounds…"), true,
        [&parent, index] { AskSlotRounds(parent, index); });
    if (index + 1 < SlotCount) {
        //: A check item of a timer's context menu: when it runs out, the timer numbered %1,
        //: the next one to its right, starts.
        QAction* link = menu->addAction(
            QCoreApplication::translate("SlotActions", "T&hen start timer %1").arg(index + 2));
        link->setCheckable(true);
        link->setChecked(slot.Linked);
        QObject::connect(link, &QAction::triggered, menu.get(),
                         [index](bool checked) { SetTimerLink(index, checked); });
    }
    menu->addSeparator();
    add(QCoreApplication::translate("SlotActions", "&Set Time…"), !slot.Counting,
        [index] { AskSlotTime(index, ""); });
    add(QCoreApplication::translate("SlotActions", "&Clear"), !slot.Counting,
        [&slot] { ClearSlot(slot); });
    menu->addSeparator();
    add(QCoreApplication::translate("SlotActions", "&Note…"), true,
        [index] { EditSlotNote(index); });
    AddSlotSoundMenu(*menu, index);
    const std::vector<TRecentTime>& recent = RecentTimes();
    const std::vector<TRecentTime> offered = OfferedTimes(recent);
    for (size_t i = 0; i < offered.size(); ++i) {
        if (i == 0 || i == recent.size())
            menu->addSeparator(); // the recent times, then the presets
        // A note may hold "&", which the menu would take for a mnemonic.
        add(OfferedTimeText(offered[i]).replace('&', "&&"), CanChooseTime(slot),
            [index, time = offered[i]] { ChooseTime(index, time, true); });
    }
    return menu;
}

void ShowSlotMenu(QWidget& parent, int32_t index, const QPoint& at) {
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
