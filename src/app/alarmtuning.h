// The alarm as the user tunes it in the Settings menu, and alarm.dat, the file beside
// settings.dat that keeps it (settings.dat keeps its three lines). A text file of lines ending
// in LF (a CR before it is taken away when read), each line optional, in any order:
//
//   Volume=75            25, 50, 75 or 100: percent of the sound's recorded amplitude
//   GraduallyLouder=1    1: the alarm starts silent and grows to the volume over 10 s; 0: not
//   SilenceAfter=5       minutes of sound before the alarm falls silent: 1, 5 or 10; 0: never
//   SpeakNote=1          1: a ringing timer's note is spoken between plays; 0: not. Written
//                        only when 1, so a file without the voice reads as before
//
// A missing line, or a missing file, leaves the alarm as it always was: full volume at once,
// sounding until Reset. Any other line, or a value not listed, refuses the whole file, with
// the defaults in place. The file is written whole on every change of the choice
// (SaveWholeFile), so a reader takes the newest whole text of a save cut short.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sound.h"

constexpr int32_t kNeverSilent = 0;
constexpr std::array<int32_t, 4> kAlarmVolumes{25, 50, 75, 100};
constexpr std::array<int32_t, 4> kSilenceAfterChoices{1, 5, 10, kNeverSilent};
constexpr std::chrono::seconds kAlarmFadeIn{10};

struct TAlarmTuning {
    int32_t Volume = 100; // one of kAlarmVolumes
    bool GraduallyLouder = false;
    int32_t SilenceAfter = kNeverSilent; // minutes, one of kSilenceAfterChoices
    bool SpeakNote = false;
    bool operator==(const TAlarmTuning&) const = default;
};

// The level the alarm plays at; faded in when the tuning says so and fade is asked for.
TSoundLevel AlarmLevel(const TAlarmTuning& tuning, bool fade);

// The text alarm.dat holds for tuning: the three lines, and SpeakNote when it is on.
std::string AlarmTuningText(const TAlarmTuning& tuning);

// The tuning a file's whole content holds, or the reason it is refused in Problem.
struct TAlarmTuningRead {
    std::optional<TAlarmTuning> Tuning;
    std::string Problem;
};
TAlarmTuningRead ParseAlarmTuning(std::string_view content);

// alarm.dat's path, beside settings.dat.
std::string AlarmTuningPath();
// The tuning kept at path: the defaults when the file is missing; when it cannot be read or
// is refused, the defaults, and error holds the one message that says so.
TAlarmTuning ReadAlarmTuning(const std::string& path, std::optional<std::string>& error);
// Answers the reason a write failed, nothing on success.
std::optional<std::string> WriteAlarmTuning(const std::string& path, const TAlarmTuning& tuning);
