// Reading a time the user types: "25" (minutes), "1:30" (hours and minutes), "1:30:15",
// "90m", "1h30m", "45s", "1h 5m 10s", up to 99:59:59. A reading either holds the time,
// brought to hours below 100 and minutes and seconds below 60, with the words that say
// what was understood ("1 hr 30 min"), or no time and the reason in words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TTypedTime {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    friend bool operator==(const TTypedTime&, const TTypedTime&) = default;
};

struct TTimeReading {
    std::optional<TTypedTime> Time;
    std::string Words; // what was understood, or why nothing was
};

// Longer text is refused without being read.
constexpr size_t kLongestTypedTime = 32;

TTimeReading ReadTypedTime(std::string_view text);

// "1 hr 30 min 15 sec", leaving out the parts that are 0; "0 min" for no time at all.
std::string TimeInWords(const TTypedTime& time);
