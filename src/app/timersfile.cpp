/*
 * Turns a list of kept timers into the text of timers.dat and back again. Writing builds the whole
 * text in memory before handing it to the platform's save. Reading fetches the content, splits it
 * into the texts it may hold, and takes each text apart by lines and then by blanks. The small
 * readers answer false or nothing for text they refuse, and ParseTimers turns that into an
 * exception naming the line. The order of fields matters: a slot's value is checked against its
 * state and set time, so those two are read first.
 */
#include "app/timersfile.h"

#include <QCoreApplication>

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "platform/readfile.h"
#include "platform/savefile.h"

namespace {

// words, translated, with reason in place of their %1.
std::string Words(const char* words, const std::string& reason = {}) {
    // The words come in as a variable, so callers mark their literals with QT_TRANSLATE_NOOP for
    // the translation tools to find.
    QString text = QCoreApplication::translate("TimersFile", words);
    // QString::arg warns at run time when the text has no marker to fill, so it is called only
    // when there is one.
    if (text.contains(u"%1"))
        text = text.arg(QString::fromStdString(reason));
    return text.toStdString();
}

// The keys carry their "=", so one starts_with checks both, and cutting off the key's length
// leaves just the value.
constexpr std::string_view kVersionKey = "TarnbellTimers=";
constexpr std::string_view kCountKey = "SlotCount=";
constexpr std::string_view kSlotKey = "Slot=";
constexpr std::string_view kNoValue = "-";
constexpr std::string_view kRoundKey = "round";
// Five timers take a few hundred bytes; anything much larger is not a timers file.
constexpr size_t kMaxFileSize = 64 * 1024;
// A save in place that was cut short leaves two texts, each within the limit.
constexpr size_t kMaxContentSize = 2 * kMaxFileSize + 1;

// In the order of TKeptState: StateName indexes this array with the enum's value and StateNamed
// turns a position back into one, so a state added or moved there must be added or moved here too.
constexpr std::array<std::string_view, 4> kStateNames = {"stopped", "running", "paused", "ringing"};

std::string_view StateName(TKeptState state) {
    return kStateNames[size_t(state)];
}

std::optional<TKeptState> StateNamed(std::string_view name) {
    for (size_t i = 0; i < kStateNames.size(); ++i)
        if (kStateNames[i] == name)
            return TKeptState(i);
    return std::nullopt;
}

// Digits only, no sign, within [low, high].
std::optional<int64_t> Number(std::string_view text, int64_t low, int64_t high) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars would take a leading minus, so the first character must be a digit; the test for
    // empty comes first because front() needs a character.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // A number too large for int64_t comes back as an error, and "12a" leaves stop short of end;
    // both are refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// Exactly width digits within [low, high].
std::optional<int64_t> Fixed(std::string_view text, size_t width, int64_t low, int64_t high) {
    // The width keeps short forms out: for two digits "05" gives 5, while "5" and "005" are
    // refused.
    return text.size() == width ? Number(text, low, high) : std::nullopt;
}

std::string SetTime(const TKeptSlot& slot) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%.2d:%.2d", slot.SetHours, slot.SetMinutes,
                  slot.SetSeconds);
    return text;
}

bool ReadSetTime(std::string_view text, TKeptSlot& slot) {
    // With the first colon at 1, "0:25:00" must be 7 long with its second colon at 4; with it at
    // 2, "12:05:00" must be 8 long with the second at 5. The length is tested before text[first +
    // 3], which keeps that index in range. A colon at 0 leaves empty hours, which Number refuses.
    const size_t first = text.find(':');
    if (first == std::string_view::npos || first > 2 || text.size() != first + 6 ||
        text[first + 3] != ':')
        return false;
    const auto hours = Number(text.substr(0, first), 0, kMaxKeptHours);
    const auto minutes = Fixed(text.substr(first + 1, 2), 2, 0, 59);
    const auto seconds = Fixed(text.substr(first + 4, 2), 2, 0, 59);
    if (!hours || !minutes || !seconds)
        return false;
    slot.SetHours = int32_t(*hours);
    slot.SetMinutes = int32_t(*minutes);
    slot.SetSeconds = int32_t(*seconds);
    return true;
}

