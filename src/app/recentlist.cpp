/*
 * Turns the list of recent times into text and back, and works out the list after a run.
 * ParseRecentTimes checks the version line, then hands the following lines to ReadLine, which
 * relies on ReadTime and Number; these return nothing on bad input, and the parser turns that into
 * a TRecentFileError. ParseSavedRecentTimes wraps it for content that may hold several texts. No
 * state is kept here: callers pass a list in and get a new one back.
 */
#include "app/recentlist.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/timersfile.h"
#include "platform/readfile.h"
#include "platform/savefile.h"

const std::vector<int32_t> kPresetTimes = {60, 120, 180, 300, 600, 900, 1500, 1800, 2700, 3600};

namespace {

constexpr std::string_view kVersionKey = "TarnbellRecent=";
constexpr std::string_view kTimeKey = "Time=";
constexpr int32_t kRecentFormat = 1;
// Eight short lines take a few hundred bytes; anything much larger is not this file.
constexpr size_t kMaxTextSize = 16 * 1024;

std::string TimeText(int32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%.2d:%.2d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Exactly the digits of text, within [0, high].
std::optional<int32_t> Number(std::string_view text, int32_t high) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars would accept a minus sign, so the first character must be a digit; the comparison
    // of stop with end below then refuses trailing characters, as in "5x".
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value > high)
        return std::nullopt;
    return value;
}

// "H:MM:SS" with one or two digits of hours.
std::optional<int32_t> ReadTime(std::string_view text) {
    const size_t colon = text.find(':');
    // The length is checked before text[colon + 3] is read, so the index stays inside. In 0:25:00
    // the colon is at 1, the size is 7 and the second colon is at 4.
    if (colon == std::string_view::npos || colon < 1 || colon > 2 || text.size() != colon + 6 ||
        text[colon + 3] != ':')
        return std::nullopt;
    const auto hours = Number(text.substr(0, colon), 99);
    const auto minutes = Number(text.substr(colon + 1, 2), 59);
    const auto seconds = Number(text.substr(colon + 4, 2), 59);
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

// "H:MM:SS[ note]".
std::optional<TRecentTime> ReadLine(std::string_view text) {
    // Without a blank, find gives npos and min turns it into the size, so the whole text is the
    // time.
    const size_t blank = std::min(text.find(' '), text.size());
    const std::optional<int32_t> seconds = ReadTime(text.substr(0, blank));
    if (!seconds || *seconds == 0)
        return std::nullopt;
    if (blank == text.size())
        return TRecentTime{*seconds, ""};
    std::optional<std::string> note = UnescapeNote(text.substr(blank + 1));
    // A blank with nothing after it is refused, matching FormatRecentTimes, which writes the blank
    // only before a note.
    if (!note || note->empty())
        return std::nullopt;
    return TRecentTime{*seconds, std::move(*note)};
}

TRecentFileError LineError(size_t index) {
    return TRecentFileError("its line " + std::to_string(index + 1) + " makes no sense");
}

bool Lists(const std::vector<TRecentTime>& times, int32_t seconds) {
    return std::any_of(times.begin(), times.end(),
                       [seconds](const TRecentTime& time) { return time.Seconds == seconds; });
}

} // namespace

std::string RecentNote(std::string_view note) {
    return note == "???" ? std::string() : KeptNote(note);
}

std::vector<TRecentTime> WithTimeRun(std::vector<TRecentTime> recent, TRecentTime run) {
    // Erasing comes first, while run still holds its values and before its own entry is in the
    // list to be erased with the rest.
    std::erase_if(recent, [&run](const TRecentTime& time) { return time.Seconds == run.Seconds; });
    recent.insert(recent.begin(), std::move(run));
    if (recent.size() > kMaxRecentTimes)
        recent.resize(kMaxRecentTimes);
    return recent;
}

std::vector<TRecentTime> OfferedTimes(const std::vector<TRecentTime>& recent) {
    std::vector<TRecentTime> offered = recent;
    // With only 300 in recent, the result is 300 followed by the nine other presets in their own
    // order.
    for (const int32_t preset : kPresetTimes)
        if (!Lists(recent, preset))
            offered.push_back({preset, ""});
    return offered;
}

std::string FormatRecentTimes(const std::vector<TRecentTime>& recent) {
    std::string text = std::string(kVersionKey) + std::to_string(kRecentFormat) + "\n";
    for (const TRecentTime& time : recent) {
        text += std::string(kTimeKey) + TimeText(time.Seconds);
        const std::string note = KeptNote(time.Note);
        if (!note.empty())
            text += " " + EscapeNote(note);
        text += "\n";
    }
    return text;
}

std::vector<TRecentTime> ParseRecentTimes(std::string_view text) {
    const std::vector<std::string_view> lines = TextLines(text);
    if (lines.empty() || !lines[0].starts_with(kVersionKey))
        throw TRecentFileError("it is not a file of recent times");
    const std::string_view version = lines[0].substr(kVersionKey.size());
    int32_t number = 0;
    const auto [stop, error] =
        std::from_chars(version.data(), version.data() + version.size(), number);
    // from_chars reads past all the digits even when the number overflows, so 99999999999 gets
    // through here with an error set and is refused below as a later version. The minus check
    // keeps a huge negative number from going the same way.
    if (version.empty() || version.front() == '-' || stop != version.data() + version.size() ||
        (error == std::errc() && number < 1))
        throw TRecentFileError("it is not a file of recent times");
    if (error != std::errc() || number > kRecentFormat) // too large to hold is later, too
        throw TRecentFileError("it was written by a later version of Tarnbell");
    if (lines.size() > 1 + kMaxRecentTimes)
        throw TRecentFileError("it holds more than " + std::to_string(kMaxRecentTimes) + " times");
    std::vector<TRecentTime> recent;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::optional<TRecentTime> time = lines[i].starts_with(kTimeKey)
                                                    ? ReadLine(lines[i].substr(kTimeKey.size()))
                                                    : std::nullopt;
        if (!time || Lists(recent, time->Seconds))
            throw LineError(i);
        recent.push_back(*time);
    }
    return recent;
}

std::vector<TRecentTime> ParseSavedRecentTimes(std::string_view content) {
    std::optional<TRecentFileError> refusal;
    for (const std::string_view text : SavedTexts(content)) {
        try {
            // Thrown inside the try, so a text that is too large is passed over like a malformed
            // one and the next is still tried.
            if (text.size() > kMaxTextSize)
                throw TRecentFileError("it is far too large for a file of recent times");
            return ParseRecentTimes(text);
        } catch (const TRecentFileError& error) {
            refusal = error; // the oldest text's reason is the file's
        }
    }
    throw *refusal;
}
