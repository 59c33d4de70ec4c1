// The ladder of six clock sizes, worked out once from the screen's work area, and the
// size step stored in the settings file.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "layout/metrics.h"
#include "platform/screen.h"

struct TLadderChoice {
    TSizeLadder Ladder{};
    int32_t DefaultIndex = 0; // the largest size whose window takes at most 2/3 of the height
};

TLadderChoice ComputeSizeLadder(const TScreenMetrics& screen);

// Fills SizeLadder and sets SizeIndex to the default.
void BuildSizeLadder(const TScreenMetrics& screen);

// A settings value without its leading and trailing blanks and control characters.
std::string_view TrimSettingsValue(std::string_view text);

// Reads a stored integer: decimal with an optional sign, or hexadecimal after "$" or
// "0x". Text with other characters gives the unsigned value of the digits before the
// first of them, 0 when there are none. Values beyond 32 bits saturate.
int32_t ParseStoredInteger(std::string_view text);

// A size step brought into 0..5.
int32_t ClampSizeIndex(int32_t index);

// The value of the first line that begins exactly with "SizeIndex=", if any.
std::optional<int32_t> FindStoredSizeIndex(std::istream& settings);

// Replaces SizeIndex by the one stored in the settings file, if the file has one.
// A file that cannot be read (layout/settingstext.h) raises std::runtime_error naming the
// path and the reason.
void ReadStoredSizeIndex(const std::string& settingsPath);
