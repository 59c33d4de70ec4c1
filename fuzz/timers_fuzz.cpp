// timers.dat as the program reads it at start: any content is the timers or one refusal.
// Timers taken are within the file's ranges, and written again they read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/timersfile.h"

namespace {

void Expect(bool holds) {
    if (!holds)
        std::abort();
}

void CheckSlot(const TKeptSlot& slot) {
    const int32_t set = 3600 * slot.SetHours + 60 * slot.SetMinutes + slot.SetSeconds;
    Expect(slot.SetHours >= 0 && slot.SetHours <= kMaxKeptHours && slot.SetMinutes >= 0 &&
           slot.SetMinutes < 60 && slot.SetSeconds >= 0 && slot.SetSeconds < 60);
    if (slot.State == TKeptState::Paused)
        Expect(slot.PausedLeft >= 1 && slot.PausedLeft <= set);
    if (slot.State == TKeptState::Running || slot.State == TKeptState::Ringing)
        Expect(set > 0 && slot.Deadline >= kEarliestDeadline && slot.Deadline <= kLatestDeadline);
    Expect(slot.Round >= 1 && slot.Rounds >= 0 && (slot.Rounds == 0 || slot.Round <= slot.Rounds));
    Expect(!(slot.Linked && slot.Repeats)); // a sequence repeats by its last timer
    Expect(slot.Sound.size() <= kMaxSoundNameLength && slot.Sound.find('/') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    std::vector<TKeptSlot> timers;
    try {
        timers = ParseSavedTimers(content);
    } catch (const TTimersFileError& refused) {
        Expect(*refused.what() != '\0');
        return 0;
    }
    Expect(!timers.empty() && timers.size() <= 5);
    for (const TKeptSlot& slot : timers)
        CheckSlot(slot);
    Expect(!timers.back().Linked); // the last timer has none after it
    // What the program writes of them it reads again, and writes the same way.
    const std::string written = FormatTimers(timers);
    const std::vector<TKeptSlot> again = ParseTimers(written);
    Expect(FormatTimers(again) == written);
    return 0;
}
