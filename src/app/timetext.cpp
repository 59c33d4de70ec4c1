/*
 * Turns typed text into hours, minutes and seconds with a phrase that repeats the time, or into a
 * refusal with its reason. ReadTypedTime checks length, blank text and sign, then picks a reading:
 * clock fields if there is a colon, minutes if there is only a number, numbers with units
 * otherwise. Each reading hands its total in seconds to FromSeconds, which applies the upper limit
 * and splits the total again. The readers consume a string_view from the front and share no
 * changing state.
 */
#include "app/timetext.h"

#include <array>
#include <cctype>
#include <cstdint>

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int64_t kLongestTime = 99 * 3600 + 59 * 60 + 59;
// Far above any time, far below overflow: a number is not read past it.
constexpr int64_t kNumberCap = 100'000'000;

// The macro only marks a text for translation and leaves it in English; Refused looks the
// translation up at the moment of refusal, so a language loaded after static initialisation still
// counts.
const char* const kEmpty = QT_TRANSLATE_NOOP("TimeText", "Type a time, such as 25, 1:30 or 1h30m");
const char* const kTooLong = QT_TRANSLATE_NOOP("TimeText", "Too long for a time");
const char* const kNegative = QT_TRANSLATE_NOOP("TimeText", "A time cannot be negative");
const char* const kTooLarge = QT_TRANSLATE_NOOP("TimeText", "At most 99:59:59");
const char* const kNotATime = QT_TRANSLATE_NOOP("TimeText", "Not a time: try 25, 1:30 or 1h30m");
const char* const kMinutesTooLarge = QT_TRANSLATE_NOOP("TimeText", "Minutes go up to 59");
const char* const kSecondsTooLarge = QT_TRANSLATE_NOOP("TimeText", "Seconds go up to 59");
const char* const kOutOfOrder =
    QT_TRANSLATE_NOOP("TimeText", "Hours come first, then minutes, then seconds");
const std::array<const char*, 3> kGivenTwice = {
    QT_TRANSLATE_NOOP("TimeText", "Hours given twice"),
    QT_TRANSLATE_NOOP("TimeText", "Minutes given twice"),
    QT_TRANSLATE_NOOP("TimeText", "Seconds given twice")};
// The words a language writes its units with, read besides the English ones; a translation
// lists them in lower case, separated by spaces.
struct TUnitWords {
    const char* Source;
    const char* Comment;
};
const std::array<TUnitWords, 3> kUnitWords = {{
    QT_TRANSLATE_NOOP3("TimeText", "h hr hrs hour hours", "the unit words read as hours"),
    QT_TRANSLATE_NOOP3("TimeText", "m min mins minute minutes", "the unit words read as minutes"),
    QT_TRANSLATE_NOOP3("TimeText", "s sec secs second seconds", "the unit words read as seconds"),
}};

// The values index kUnitWords, kUnitSeconds and kGivenTwice, and their order is the order in which
// units must be typed. uNone lies past the end of those arrays, so it must be ruled out before
// indexing.
enum TUnit { uHours = 0, uMinutes = 1, uSeconds = 2, uNone = 3 };
constexpr std::array<int64_t, 3> kUnitSeconds = {3600, 60, 1};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Reads the digits at the front of text, capped; nothing when there are none.
std::optional<int64_t> TakeNumber(std::string_view& text) {
    if (text.empty() || !IsDigit(text.front()))
        return std::nullopt;
    int64_t value = 0;
    while (!text.empty() && IsDigit(text.front())) {
        // Cutting back at each digit keeps the product small: after 100000000 a further digit
        // gives at most 1000000009. The surplus digits are still consumed, so the text after the
        // number is read normally.
        value = std::min(value * 10 + (text.front() - '0'), kNumberCap);
        text.remove_prefix(1);
    }
    return value;
}

// A letter of a unit's word: ASCII letters, a dot that ends a short form ("Std."), and every
// byte of a character beyond ASCII ("分").
bool IsUnitLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

TUnit UnitNamed(std::string_view name) {
    const QString lower = QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
    for (int unit = uHours; unit <= uSeconds; ++unit) {
        const TUnitWords& unitWords = kUnitWords[unit];
        // The English words stay in the list beside the translated ones, so 1h30m is read under a
        // translation too. Without one, translate returns the source text and the words merely
        // appear twice.
        const QString words =
            QString::fromLatin1(unitWords.Source) + u' ' +
            QCoreApplication::translate("TimeText", unitWords.Source, unitWords.Comment);
        if (!lower.isEmpty() && words.split(u' ', Qt::SkipEmptyParts).contains(lower))
            return TUnit(unit);
    }
    return uNone;
}

