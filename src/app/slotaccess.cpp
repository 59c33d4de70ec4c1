#include "app/slotaccess.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

#include "platform/accessibletexts.h"

namespace {

// A unit of time in words, one text with a count for each: every language gives it all
// its plural forms, English "1 minute" and "2 minutes" too (its translation is always
// loaded under the others), so that a translator has one text to keep for each unit.
struct TUnit {
    int64_t Seconds;
    const char* Words;
};

constexpr TUnit kUnits[] = {
    {3600, QT_TRANSLATE_N_NOOP("SlotAccess", "%n hour(s)")},
    {60, QT_TRANSLATE_N_NOOP("SlotAccess", "%n minute(s)")},
    {1, QT_TRANSLATE_N_NOOP("SlotAccess", "%n second(s)")},
};

QString Count(const TUnit& unit, int64_t count) {
    return QCoreApplication::translate("SlotAccess", unit.Words, nullptr, int(count));
}

QString Duration(int64_t seconds) {
    QString words;
    for (const TUnit& unit : kUnits) {
        const int64_t count = seconds / unit.Seconds;
        seconds %= unit.Seconds;
        if (count == 0)
            continue;
        if (!words.isEmpty())
            words += ' ';
        words += Count(unit, count);
    }
    return words.isEmpty() ? Count(kUnits[2], 0) : words;
}

QString Note(int32_t index) {
    const QString note = QString::fromStdString(Slots[index].CommentLabel->Caption());
    return note == "???" ? QString() : note; // the new timer's, which nobody has named yet
}

// "Timer 1" or "Timer 1: Tea" in texts of the one form or the other, such as
// "Run timer %1" and "Run timer %1: %2".
QString Named(int32_t index, const QString& plain, const QString& withNote) {
    const QString note = Note(index);
    const QString number = QString::number(index + 1);
    return note.isEmpty() ? plain.arg(number) : withNote.arg(number, note);
}

QString AlarmAnnouncement(int32_t index) {
    //: %1 is the timer's name, "Timer 1" or "Timer 1: Tea"
    return QCoreApplication::translate("SlotAccess", "%1: time is up")
        .arg(QString::fromStdString(SlotName(index)));
}

// The stretch of the count that seconds left lie in. A reader is told of the time as the
// count enters the next one: whole minutes, ten seconds in the last minute, then the alarm
// and whole minutes of overtime. The three kinds never share a number.
int64_t Stretch(int32_t seconds) {
    if (seconds > 60)
        return 1000 + (int64_t(seconds) - 1) / 60;
    if (seconds > 0)
        return 100 + (seconds - 1) / 10;
    return -(-int64_t(seconds) / 60);
}

void TellTime(TTimerSlot& slot) {
    slot.TimeTold = slot.Remaining;
    NotifyAccessibleDescription(slot.ClockImage);
    NotifyAccessibleName(slot.DigitBkgImage);
}

} // namespace

std::string SpokenDuration(int64_t seconds) {
    return Duration(seconds).toStdString();
}

std::string SlotName(int32_t index) {
    return Named(index, QCoreApplication::translate("SlotAccess", "Timer %1"),
                 QCoreApplication::translate("SlotAccess", "Timer %1: %2"))
        .toStdString();
}

std::string SlotStateWords(const TTimerSlot& slot) {
    const QString time = Duration(std::abs(int64_t(slot.Remaining)));
    QString words;
    if (SlotRings(slot) && slot.Remaining == 0)
        words = QCoreApplication::translate("SlotAccess", "ringing");
    else if (SlotRings(slot))
        words = QCoreApplication::translate("SlotAccess", "ringing, %1 over").arg(time);
    else if (slot.Counting)
        words = QCoreApplication::translate("SlotAccess", "%1 left, counting").arg(time);
    else if (slot.LastCommand == scPause)
        words = QCoreApplication::translate("SlotAccess", "paused, %1 left").arg(time);
    else if (slot.Remaining > 0)
        words = QCoreApplication::translate("SlotAccess", "stopped, %1 set").arg(time);
    else
        words = QCoreApplication::translate("SlotAccess", "stopped, nothing set");
    if (slot.Repeats)
        //: Told after the timer's state, as in "4 min 10 s left, counting, repeating, round 3".
        words = QCoreApplication::translate("SlotAccess", "%1, repeating, round %2")
                    .arg(words)
                    .arg(slot.Round);
    return words.toStdString();
}

std::string DigitWords(const TTimerSlot& slot) {
    // As the digits show it: overtime holds at their largest value.
    const QString time =
        Duration(std::min<int64_t>(std::abs(int64_t(slot.Remaining)), kLongestTimeLeft));
    return (slot.Remaining < 0 ? QCoreApplication::translate("SlotAccess", "%1 over").arg(time)
                               : time)
        .toStdString();
}

