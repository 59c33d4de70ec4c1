#include "app/slotaccess.h"

#include "platform/accessibletexts.h"

namespace {

void AddPart(std::string& words, int64_t value, const char* unit) {
    if (value == 0)
        return;
    if (!words.empty())
        words += ' ';
    words += std::to_string(value) + ' ' + unit + (value == 1 ? "" : "s");
}

} // namespace

std::string SpokenDuration(int64_t seconds) {
    std::string words;
    AddPart(words, seconds / 3600, "hour");
    AddPart(words, seconds % 3600 / 60, "minute");
    AddPart(words, seconds % 60, "second");
    return words.empty() ? "0 seconds" : words;
}

std::string SlotName(int32_t index) {
    const std::string note = Slots[index].CommentLabel->Caption();
    const std::string name = "Timer " + std::to_string(index + 1);
    // "???" is the note of a new timer, which nobody has named yet.
    return note.empty() || note == "???" ? name : name + ": " + note;
}

std::string SlotStateWords(const TTimerSlot& slot) {
    const int64_t remaining = slot.Remaining;
    if (SlotRings(slot))
        return "ringing, " + SpokenDuration(-remaining) + " over";
    if (slot.Counting)
        return SpokenDuration(remaining) + " left, counting";
    if (slot.LastCommand == scPause)
        return "paused, " + SpokenDuration(remaining) + " left";
    return remaining > 0 ? "stopped, " + SpokenDuration(remaining) + " set"
                         : "stopped, nothing set";
}

void MakeFaceAccessible(int32_t index) {
    SetAccessibleTexts(Slots[index].ClockImage,
                       {QAccessible::Clock,
                        [index] { return QString::fromStdString(SlotName(index)); },
                        [index] { return QString::fromStdString(SlotStateWords(Slots[index])); }});
}