TTimeReading Refused(const char* reason) {
    return {std::nullopt, QCoreApplication::translate("TimeText", reason).toStdString()};
}

TTimeReading FromSeconds(int64_t total) {
    if (total > kLongestTime)
        return Refused(kTooLarge);
    // A total of 5400 gives 1, 30 and 0, so 90m comes out as 1 hr 30 min.
    const TTypedTime time{int32_t(total / 3600), int32_t(total % 3600 / 60), int32_t(total % 60)};
    return {time, TimeInWords(time)};
}

// "H:MM" or "H:MM:SS"; the fields after the first hold one or two digits below 60.
TTimeReading ReadClockTime(std::string_view text) {
    std::array<int64_t, 3> fields{};
    size_t count = 0;
    while (true) {
        const size_t width = text.size();
        const std::optional<int64_t> value = TakeNumber(text);
        // A missing number covers an empty field, as at the end of "1:". A fourth field is refused
        // before it could be stored past the array. The width test counts the digits consumed, so
        // "1:005" is refused although its value is 5.
        if (!value || count == fields.size() || (count > 0 && width - text.size() > 2))
            return Refused(kNotATime);
        fields[count++] = *value;
        if (text.empty())
            break;
        if (text.front() != ':')
            return Refused(kNotATime);
        text.remove_prefix(1);
    }
    if (count < 2)
        return Refused(kNotATime);
    if (fields[1] > 59)
        return Refused(kMinutesTooLarge);
    // After "1:30" the third field still holds its initial 0 and passes.
    if (fields[2] > 59)
        return Refused(kSecondsTooLarge);
    return FromSeconds(fields[0] * 3600 + fields[1] * 60 + fields[2]);
}

// Numbers with units, each unit at most once and in the order hours, minutes, seconds;
// a last number without a unit counts in the unit after the one before it ("1h30").
TTimeReading ReadTimeWithUnits(std::string_view text) {
    int64_t total = 0;
    int previous = -1;
    while (!text.empty()) {
        const std::optional<int64_t> value = TakeNumber(text);
        if (!value)
            return Refused(kNotATime);
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        size_t letters = 0;
        while (letters < text.size() && IsUnitLetter(text[letters]))
            ++letters;
        TUnit unit = UnitNamed(text.substr(0, letters));
        // In "1h30" the 30 ends the text after hours, so it counts as minutes and the total is
        // 5400. A bare number with more text behind it, or one after seconds, stays uNone and is
        // refused.
        if (letters == 0 && text.empty() && previous >= uHours && previous < uSeconds)
            unit = TUnit(previous + 1);
        if (unit == uNone)
            return Refused(kNotATime);
        if (unit == previous)
            return Refused(kGivenTwice[unit]);
        if (unit < previous)
            return Refused(kOutOfOrder);
        previous = unit;
        // A unit's number may exceed 59 here, unlike a clock field: 1h90m adds 3600 and 5400 and
        // reads as 2 hr 30 min.
        total += *value * kUnitSeconds[unit];
        text.remove_prefix(letters);
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
    }
    return FromSeconds(total);
}

} // namespace

TTimeReading ReadTypedTime(std::string_view text) {
    if (text.size() > kLongestTypedTime)
        return Refused(kTooLong);
    text = Trimmed(text);
    if (text.empty())
        return Refused(kEmpty);
    if (text.front() == '-')
        return Refused(kNegative);
    if (text.find(':') != std::string_view::npos)
        return ReadClockTime(text);
    std::string_view rest = text;
    // Reads from a copy, because ReadTimeWithUnits needs the number again when something follows
    // it.
    const std::optional<int64_t> minutes = TakeNumber(rest);
    if (minutes && rest.empty())
        return FromSeconds(*minutes * 60); // a number alone counts minutes
    return ReadTimeWithUnits(text);
}

std::string TimeInWords(const TTypedTime& time) {
    std::string words;
    const auto add = [&words](int32_t value, const char* unit) {
        if (value == 0)
            return;
        if (!words.empty())
            words += ' ';
        // The value passed to translate replaces %n and also selects the plural form in the user's
        // language.
        words += QCoreApplication::translate("TimeText", unit, nullptr, value).toStdString();
    };
    add(time.Hours, QT_TRANSLATE_N_NOOP("TimeText", "%n hr"));
    add(time.Minutes, QT_TRANSLATE_N_NOOP("TimeText", "%n min"));
    add(time.Seconds, QT_TRANSLATE_N_NOOP("TimeText", "%n sec"));
    return words.empty()
               ? QCoreApplication::translate("TimeText", "%n min", nullptr, 0).toStdString()
               : words;
}