std::string RunButtonName(int32_t index) {
    switch (RunButtonCommand(Slots[index])) {
    case scPause:
        return Named(index, QCoreApplication::translate("SlotAccess", "Pause timer %1"),
                     QCoreApplication::translate("SlotAccess", "Pause timer %1: %2"))
            .toStdString();
    case scReset:
        return Named(index, QCoreApplication::translate("SlotAccess", "Reset timer %1"),
                     QCoreApplication::translate("SlotAccess", "Reset timer %1: %2"))
            .toStdString();
    default:
        return Named(index, QCoreApplication::translate("SlotAccess", "Run timer %1"),
                     QCoreApplication::translate("SlotAccess", "Run timer %1: %2"))
            .toStdString();
    }
}

std::string NoteButtonName(int32_t index) {
    return Named(index, QCoreApplication::translate("SlotAccess", "Note of timer %1"),
                 QCoreApplication::translate("SlotAccess", "Note of timer %1: %2"))
        .toStdString();
}

void MakeSlotAccessible(int32_t index) {
    TTimerSlot& slot = Slots[index];
    // The face is a picture, and "image" is the role of one that the bridge passes on (its
    // Clock becomes "unknown"); it takes the focus, so a reader speaks its description.
    SetAccessibleTexts(
        slot.ClockImage,
        {.Role = QAccessible::Graphic,
         .Name = [index] { return QString::fromStdString(SlotName(index)); },
         .Description = [index] { return QString::fromStdString(SlotStateWords(Slots[index])); }});
    // The digit background stands for the digits before it, which the panel leaves out: a
    // reader hears the time as one, not "04", ":", "52".
    SetAccessibleTexts(slot.DigitBkgImage,
                       {.Role = QAccessible::StaticText, .Name = [index] {
                            return QString::fromStdString(DigitWords(Slots[index]));
                        }});
    // A label with no accessible name of its own tells of every new text, each second here.
    slot.HoursLabel->setAccessibleName(QCoreApplication::translate("SlotAccess", "hours"));
    slot.MinutesLabel->setAccessibleName(QCoreApplication::translate("SlotAccess", "minutes"));
    slot.SecondsLabel->setAccessibleName(QCoreApplication::translate("SlotAccess", "seconds"));
    // A panel, not Qt's "frame" of a QFrame, which a reader takes for a window.
    SetAccessibleTexts(slot.TextPanel,
                       {.Role = QAccessible::Grouping,
                        .LeftOut = {slot.HoursLabel, slot.MinutesLabel, slot.SecondsLabel,
                                    slot.ColonHLabel, slot.ColonMLabel}});
    SetAccessibleTexts(slot.RunButton,
                       {.Role = QAccessible::Button,
                        .Name = [index] { return QString::fromStdString(RunButtonName(index)); },
                        .Press = [button = slot.RunButton] { button->click(); }});
    // A link-like label that opens the note dialog: a button to a reader.
    SetAccessibleTexts(slot.CommentLabel,
                       {.Role = QAccessible::Button,
                        .Name = [index] { return QString::fromStdString(NoteButtonName(index)); },
                        .Press =
                            [label = slot.CommentLabel] {
                                if (label->OnClick)
                                    label->OnClick(label);
                            }});

    // Heard, never seen: the widget stays hidden, and a reader takes it as showing while
    // the timer rings.
    slot.AlarmNotification = new QWidget(slot.ClockImage);
    slot.AlarmNotification->setObjectName(QString("AlarmNotification%1").arg(index));
    slot.AlarmNotification->hide();
    SetAccessibleTexts(slot.AlarmNotification,
                       {.Role = QAccessible::Notification,
                        .Name = [index] { return AlarmAnnouncement(index); },
                        .Shown = [index] { return SlotRings(Slots[index]); }});
}

void TellSlotState(TTimerSlot& slot) {
    TellTime(slot);
}

void TellTimeLeft(TTimerSlot& slot) {
    if (Stretch(slot.Remaining) != Stretch(slot.TimeTold))
        TellTime(slot);
}

void AnnounceAlarm(TTimerSlot& slot) {
    NotifyAccessibleShown(slot.AlarmNotification);
    NotifyAccessibleAlert(slot.ClockImage);
}

void TellSlotNote(TTimerSlot& slot) {
    NotifyAccessibleName(slot.ClockImage);
    NotifyAccessibleName(slot.RunButton);
    NotifyAccessibleName(slot.CommentLabel);
}