// "2026-12-16T05:30:00.000Z".
std::string WallTimeText(TWallTime time) {
    using namespace std::chrono;
    // floor goes to the earlier midnight even for times before 1970, so the time of day left over
    // is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char text[48];
    std::snprintf(text, sizeof text, "%.4d-%.2u-%.2uT%.2d:%.2d:%.2d.%.3dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

std::optional<TWallTime> ReadWallTime(std::string_view text) {
    using namespace std::chrono;
    // The length is tested first, so the fixed positions after it all exist. It is the length
    // WallTimeText gives for a four-digit year.
    if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    const auto y = Fixed(text.substr(0, 4), 4, 1970, 9999);
    const auto mo = Fixed(text.substr(5, 2), 2, 1, 12);
    const auto d = Fixed(text.substr(8, 2), 2, 1, 31);
    const auto h = Fixed(text.substr(11, 2), 2, 0, 23);
    const auto mi = Fixed(text.substr(14, 2), 2, 0, 59);
    const auto s = Fixed(text.substr(17, 2), 2, 0, 59);
    const auto ms = Fixed(text.substr(20, 3), 3, 0, 999);
    if (!y || !mo || !d || !h || !mi || !s || !ms)
        return std::nullopt;
    // Day 31 passes the range check in any month; ok() then refuses dates the calendar lacks, such
    // as 30 February.
    const year_month_day date{year(int(*y)), month(unsigned(*mo)), day(unsigned(*d))};
    if (!date.ok())
        return std::nullopt;
    return TWallTime(sys_days(date)) + hours(*h) + minutes(*mi) + seconds(*s) + milliseconds(*ms);
}

// Takes an unsigned char because the bytes of a non-ASCII UTF-8 character are negative where char
// is signed, and would then count as below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

} // namespace

std::string EscapeNote(std::string_view note) {
    std::string text;
    for (const char c : note) {
        // The backslash must be doubled, or a note holding the four characters \x0A would come
        // back as a line feed.
        if (c == '\\') {
            text += "\\\\";
        } else if (IsControl(static_cast<unsigned char>(c))) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%.2X",
                          unsigned(static_cast<unsigned char>(c)));
            text += escape;
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<std::string> UnescapeNote(std::string_view text) {
    std::string note;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // EscapeNote leaves no raw control character, so one found here means the text was damaged
        // or edited.
        if (IsControl(static_cast<unsigned char>(c)))
            return std::nullopt;
        if (c != '\\') {
            // At the last character substr(i + 1, 1) is empty rather than out of range, so a lone
            // backslash at the end reaches the refusal below.
            note += c;
        } else if (text.substr(i + 1, 1) == "\\") {
            note += '\\';
            ++i;
        } else if (text.substr(i + 1, 1) == "x" && i + 4 <= text.size()) {
            unsigned value = 0;
            const char* digits = text.data() + i + 2;
            // Both digits must be used up: "\x4g" stops after one and is refused.
            const auto [stop, error] = std::from_chars(digits, digits + 2, value, 16);
            if (error != std::errc() || stop != digits + 2)
                return std::nullopt;
            note += char(value);
            // Three here and one from the loop pass the four characters of "\xHH".
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return note;
}

namespace {

std::string SlotValue(const TKeptSlot& slot) {
    switch (slot.State) {
    case TKeptState::Stopped:
        break;
    case TKeptState::Paused:
        return std::to_string(slot.PausedLeft);
    case TKeptState::Running:
    case TKeptState::Ringing:
        return WallTimeText(slot.Deadline);
    }
    return std::string(kNoValue);
}

bool ReadSlotValue(std::string_view text, TKeptSlot& slot) {
    // Needs the state and set time already in slot. For a set time of 1:00:00 the total is 3600,
    // so a paused timer may have 1520 left but not 3601. A set time of zero leaves a paused timer
    // no valid value, and is refused for running and ringing ones below.
    const int64_t setTotal = 3600 * slot.SetHours + 60 * slot.SetMinutes + slot.SetSeconds;
    switch (slot.State) {
    case TKeptState::Stopped:
        return text == kNoValue;
    case TKeptState::Paused:
        if (const auto left = Number(text, 1, setTotal)) {
            slot.PausedLeft = int32_t(*left);
            return true;
        }
        return false;
    case TKeptState::Running:
    case TKeptState::Ringing:
        if (const auto deadline = ReadWallTime(text); deadline && setTotal > 0) {
            slot.Deadline = *deadline;
            return true;
        }
        return false;
    }
    return false;
}

std::string RepeatField(const TKeptSlot& slot) {
    return slot.Repeats ? std::string(kRoundKey) + std::to_string(slot.Round)
                        : std::string(kNoValue);
}

bool ReadRepeatField(std::string_view text, TKeptSlot& slot) {
    // The slot keeps its defaults: not repeating, round 1.
    if (text == kNoValue)
        return true;
    if (!text.starts_with(kRoundKey))
        return false;
    // The upper limit makes the cast to int32_t below lossless; "round" with no number and
    // "round0" are refused.
    const auto round = Number(text.substr(kRoundKey.size()), 1, INT32_MAX);
    if (!round)
        return false;
    slot.Repeats = true;
    slot.Round = int32_t(*round);
    return true;
}

// "state H:MM:SS value[ note]", in version 2 "state H:MM:SS value repeat[ note]".
std::optional<TKeptSlot> ReadSlot(std::string_view text, int64_t version) {
    TKeptSlot slot;
    const size_t stateEnd = text.find(' ');
    // Without any blank, stateEnd + 1 wraps round to 0, a valid start for find; the test below
    // then refuses the line.
    const size_t timeEnd = text.find(' ', stateEnd + 1);
    if (stateEnd == std::string_view::npos || timeEnd == std::string_view::npos)
        return std::nullopt;
    // A missing blank gives the text's size, meaning that no note follows.
    const size_t valueEnd = std::min(text.find(' ', timeEnd + 1), text.size());
    size_t noteStart = valueEnd;
    // For "running 0:25:00 2026-12-16T05:30:00.000Z round3 Work" the blanks are at 7, 15, 40 and
    // 47, so the repeat is taken from 41 to 46 and the note from 48. In version 1 no repeat is
    // looked for, and "round3 Work" would be the note.
    if (version >= kRepeatTimersFormat) {
        if (valueEnd == text.size())
            return std::nullopt;
        noteStart = std::min(text.find(' ', valueEnd + 1), text.size());
        if (!ReadRepeatField(text.substr(valueEnd + 1, noteStart - valueEnd - 1), slot))
            return std::nullopt;
    }
    const std::optional<TKeptState> state = StateNamed(text.substr(0, stateEnd));
    if (!state)
        return std::nullopt;
    slot.State = *state;
    // The set time goes first, since ReadSlotValue measures the value against it.
    if (!ReadSetTime(text.substr(stateEnd + 1, timeEnd - stateEnd - 1), slot) ||
        !ReadSlotValue(text.substr(timeEnd + 1, valueEnd - timeEnd - 1), slot))
        return std::nullopt;
    // Only one blank is dropped, so further blanks belong to the note. A line ending in that
    // blank, as written for an empty note, gives an empty note.
    const std::optional<std::string> note =
        UnescapeNote(noteStart < text.size() ? text.substr(noteStart + 1) : std::string_view());
    if (!note)
        return std::nullopt;
    slot.Note = *note;
    return slot;
}

// The lines of text without their line ends; a last line end makes no empty line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // remove_prefix must not go past the end, as it would after a last line without a line
        // feed.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The format version of the first line: 0 when it has none; one too large to hold counts as
// a later one.
int64_t FormatVersion(std::string_view line) {
    if (!line.starts_with(kVersionKey))
        return 0;
    const std::string_view text = line.substr(kVersionKey.size());
    // Once the text is known to be all digits, Number can fail only by overflow, so value_or below
    // stands for a version too large to hold.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    return Number(text, 0, INT64_MAX).value_or(INT64_MAX);
}

TTimersFileError LineError(size_t index) {
    return TTimersFileError(QCoreApplication::translate("TimersFile", "its line %1 makes no sense")
                                .arg(index + 1)
                                .toStdString());
}

} // namespace

std::string FormatTimers(const std::vector<TKeptSlot>& timers) {
    // The version holds for the whole file: one repeating timer gives every line a repeat field,
    // "-" for the others, because ReadSlot decides by version whether to expect it.
    const bool repeats =
        std::any_of(timers.begin(), timers.end(), [](const TKeptSlot& t) { return t.Repeats; });
    std::string text = std::string(kVersionKey) +
                       std::to_string(repeats ? kRepeatTimersFormat : kTimersFormat) + "\n" +
                       std::string(kCountKey) + std::to_string(timers.size()) + "\n";
    // The note is cut before it is escaped, so that the limit counts the note's own characters and
    // no escape is cut in half.
    for (const TKeptSlot& slot : timers)
        text += std::string(kSlotKey) + std::string(StateName(slot.State)) + " " + SetTime(slot) +
                " " + SlotValue(slot) + " " + (repeats ? RepeatField(slot) + " " : "") +
                EscapeNote(KeptNote(slot.Note)) + "\n";
    return text;
}

std::string KeptNote(std::string_view note) {
    QString text = QString::fromUtf8(note.data(), qsizetype(note.size()));
    if (text.size() > kMaxNoteLength) {
        qsizetype length = kMaxNoteLength;
        // With 17 letters and then an emoji the text has 19 units and unit 17 is the emoji's first
        // half, so the cut moves from 18 to 17.
        if (text[length - 1].isHighSurrogate())
            --length; // a character of two UTF-16 units is kept whole or not at all
        text.truncate(length);
    }
    return text.toStdString();
}

std::vector<TKeptSlot> ParseTimers(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    const int64_t version = lines.empty() ? 0 : FormatVersion(lines[0]);
    // The version is settled before any other line is looked at, so a later format is reported as
    // such and not as a line that makes no sense.
    if (version < 1)
        throw TTimersFileError(Words(QT_TRANSLATE_NOOP("TimersFile", "it is not a timers file")));
    if (version > kRepeatTimersFormat)
        throw TTimersFileError(Words(
            QT_TRANSLATE_NOOP("TimersFile", "it was written by a later version of Tarnbell")));
    if (lines.size() < 2 || !lines[1].starts_with(kCountKey))
        throw LineError(1);
    // From 1 to 5, so FormatTimers must be given that many timers for its text to be read back.
    const auto count = Number(lines[1].substr(kCountKey.size()), 1, 5);
    if (!count)
        throw LineError(1);
    // Every line after the second counts, blank ones too. translate fills in %n and picks the
    // plural form; arg then fills in %1.
    if (const int timerLines = int(lines.size()) - 2; timerLines != *count)
        throw TTimersFileError(
            QCoreApplication::translate("TimersFile", "it holds %n timer lines for a count of %1",
                                        nullptr, timerLines)
                .arg(*count)
                .toStdString());
    std::vector<TKeptSlot> timers;
    for (size_t i = 2; i < lines.size(); ++i) {
        if (!lines[i].starts_with(kSlotKey))
            throw LineError(i);
        const std::optional<TKeptSlot> slot = ReadSlot(lines[i].substr(kSlotKey.size()), version);
        if (!slot)
            throw LineError(i);
        timers.push_back(*slot);
    }
    return timers;
}

// The first text that parses wins, and a refusal only moves on to the next one. The throw at the
// end relies on SavedTexts giving at least one text.
std::vector<TKeptSlot> ParseSavedTimers(std::string_view content) {
    std::optional<TTimersFileError> refusal;
    for (const std::string_view text : SavedTexts(content)) {
        try {
            // Checked for each text, as the read's own limit leaves room for two.
            if (text.size() > kMaxFileSize)
                throw TTimersFileError(Words(
                    QT_TRANSLATE_NOOP("TimersFile", "it is far too large for a timers file")));
            return ParseTimers(text);
        } catch (const TTimersFileError& error) {
            refusal = error; // the oldest text's reason is the file's
        }
    }
    throw *refusal;
}

std::optional<std::vector<TKeptSlot>> ReadTimersFile(const std::string& path) {
    const TFileRead file = ReadSmallFile(path, kMaxContentSize);
    switch (file.Status) {
    case TReadStatus::Read:
        break;
    // No file is not an error: the empty answer differs from a refused file, which throws.
    case TReadStatus::Missing:
        return std::nullopt;
    case TReadStatus::NotAFile:
        // A type of its own, so that a caller can leave the thing in place instead of setting it
        // aside; it derives from TTimersFileError and must be caught before it.
        throw TTimersNotAFileError(
            Words(QT_TRANSLATE_NOOP("TimersFile", "it is %1, not a file"), file.Reason));
    case TReadStatus::TooLarge:
        throw TTimersFileError(
            Words(QT_TRANSLATE_NOOP("TimersFile", "it is far too large for a timers file")));
    case TReadStatus::Failed:
        throw TTimersFileError(
            Words(QT_TRANSLATE_NOOP("TimersFile", "it cannot be read: %1"), file.Reason));
    }
    return ParseSavedTimers(file.Text);
}

void WriteTimersFile(const std::string& path, const std::vector<TKeptSlot>& timers) {
    const std::string text = FormatTimers(timers);
    // SaveWholeFile answers a reason only when it fails.
    if (const auto reason = SaveWholeFile(path, text))
        throw TTimersFileError(*reason);
}

std::string SetAsideTimersFile(const std::string& path) {
    try {
        return SetAsideFile(path);
    } catch (const std::runtime_error& error) {
        // Callers then have one exception type to catch for everything that goes wrong with the
        // timers file.
        throw TTimersFileError(error.what());
    }
}
