/*
 * Derives the selectable clock sizes from the screen's work area, picks a starting step, and lets
 * a stored setting replace that step. BuildSizeLadder must run before ReadStoredSizeIndex, because
 * it overwrites SizeIndex with the default. A stored value passes through trimming, lenient
 * parsing and clamping, so even a damaged number ends as a valid index.
 */
#include "layout/ladder.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include "layout/settingstext.h"
#include "myimage/rounding.h"

using myimage::Round;

TLadderChoice ComputeSizeLadder(const TScreenMetrics& screen) {
    const TRect area = screen.WorkArea();
    const int32_t height = area.Bottom - area.Top;
    const int32_t chrome = 2 * screen.FrameHeight() + screen.CaptionHeight() + screen.MenuHeight();

    TLadderChoice choice;
    double top = WindowHeightToClockSize(height - chrome);
    if (top > kLargestClockSize)
        top = kLargestClockSize;
    // Below 172 the ladder falls: a screen that low still gets a usable smallest size.
    const double step = (top - kSmallestClockSize) / (kSizeSteps - 1);
    // The running value stays unrounded, so rounding errors do not add up from one step to the
    // next.
    double v = kSmallestClockSize;
    for (int32_t& size : choice.Ladder) {
        size = Round(v);
        v += step;
    }

    // The default is the largest size whose window, chrome included, takes at most two thirds of
    // the work area: a height of 1050 gives a limit of 700. If none fits, DefaultIndex keeps its
    // initial value.
    const int32_t limit = (2 * height) / 3;
    for (int32_t i = kSizeSteps - 1; i >= 0; --i) {
        if (ClockSizeToWindowHeight(choice.Ladder[i]) + chrome <= limit) {
            choice.DefaultIndex = i;
            break;
        }
    }
    return choice;
}

void BuildSizeLadder(const TScreenMetrics& screen) {
    const TLadderChoice choice = ComputeSizeLadder(screen);
    SizeLadder = choice.Ladder;
    SizeIndex = choice.DefaultIndex;
}

std::string_view TrimSettingsValue(std::string_view text) {
    // The unsigned cast keeps bytes above 127 from comparing as negative and being trimmed as
    // blanks.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The sign comes before the base prefix: -$1F gives -31 and 0x10 gives 16. Text without leading
// digits gives 0, and -12x gives 12.
int32_t ParseStoredInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }

    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    size_t digits = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * base + digit;
        // The cap is 2^31, one past the largest int32_t, so that -2147483648 still parses exactly
        // while the same positive number is cut to 2147483647.
        if (value > kMax + 1)
            value = kMax + 1; // saturate: a megabyte of digits must not overflow
        ++digits;
    }
    const bool whole = digits > 0 && digits == text.size();
    if (!whole)
        negative = false; // a malformed value counts its leading digits without the sign
    if (negative)
        return int32_t(-value);
    return int32_t(value > kMax ? kMax : value);
}

int32_t ClampSizeIndex(int32_t index) {
    if (index < 0)
        return 0;
    if (index > kSizeSteps - 1)
        return kSizeSteps - 1;
    return index;
}

std::optional<int32_t> FindStoredSizeIndex(std::istream& settings) {
    static constexpr std::string_view kKey = "SizeIndex=";
    std::string line;
    while (std::getline(settings, line)) {
        // The first matching line decides, and a value without digits there yields index 0 rather
        // than nothing.
        if (line.starts_with(kKey))
            return ClampSizeIndex(
                ParseStoredInteger(TrimSettingsValue(std::string_view(line).substr(kKey.size()))));
    }
    return std::nullopt;
}

void ReadStoredSizeIndex(const std::string& settingsPath) {
    const TSettingsText settings = ReadSettingsText(settingsPath);
    if (settings.State == TSettingsState::Missing)
        return; // no settings yet: the default stands
    // Any other failure to read throws and leaves SizeIndex as it was, instead of passing for
    // missing settings.
    if (settings.State != TSettingsState::Read)
        throw std::runtime_error(SettingsReadMessage(settingsPath, settings));
    std::istringstream lines(settings.Text);
    if (const std::optional<int32_t> stored = FindStoredSizeIndex(lines))
        SizeIndex = *stored;
}
