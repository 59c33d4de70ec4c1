/*
 * Feeds typed strings to ReadTypedTime and checks each result three ways: whether a time came out,
 * its hours, minutes and seconds, and the accompanying words. For an accepted string the words
 * spell the time out with zero parts dropped; for a refused one they give the reason.
 */
#include "app/timetext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReadCase {
    // A std::string, so that rows can build long inputs such as 33 digits or 200 spaces and a 5.
    std::string text;
    bool read; // whether a time came out
    TTypedTime time;
    const char* words;
};

TEST(TimeTextTest, ReadsTypedTimes) {
    // A bare number counts minutes and carries: 5999 is 99 * 60 + 59, the largest accepted, and
    // 6000 would be 100 hours. After a unit, a bare number takes the next smaller one, so "5M30"
    // ends in seconds, while "10s5" has none left and is refused. Surrounding spaces are ignored,
    // yet count towards the length limit.
    const ReadCase cases[] = {
        {"25", true, {0, 25, 0}, "25 min"},
        {"1:30", true, {1, 30, 0}, "1 hr 30 min"},
        {"1:30:15", true, {1, 30, 15}, "1 hr 30 min 15 sec"},
        {"90m", true, {1, 30, 0}, "1 hr 30 min"},
        {"1h30m", true, {1, 30, 0}, "1 hr 30 min"},
        {"45s", true, {0, 0, 45}, "45 sec"},
        {"1h 5m 10s", true, {1, 5, 10}, "1 hr 5 min 10 sec"},
        {"1h30", true, {1, 30, 0}, "1 hr 30 min"},
        {"2 hr 5 min", true, {2, 5, 0}, "2 hr 5 min"},
        {"5M30", true, {0, 5, 30}, "5 min 30 sec"},
        {"  7  ", true, {0, 7, 0}, "7 min"},
        {"0", true, {0, 0, 0}, "0 min"},
        {"1:5", true, {1, 5, 0}, "1 hr 5 min"},
        {"99:59:59", true, {99, 59, 59}, "99 hr 59 min 59 sec"},
        {"5999", true, {99, 59, 0}, "99 hr 59 min"},
        {"", false, {}, "Type a time, such as 25, 1:30 or 1h30m"},
        {"   ", false, {}, "Type a time, such as 25, 1:30 or 1h30m"},
        {"1:60", false, {}, "Minutes go up to 59"},
        {"0:10:75", false, {}, "Seconds go up to 59"},
        {"-5", false, {}, "A time cannot be negative"},
        {"100:00:00", false, {}, "At most 99:59:59"},
        {"6000", false, {}, "At most 99:59:59"},
        {"100h", false, {}, "At most 99:59:59"},
        {"99999999999999999999m", false, {}, "At most 99:59:59"},
        {"1h1h", false, {}, "Hours given twice"},
        {"5m 2m", false, {}, "Minutes given twice"},
        {"30m 1h", false, {}, "Hours come first, then minutes, then seconds"},
        {std::string(33, '1'), false, {}, "Too long for a time"},
        {std::string(200, ' ') + "5", false, {}, "Too long for a time"},
        {"1:30:15:00", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {"1:300", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {":30", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {"1:", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {"1.5h", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {"tea", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {"5x", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
        {"10s5", false, {}, "Not a time: try 25, 1:30 or 1h30m"},
    };
    for (const ReadCase& c : cases) {
        const TTimeReading reading = ReadTypedTime(c.text);
        EXPECT_EQ(reading.Time.has_value(), c.read) << '"' << c.text << '"';
        // A refused row falls back to the same default its `{}` holds, so only the has_value check
        // above proves the refusal.
        EXPECT_EQ(reading.Time.value_or(TTypedTime{}), c.time) << '"' << c.text << '"';
        EXPECT_EQ(reading.Words, c.words) << '"' << c.text << '"';
    }
}

} // namespace
