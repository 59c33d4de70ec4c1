#include "app/slotaccess.h"

#include <QCoreApplication>

#include "platform/accessibletexts.h"

namespace {

// unit is the count's words with %n for the count, translated with its plural forms.
void AddPart(std::string& words, int64_t value, const char* unit) {
    if (value == 0)
        return;
    if (!words.empty())
        words += ' ';
    words += QCoreApplication::translate("SlotAccess", unit, nullptr, int(value)).toStdString();
}

// words, translated, with the duration of seconds in place of its %1.
std::string Spoken(const char* words, int64_t seconds) {
    return QCoreApplication::translate("SlotAccess", words)
        .arg(QString::fromStdString(SpokenDuration(seconds)))
        .toStdString();
}

} // namespace

std::string SpokenDuration(int64_t seconds) {
    std::string words;
    AddPart(words, seconds / 3600, QT_TRANSLATE_N_NOOP("SlotAccess", "%n hour(s)"));
    AddPart(words, seconds % 3600 / 60, QT_TRANSLATE_N_NOOP("SlotAccess", "%n minute(s)"));
    AddPart(words, seconds % 60, QT_TRANSLATE_N_NOOP("SlotAccess", "%n second(s)"));
    return words.empty()
               ? QCoreApplication::translate("SlotAccess", "%n second(s)", nullptr, 0).toStdString()
               : words;
}

std::string SlotName(int32_t index) {
    const std::string note = Slots[index].CommentLabel->Caption();
    const std::string name =
        QCoreApplication::translate("SlotAccess", "Timer %1").arg(index + 1).toStdString();
    // "???" is the note of a new timer, which nobody has named yet.
    return note.empty() || note == "???"
               ? name
               : QCoreApplication::translate("SlotAccess", "%1: %2", "a timer's name and its note")
                     .arg(QString::fromStdString(name), QString::fromStdString(note))
                     .toStdString();
}

std::string SlotStateWords(const TTimerSlot& slot) {
    const int64_t remaining = slot.Remaining;
    if (SlotRings(slot))
        return Spoken(QT_TRANSLATE_NOOP("SlotAccess", "ringing, %1 over"), -remaining);
    if (slot.Counting)
        return Spoken(QT_TRANSLATE_NOOP("SlotAccess", "%1 left, counting"), remaining);
    if (slot.LastCommand == scPause)
        return Spoken(QT_TRANSLATE_NOOP("SlotAccess", "paused, %1 left"), remaining);
    return remaining > 0
               ? Spoken(QT_TRANSLATE_NOOP("SlotAccess", "stopped, %1 set"), remaining)
               : QCoreApplication::translate("SlotAccess", "stopped, nothing set").toStdString();
}

void MakeFaceAccessible(int32_t index) {
    SetAccessibleTexts(Slots[index].ClockImage,
                       {QAccessible::Clock,
                        [index] { return QString::fromStdString(SlotName(index)); },
                        [index] { return QString::fromStdString(SlotStateWords(Slots[index])); }});
}
