/*
 * Turns the alarm's settings into lines of text and back, and into the level the sound plays at.
 * Reading runs from ReadAlarmTuning, which sorts out what became of the file, through
 * ParseAlarmTuning, which tries the saved texts in turn, to ParseText and TakeLine, which judge
 * single lines. One bad line fails its whole text, and the reason travels back up in Problem until
 * ReadAlarmTuning wraps it in a message for the user.
 */
#include "app/alarmtuning.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <charconv>

#include "app/programfiles.h"
#include "platform/readfile.h"
#include "platform/savefile.h"

namespace {

constexpr size_t kAlarmFileLimit = 4096;
constexpr std::string_view kVolumeKey = "Volume=";
constexpr std::string_view kLouderKey = "GraduallyLouder=";
constexpr std::string_view kSilenceKey = "SilenceAfter=";

// The whole of text as a number of the list, or nothing.
template <size_t N>
std::optional<int32_t> OneOf(std::string_view text, const std::array<int32_t, N>& allowed) {
    // from_chars skips no blanks and takes no plus sign, and end must reach the end of text, so
    // "75%" and " 75" are refused. A number too large for int32_t comes back as an error, not as a
    // wrapped value.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        std::find(allowed.begin(), allowed.end(), value) == allowed.end())
        return std::nullopt;
    return value;
}

// Takes one line into tuning; false when the line is none of the file's.
bool TakeLine(std::string_view line, TAlarmTuning& tuning) {
    // Keys are matched with their case and equals sign from the first character, so "volume=75"
    // falls through to the final false. A refused value leaves tuning as it was.
    if (line.starts_with(kVolumeKey)) {
        const std::optional<int32_t> volume = OneOf(line.substr(kVolumeKey.size()), kAlarmVolumes);
        if (volume)
            tuning.Volume = *volume;
        return volume.has_value();
    }
    if (line.starts_with(kLouderKey)) {
        const std::optional<int32_t> louder =
            OneOf(line.substr(kLouderKey.size()), std::array<int32_t, 2>{0, 1});
        if (louder)
            tuning.GraduallyLouder = *louder == 1;
        return louder.has_value();
    }
    if (line.starts_with(kSilenceKey)) {
        const std::optional<int32_t> after =
            OneOf(line.substr(kSilenceKey.size()), kSilenceAfterChoices);
        if (after)
            tuning.SilenceAfter = *after;
        return after.has_value();
    }
    return false;
}

TAlarmTuningRead ParseText(std::string_view text) {
    // Starting from the defaults is what lets a line be missing; of two lines with the same key
    // the later one wins.
    TAlarmTuning tuning;
    size_t number = 0;
    // The rest after the last LF is empty and ends the loop, so a closing line break adds no line.
    // An empty line in between matches no key and refuses the text.
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!TakeLine(line, tuning))
            return {std::nullopt, QCoreApplication::translate("alarmtuning", "line %1 is not one "
                                                                             "of its settings")
                                      .arg(number)
                                      .toStdString()};
    }
    return {tuning, {}};
}

} // namespace

TSoundLevel AlarmLevel(const TAlarmTuning& tuning, bool fade) {
    // Volume 75 gives 0.75, and the fade's length is zero unless both fade and the tuning ask for
    // it.
    return {float(tuning.Volume) / 100.0f,
            fade && tuning.GraduallyLouder ? kAlarmFadeIn : std::chrono::milliseconds(0)};
}

std::string AlarmTuningText(const TAlarmTuning& tuning) {
    return std::string(kVolumeKey) + std::to_string(tuning.Volume) + "\n" +
           std::string(kLouderKey) + (tuning.GraduallyLouder ? "1" : "0") + "\n" +
           std::string(kSilenceKey) + std::to_string(tuning.SilenceAfter) + "\n";
}

TAlarmTuningRead ParseAlarmTuning(std::string_view content) {
    // A save in place cut short leaves texts between NULs: the newest whole one counts.
    TAlarmTuningRead refused{
        std::nullopt, QCoreApplication::translate("alarmtuning", "it holds no text").toStdString()};
    for (const std::string_view text : SavedTexts(content)) {
        TAlarmTuningRead read = ParseText(text);
        if (read.Tuning)
            return read;
        // A failed text replaces the reason, so the answer tells what was wrong with the last text
        // tried.
        refused = std::move(read);
    }
    return refused;
}

std::string AlarmTuningPath() {
    return SettingsDirectory() + "alarm.dat";
}

// error is written only on the way to the last return; a missing or accepted file leaves it as the
// caller passed it.
TAlarmTuning ReadAlarmTuning(const std::string& path, std::optional<std::string>& error) {
    const TFileRead file = ReadSmallFile(path, kAlarmFileLimit);
    std::string problem;
    switch (file.Status) {
    case TReadStatus::Missing:
        return {};
    case TReadStatus::Read: {
        const TAlarmTuningRead read = ParseAlarmTuning(file.Text);
        if (read.Tuning)
            return *read.Tuning;
        problem = read.Problem;
        break;
    }
    case TReadStatus::NotAFile:
        problem = QCoreApplication::translate("alarmtuning", "it is %1")
                      .arg(QString::fromStdString(file.Reason))
                      .toStdString();
        break;
    case TReadStatus::TooLarge:
        problem = QCoreApplication::translate("alarmtuning", "it is too large").toStdString();
        break;
    case TReadStatus::Failed:
        problem = file.Reason;
        break;
    }
    // Both texts go into one arg call, which fills the places in a single pass, so a "%2" inside
    // the path is not taken for a place.
    error = QCoreApplication::translate(
                "alarmtuning", "The alarm settings in %1 could not be read (%2); the alarm "
                               "rings at full volume until Reset.")
                .arg(QString::fromStdString(path), QString::fromStdString(problem))
                .toStdString();
    return {};
}

std::optional<std::string> WriteAlarmTuning(const std::string& path, const TAlarmTuning& tuning) {
    return SaveWholeFile(path, AlarmTuningText(tuning));
}
