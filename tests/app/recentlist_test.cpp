/*
 * Checks the list of recent times as plain values, without a window or a file on disk. WithTimeRun
 * turns one list into the next after a run, and OfferedTimes puts the presets behind it.
 * FormatRecentTimes and ParseRecentTimes carry a list to text and back, while
 * ParseSavedRecentTimes takes the text of a saved file and throws TRecentFileError with a reason
 * when it holds no usable list. Most checks are tables of cases, so a new rule usually needs just
 * a new row.
 */
#include "app/recentlist.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// "1500 s Tea" in a failure, found beside the record as GoogleTest looks for it.
static void PrintTo(const TRecentTime& time, std::ostream* out) {
    *out << time.Seconds << " s" << (time.Note.empty() ? "" : " ") << time.Note;
}

namespace {

using TTimes = std::vector<TRecentTime>;

struct RunCase {
    const char* name;
    TTimes before;
    TRecentTime run;
    TTimes after;
};

// Eight times, 1 to 8 minutes, the newest first.
TTimes Full() {
    TTimes times;
    // Counts down so that the newest entry, 480 s, stands first and 60 s last, the one a ninth
    // time pushes out.
    for (int32_t minutes = 8; minutes >= 1; --minutes)
        times.push_back({minutes * 60, ""});
    return times;
}

// Seconds identify an entry and the note travels with the latest run. In the last row 60 s is
// already listed, so it moves from the end to the front and the list stays at eight; dropping the
// oldest for a supposed ninth would lose 120 s.
const RunCase kRuns[] = {
    {"the first run", {}, {1500, "Tea"}, {{1500, "Tea"}}},
    {"a new time goes first", {{300, ""}}, {1500, ""}, {{1500, ""}, {300, ""}}},
    {"a time run again moves to the front",
     {{60, ""}, {300, "Egg"}, {1500, ""}},
     {300, "Egg"},
     {{300, "Egg"}, {60, ""}, {1500, ""}}},
    {"the newest note wins", {{60, ""}, {300, "Egg"}}, {300, "Tea"}, {{300, "Tea"}, {60, ""}}},
    {"a run without a note clears the old one", {{300, "Egg"}}, {300, ""}, {{300, ""}}},
    {"the oldest of nine goes",
     Full(),
     {3600, ""},
     {{3600, ""}, {480, ""}, {420, ""}, {360, ""}, {300, ""}, {240, ""}, {180, ""}, {120, ""}}},
    {"a listed time of a full list loses nothing else",
     Full(),
     {60, "Last"},
     {{60, "Last"}, {480, ""}, {420, ""}, {360, ""}, {300, ""}, {240, ""}, {180, ""}, {120, ""}}},
};

class RunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunTest, KeepsEightDifferentTimesNewestFirst) {
    const RunCase& c = GetParam();
    EXPECT_EQ(WithTimeRun(c.before, c.run), c.after);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTest, ::testing::ValuesIn(kRuns), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores here, so "the first run" becomes
    // "the_first_run". Names that differ only in punctuation would collide. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// Drops the notes so that the order of the offered times can be compared with a plain list of
// numbers.
std::vector<int32_t> Seconds(const TTimes& times) {
    std::vector<int32_t> seconds;
    for (const TRecentTime& time : times)
        seconds.push_back(time.Seconds);
    return seconds;
}

// In the second case 1500 and 3600 are presets and 90 is not, so three recent times are followed
// by the eight remaining presets, eleven in all. The presets keep their rising order whatever the
// order of the recent times.
TEST(OfferedTimesTest, RecentTimesThenThePresetsNotListed) {
    const struct {
        const char* name;
        TTimes recent;
        std::vector<int32_t> offered;
    } cases[] = {
        {"no recent times", {}, {60, 120, 180, 300, 600, 900, 1500, 1800, 2700, 3600}},
        {"presets listed are not offered twice",
         {{1500, "Tea"}, {90, ""}, {3600, ""}},
         {1500, 90, 3600, 60, 120, 180, 300, 600, 900, 1800, 2700}},
        {"eight presets recent",
         {{60, ""}, {120, ""}, {180, ""}, {300, ""}, {600, ""}, {900, ""}, {1500, ""}, {1800, ""}},
         {60, 120, 180, 300, 600, 900, 1500, 1800, 2700, 3600}},
    };
    for (const auto& c : cases) {
        const TTimes offered = OfferedTimes(c.recent);
        EXPECT_EQ(Seconds(offered), c.offered) << c.name;
        // Starts behind the recent times: a preset must not pick up a note from them.
        for (size_t i = c.recent.size(); i < offered.size(); ++i)
            EXPECT_EQ(offered[i].Note, "") << c.name;
        // Seconds left the notes out, so the head of the list is compared again as whole records.
        EXPECT_EQ(TTimes(offered.begin(), offered.begin() + ptrdiff_t(c.recent.size())), c.recent)
            << c.name;
    }
}

TEST(RecentNoteTest, TheNewTimersMarkNamesNothing) {
    EXPECT_EQ(RecentNote("???"), "");
    EXPECT_EQ(RecentNote("Tea"), "Tea");
    EXPECT_EQ(RecentNote(std::string(30, 'n')), std::string(18, 'n')); // as the window keeps it
}

TEST(RecentFileTest, WritesTheDocumentedFormat) {
    // Hours have no leading zero, minutes and seconds have two digits, and a blank follows only
    // when there is a note. Escaping the newline as \x0A keeps a note on its own line, and
    // doubling the backslash keeps the escapes unambiguous. 359999 is 99 * 3600 + 59 * 60 + 59,
    // the largest time with two digits of hours.
    EXPECT_EQ(FormatRecentTimes({{1500, "Tea"}, {5400, ""}, {45, "a\\b\nc"}, {359999, ""}}),
              "TarnbellRecent=1\n"
              "Time=0:25:00 Tea\n"
              "Time=1:30:00\n"
              "Time=0:00:45 a\\\\b\\x0Ac\n"
              "Time=99:59:59\n");
    // An empty list still writes the version line; a wholly empty text is refused as a bad file.
    EXPECT_EQ(FormatRecentTimes({}), "TarnbellRecent=1\n");
}

TEST(RecentFileTest, WhatIsWrittenIsReadBack) {
    const TTimes times = {{1500, "Tea"}, {5400, ""}, {45, "a\\b\nc"}, {359999, "Überall"}};
    EXPECT_EQ(ParseRecentTimes(FormatRecentTimes(times)), times);
    // Line ends with a carriage return are accepted too, and the return does not end up in the
    // note.
    EXPECT_EQ(ParseRecentTimes("TarnbellRecent=1\r\nTime=0:05:00 Egg\r\n"), TTimes({{300, "Egg"}}));
    EXPECT_EQ(ParseRecentTimes(FormatRecentTimes(Full())), Full());
}

struct BadFileCase {
    const char* name;
    std::string text;
    // Compared in full with what(), so rewording a message means changing it here as well.
    std::string reason;
};

const BadFileCase kBadFiles[] = {
    {"empty", "", "it is not a file of recent times"},
    {"another file", "TarnbellTimers=1\nSlotCount=1\n", "it is not a file of recent times"},
    {"version 0", "TarnbellRecent=0\n", "it is not a file of recent times"},
    {"a signed version", "TarnbellRecent=-1\n", "it is not a file of recent times"},
    {"a later version", "TarnbellRecent=2\nTime=0:05:00 whatever\n",
     "it was written by a later version of Tarnbell"},
    {"a version too large to hold", "TarnbellRecent=99999999999999999999\n",
     "it was written by a later version of Tarnbell"},
    {"nine times",
     "TarnbellRecent=1\n" +
         [] {
             // The minutes differ from 1 to 9, so the count is the one thing wrong; equal times
             // would be refused as duplicates instead.
             std::string lines;
             for (int i = 1; i <= 9; ++i)
                 lines += "Time=0:0" + std::to_string(i) + ":00\n";
             return lines;
         }(),
     "it holds more than 8 times"},
    {"no time", "TarnbellRecent=1\nTime=\n", "its line 2 makes no sense"},
    {"0:00:00", "TarnbellRecent=1\nTime=0:00:00\n", "its line 2 makes no sense"},
    {"minutes past 59", "TarnbellRecent=1\nTime=0:60:00\n", "its line 2 makes no sense"},
    {"three digits of hours", "TarnbellRecent=1\nTime=100:00:00\n", "its line 2 makes no sense"},
    {"one digit of minutes", "TarnbellRecent=1\nTime=0:5:00\n", "its line 2 makes no sense"},
    {"a sign", "TarnbellRecent=1\nTime=+0:05:00\n", "its line 2 makes no sense"},
    {"a time twice", "TarnbellRecent=1\nTime=0:05:00 Egg\nTime=0:05:00 Tea\n",
     "its line 3 makes no sense"},
    {"a blank and no note", "TarnbellRecent=1\nTime=0:05:00 \n", "its line 2 makes no sense"},
    {"a bad escape", "TarnbellRecent=1\nTime=0:05:00 a\\q\n", "its line 2 makes no sense"},
    {"a control character", "TarnbellRecent=1\nTime=0:05:00 a\tb\n", "its line 2 makes no sense"},
    {"another key", "TarnbellRecent=1\nSlot=0:05:00\n", "its line 2 makes no sense"},
    {"an empty line", "TarnbellRecent=1\n\nTime=0:05:00\n", "its line 2 makes no sense"},
};

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, IsRefusedWholeWithItsReason) {
    const BadFileCase& c = GetParam();
    // Only TRecentFileError is caught; an exception of another type leaves the test and fails it.
    try {
        ParseSavedRecentTimes(c.text);
        ADD_FAILURE() << "taken";
    } catch (const TRecentFileError& error) {
        EXPECT_EQ(error.what(), c.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// A save in place cut short leaves the new text after the old one behind NULs: the newest
// whole text is taken.
TEST(RecentFileTest, TheNewestWholeTextOfASaveCutShortIsTaken) {
    const std::string before = FormatRecentTimes({{300, ""}});
    const std::string after = FormatRecentTimes({{1500, "Tea"}, {300, ""}});
    // The separator is a char because adding the literal "\0" would append nothing: it reads as an
    // empty C string.
    EXPECT_EQ(ParseSavedRecentTimes(before + '\0' + after), TTimes({{1500, "Tea"}, {300, ""}}));
    // The version line is 17 characters long, so 20 leave "Tim" of the first entry. That text is
    // not whole, and the older one before the NUL is used.
    EXPECT_EQ(ParseSavedRecentTimes(before + '\0' + after.substr(0, 20)), TTimes({{300, ""}}));
    // With no whole text anywhere there is nothing to fall back on, so the result is an error and
    // not an empty list.
    EXPECT_THROW(ParseSavedRecentTimes(std::string(20 * 1024, 'x')), TRecentFileError);
}

} // namespace
