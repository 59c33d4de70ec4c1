#include "app/timersfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <random>

#include "cutsave.h"
#include "filesizelimit.h"
#include "platform/savefile.h"
#include "support/oddfiles.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono;

// 2026-12-16 05:30:00.250 UTC.
const TWallTime kDeadline =
    TWallTime(sys_days(year(2026) / 12 / 16)) + hours(5) + minutes(30) + milliseconds(250);

TKeptSlot Stopped(int32_t h, int32_t m, int32_t s, std::string note) {
    return {TKeptState::Stopped, h, m, s, 0, {}, std::move(note)};
}

TKeptSlot Paused(int32_t h, int32_t m, int32_t s, int32_t left, std::string note) {
    return {TKeptState::Paused, h, m, s, left, {}, std::move(note)};
}

TKeptSlot Counting(TKeptState state, int32_t h, int32_t m, int32_t s, TWallTime deadline,
                   std::string note) {
    return {state, h, m, s, 0, deadline, std::move(note)};
}

TEST(FormatTimers, WritesTheVersionTheCountAndOneLinePerSlot) {
    const std::vector<TKeptSlot> timers = {
        Counting(TKeptState::Running, 0, 25, 0, kDeadline, "Tea"),
        Paused(1, 0, 0, 1520, "???"),
        Stopped(0, 5, 0, ""),
        Counting(TKeptState::Ringing, 0, 0, 30, kDeadline - minutes(10), "Pasta al dente"),
    };
    EXPECT_EQ(FormatTimers(timers),
              "TarnbellTimers=1\n"
              "SlotCount=4\n"
              "Slot=running 0:25:00 2026-12-16T05:30:00.250Z Tea\n"
              "Slot=paused 1:00:00 1520 ???\n"
              "Slot=stopped 0:05:00 - \n"
              "Slot=ringing 0:00:30 2026-12-16T05:20:00.250Z Pasta al dente\n");
}

TKeptSlot Repeating(TKeptSlot slot, int32_t round) {
    slot.Repeats = true;
    slot.Round = round;
    return slot;
}

// A file with a repeating timer is of version 2, every line with its repeat; one without
// stays as version 1 wrote it, above.
TEST(FormatTimers, WritesVersion2WhenATimerRepeats) {
    const std::vector<TKeptSlot> timers = {
        Repeating(Counting(TKeptState::Running, 0, 25, 0, kDeadline, "Work"), 3),
        Paused(1, 0, 0, 1520, "a b"),
        Repeating(Stopped(0, 5, 0, ""), 1),
    };
    const std::string text = "TarnbellTimers=2\n"
                             "SlotCount=3\n"
                             "Slot=running 0:25:00 2026-12-16T05:30:00.250Z round3 Work\n"
                             "Slot=paused 1:00:00 1520 - a b\n"
                             "Slot=stopped 0:05:00 - round1 \n";
    EXPECT_EQ(FormatTimers(timers), text);
    EXPECT_EQ(ParseTimers(text), timers);
}

TEST(ParseTimers, RefusesARepeatOfVersion2ThatMakesNoSense) {
    const std::string head = "TarnbellTimers=2\nSlotCount=1\n";
    const char* lines[] = {
        "Slot=stopped 0:05:00 -\n",            // no repeat
        "Slot=stopped 0:05:00 - round0 Tea\n", // rounds count from 1
        "Slot=stopped 0:05:00 - round Tea\n",
        "Slot=stopped 0:05:00 - round-2 Tea\n",
        "Slot=stopped 0:05:00 - round99999999999 Tea\n",
        "Slot=stopped 0:05:00 - repeat Tea\n",
        "Slot=stopped 0:05:00 - Round3 Tea\n",
    };
    for (const char* line : lines) {
        try {
            ParseTimers(head + line);
            ADD_FAILURE() << line << ": taken";
        } catch (const TTimersFileError& error) {
            EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos)
                << line << ": " << error.what();
        }
    }
}

struct NoteCase {
    const char* name;
    std::string note;
    std::string kept;
};

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A note is kept as the window shows it and as far as the note box takes it, so that no
// note can make a file larger than the reader takes.
TEST(KeptNote, IsUtf8AndNoLongerThanTheNoteBoxTakes) {
    const std::string a = "a";
    const std::string umlaut = "\xc3\xa4";
    const std::string bell = "\xf0\x9f\x94\x94"; // U+1F514, two UTF-16 units
    const std::string replacement = "\xef\xbf\xbd";
    const std::string controls("\t\x01\0\x7f", 4);
    const NoteCase cases[] = {
        {"short note", "Tea", "Tea"},
        {"empty note", "", ""},
        {"18 letters", Repeat(a, 18), Repeat(a, 18)},
        {"19 letters", Repeat(a, 19), Repeat(a, 18)},
        {"a megabyte", Repeat(a, 1 << 20), Repeat(a, 18)},
        {"19 letters of two bytes", Repeat(umlaut, 19), Repeat(umlaut, 18)},
        {"a character of two units within", Repeat(a, 16) + bell, Repeat(a, 16) + bell},
        {"a character of two units across the end", Repeat(a, 17) + bell + "b", Repeat(a, 17)},
        {"a byte that is not UTF-8", "a\xff", "a" + replacement},
        {"many bytes that are not UTF-8", Repeat("\xff", 60000), Repeat(replacement, 18)},
        {"control characters", controls, controls},
    };
    for (const NoteCase& c : cases)
        EXPECT_EQ(KeptNote(c.note), c.kept) << c.name;
}

TEST(FormatTimers, WritesNotesAsTheyAreKept) {
    EXPECT_EQ(FormatTimers({Stopped(0, 1, 0, std::string(100, 'x') + "\xff")}),
              "TarnbellTimers=1\nSlotCount=1\nSlot=stopped 0:01:00 - " + std::string(18, 'x') +
                  "\n");
}

struct RoundTripCase {
    const char* name;
    std::vector<TKeptSlot> timers;
};

// Whatever the program keeps, it reads back the same.
TEST(ParseTimers, ReadsBackWhatWasWritten) {
    const RoundTripCase cases[] = {
        {"one new timer", {Stopped(0, 0, 0, "???")}},
        {"stopped with a note", {Stopped(0, 25, 0, "Tea")}},
        {"running", {Counting(TKeptState::Running, 5, 0, 0, kDeadline, "Bread")}},
        {"paused one second before the end", {Paused(0, 1, 0, 1, "x")}},
        {"paused at the set time", {Paused(99, 59, 59, 99 * 3600 + 59 * 60 + 59, "")}},
        {"ringing", {Counting(TKeptState::Ringing, 0, 0, 1, kDeadline, "")}},
        {"epoch deadline",
         {Counting(TKeptState::Ringing, 0, 1, 0, TWallTime(milliseconds(0)), "old")}},
        {"note with blanks at both ends", {Stopped(0, 1, 0, "  two  blanks  ")}},
        {"note with backslashes and escapes", {Stopped(0, 1, 0, "a\\b \\x41 \\\\")}},
        {"note with control characters", {Stopped(0, 1, 0, std::string("t\tab\r\n\x7f\x01", 8))}},
        {"note in UTF-8", {Stopped(0, 1, 0, "Tee \xc3\xa4 \xe2\x8f\xb0")}},
        {"five timers",
         {Stopped(0, 1, 0, "a"), Stopped(0, 2, 0, "b"), Paused(0, 3, 0, 100, "c"),
          Counting(TKeptState::Running, 0, 4, 0, kDeadline, "d"),
          Counting(TKeptState::Ringing, 0, 5, 0, kDeadline, "e")}},
    };
    for (const RoundTripCase& c : cases)
        EXPECT_EQ(ParseTimers(FormatTimers(c.timers)), c.timers) << c.name;
}

TEST(ParseTimers, TakesCarriageReturnsAndAMissingLastLineEnd) {
    const std::vector<TKeptSlot> expected = {Stopped(0, 5, 0, "Tea"), Paused(0, 5, 0, 60, "")};
    EXPECT_EQ(ParseTimers("TarnbellTimers=1\r\nSlotCount=2\r\nSlot=stopped 0:05:00 - Tea\r\n"
                          "Slot=paused 0:05:00 60\r\n"),
              expected);
    EXPECT_EQ(ParseTimers("TarnbellTimers=1\nSlotCount=2\nSlot=stopped 0:05:00 - Tea\n"
                          "Slot=paused 0:05:00 60 "),
              expected);
}

struct RefusalCase {
    const char* name;
    std::string text;
    const char* reason; // a part of the message
};

// A file that makes no sense is refused whole, with a reason a user can act on.
TEST(ParseTimers, RefusesWhatMakesNoSense) {
    const std::string head = "TarnbellTimers=1\nSlotCount=1\n";
    const RefusalCase cases[] = {
        {"empty file", "", "not a timers file"},
        {"settings file", "SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=1\r\n",
         "not a timers file"},
        {"binary", std::string("\0\x01\xff\xfe", 4), "not a timers file"},
        {"version 0", "TarnbellTimers=0\nSlotCount=1\nSlot=stopped 0:00:00 - \n",
         "not a timers file"},
        {"version in words", "TarnbellTimers=one\n", "not a timers file"},
        {"later version", "TarnbellTimers=3\nSlotCount=1\nSlot=stopped 0:00:00 - - \n",
         "later version"},
        {"much later version", "TarnbellTimers=99999999999999999999\n", "later version"},
        {"no count", "TarnbellTimers=1\n", "line 2"},
        {"count 0", "TarnbellTimers=1\nSlotCount=0\n", "line 2"},
        {"count 6", "TarnbellTimers=1\nSlotCount=6\n" + std::string(6 * 22, 'x'), "line 2"},
        {"negative count", "TarnbellTimers=1\nSlotCount=-1\n", "line 2"},
        {"fewer timers than counted", "TarnbellTimers=1\nSlotCount=2\nSlot=stopped 0:00:00 - \n",
         "1 timer lines for a count of 2"},
        {"a line too many", head + "Slot=stopped 0:00:00 - \nSlot=stopped 0:00:00 - \n",
         "2 timer lines for a count of 1"},
        {"blank line after the timers", head + "Slot=stopped 0:00:00 - \n\n",
         "2 timer lines for a count of 1"},
        {"unknown state", head + "Slot=sleeping 0:05:00 - \n", "line 3"},
        {"state in capitals", head + "Slot=Stopped 0:05:00 - \n", "line 3"},
        {"other key", head + "Timer=stopped 0:05:00 - \n", "line 3"},
        {"minutes of one digit", head + "Slot=stopped 0:5:00 - \n", "line 3"},
        {"minutes 60", head + "Slot=stopped 0:60:00 - \n", "line 3"},
        {"seconds 60", head + "Slot=stopped 0:00:60 - \n", "line 3"},
        {"hours 100", head + "Slot=stopped 100:00:00 - \n", "line 3"},
        {"negative hours", head + "Slot=stopped -1:00:00 - \n", "line 3"},
        {"no set time", head + "Slot=stopped\n", "line 3"},
        {"two blanks", head + "Slot=stopped  0:05:00 - \n", "line 3"},
        {"stopped with a value", head + "Slot=stopped 0:05:00 300 \n", "line 3"},
        {"paused with nothing left", head + "Slot=paused 0:05:00 0 \n", "line 3"},
        {"paused with more left than set", head + "Slot=paused 0:05:00 301 \n", "line 3"},
        {"paused without a value", head + "Slot=paused 0:05:00 - \n", "line 3"},
        {"running without a deadline", head + "Slot=running 0:05:00 - \n", "line 3"},
        {"running set to nothing", head + "Slot=running 0:00:00 2026-12-16T05:30:00.000Z \n",
         "line 3"},
        {"deadline without its zone", head + "Slot=running 0:05:00 2026-12-16T05:30:00.000\n",
         "line 3"},
        {"deadline in local time", head + "Slot=running 0:05:00 2026-12-16T05:30:00.000+01:00 \n",
         "line 3"},
        {"deadline on 30 February", head + "Slot=running 0:05:00 2026-02-30T05:30:00.000Z \n",
         "line 3"},
        {"deadline at 24 o'clock", head + "Slot=ringing 0:05:00 2026-12-16T24:00:00.000Z \n",
         "line 3"},
        {"deadline as a number", head + "Slot=running 0:05:00 1797399000000 \n", "line 3"},
        {"unknown escape in the note", head + "Slot=stopped 0:05:00 - a\\qb\n", "line 3"},
        {"short escape in the note", head + "Slot=stopped 0:05:00 - a\\x4\n", "line 3"},
        {"backslash at the end", head + "Slot=stopped 0:05:00 - a\\\n", "line 3"},
        {"raw tab in the note", head + "Slot=stopped 0:05:00 - a\tb\n", "line 3"},
    };
    for (const RefusalCase& c : cases) {
        try {
            ParseTimers(c.text);
            ADD_FAILURE() << c.name << ": taken";
        } catch (const TTimersFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

struct CutSaveCase {
    const char* name;
    std::string oldContent;
    std::vector<TKeptSlot> old; // what the old content reads as
    std::vector<TKeptSlot> now;
};

// A kill at any instant of a save in place - between its writes or inside one, at any byte,
// across pages of memory - leaves the old timers or the new ones readable, never a file
// that is refused.
TEST(ParseSavedTimers, ASaveInPlaceCutAnywhereLeavesTheOldOrTheNewTimers) {
    const std::vector<TKeptSlot> one = {Stopped(0, 5, 0, "Tea")};
    const std::vector<TKeptSlot> two = {Counting(TKeptState::Running, 0, 25, 0, kDeadline, "Eggs"),
                                        Paused(1, 0, 0, 1520, "Bread")};
    std::vector<TKeptSlot> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(Stopped(0, i + 1, 0, std::string(18, char('a' + i))));
    // Notes longer than the note box takes, as a file written by hand may hold: pages long.
    std::string longNotes = "TarnbellTimers=1\nSlotCount=5\n";
    for (int i = 0; i < 5; ++i)
        longNotes += "Slot=stopped 0:0" + std::to_string(i + 1) + ":00 - " +
                     std::string(1500, char('a' + i)) + "\n";
    // A save cut short after its first write, then saved over again.
    const TInPlacePlan earlier = InPlacePlan(FormatTimers(one).size(), FormatTimers(two));
    const CutSaveCase cases[] = {
        {"to fewer timers", FormatTimers(two), two, one},
        {"to more timers", FormatTimers(one), one, two},
        {"to five timers", FormatTimers(one), one, five},
        {"from five long notes, several pages", longNotes, ParseTimers(longNotes), two},
        {"over a save cut short", Patched(FormatTimers(one), earlier.Writes[0], SIZE_MAX), two,
         five},
    };
    for (const CutSaveCase& c : cases) {
        const TInPlacePlan plan = InPlacePlan(c.oldContent.size(), FormatTimers(c.now));
        std::string file = c.oldContent;
        for (size_t step = 0; step < plan.Writes.size(); ++step) {
            for (size_t cut = 0; cut <= plan.Writes[step].Bytes.size(); ++cut) {
                std::vector<TKeptSlot> read;
                try {
                    read = ParseSavedTimers(Patched(file, plan.Writes[step], cut));
                } catch (const TTimersFileError& error) {
                    ADD_FAILURE() << c.name << ", write " << step << " cut at " << cut << ": "
                                  << error.what();
                    break;
                }
                const bool whole = step == 0 && cut < plan.Writes[step].Bytes.size()
                                       ? read == c.old || read == c.now
                                       : read == c.now;
                if (!whole) {
                    ADD_FAILURE() << c.name << ", write " << step << " cut at " << cut;
                    break;
                }
            }
            file = Patched(file, plan.Writes[step], SIZE_MAX);
        }
        file.resize(size_t(plan.FinalSize));
        EXPECT_EQ(file, FormatTimers(c.now)) << c.name;
    }
}

// A file that holds no NUL is read as ParseTimers reads it; one that does counts only as
// the trace of a save cut short, and needs a whole text in it.
TEST(ParseSavedTimers, OnlyAWholeTextIsTaken) {
    const std::string text = FormatTimers({Stopped(0, 5, 0, "Tea")});
    const std::pair<std::string, bool> cases[] = {
        {text, true},
        {text + "junk", false},
        {std::string("junk\0\0", 6) + text, true},
        {text + std::string("\0\0junk", 6), true},
        {text + std::string("\0\0", 2) + text.substr(0, text.size() - 2), true}, // cut short
        {std::string("junk\0more junk", 14), false},
        {std::string("\0\0\0", 3), false},
    };
    for (const auto& [content, taken] : cases) {
        bool read = true;
        try {
            EXPECT_EQ(ParseSavedTimers(content), std::vector<TKeptSlot>{Stopped(0, 5, 0, "Tea")});
        } catch (const TTimersFileError&) {
            read = false;
        }
        EXPECT_EQ(read, taken) << content;
    }
}

class TimersFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = temp.path().toStdString();
        path = (dir / "timers.dat").string();
    }
    void Put(const std::string& file, const std::string& text) const {
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Content(const std::string& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    QTemporaryDir temp;
    fs::path dir;
    std::string path;
};

TEST_F(TimersFileTest, MissingFileIsNoError) {
    EXPECT_EQ(ReadTimersFile(path), std::nullopt);
}

TEST_F(TimersFileTest, WritesAndReadsBack) {
    const std::vector<TKeptSlot> timers = {
        Counting(TKeptState::Running, 0, 25, 0, kDeadline, "Tea"), Stopped(0, 5, 0, "???")};
    WriteTimersFile(path, timers);
    EXPECT_EQ(Content(path), FormatTimers(timers));
    EXPECT_EQ(ReadTimersFile(path), timers);
    WriteTimersFile(path, {Stopped(0, 0, 0, "")}); // a shorter file replaces a longer one
    EXPECT_EQ(ReadTimersFile(path), std::vector<TKeptSlot>{Stopped(0, 0, 0, "")});
}

// A write that cannot finish (the file size limit, standing in for a full disk) leaves the
// old timers whole.
TEST_F(TimersFileTest, FailedWriteKeepsTheOldFile) {
    WriteTimersFile(path, {Stopped(0, 5, 0, "Tea")});
    const std::string before = Content(path);
    bool failed = false;
    {
        const TFileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        try {
            WriteTimersFile(path, {Stopped(0, 5, 0, "a much longer note")});
        } catch (const TTimersFileError&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(Content(path), before);
}

std::string RefusalOf(const std::string& path) {
    try {
        ReadTimersFile(path);
    } catch (const TTimersFileError& error) {
        return error.what();
    }
    return "taken";
}

// What is not a regular file is never read from: a FIFO would hold the start up for ever,
// and a device such as /dev/zero would feed it without end.
TEST_F(TimersFileTest, WhatIsNotAFileIsNotRead) {
    ASSERT_TRUE(MakeZeroDevice(path));
    EXPECT_EQ(RefusalOf(path), "it is a device, not a file");
    fs::remove(path);
    fs::create_directories(path);
    EXPECT_EQ(RefusalOf(path), "it is a directory, not a file");
    fs::remove(path);
    const TTestFifo fifo(path);
    ASSERT_TRUE(fifo.Made());
    EXPECT_EQ(RefusalOf(path), "it is a FIFO, not a file");
    EXPECT_TRUE(fifo.Stands());
}

// Five timers take a few hundred bytes: a huge file is not read into memory whole.
TEST_F(TimersFileTest, AHugeFileIsRefused) {
    Put(path, "TarnbellTimers=1\n" + std::string(100 * 1024, 'x'));
    EXPECT_NE(RefusalOf(path).find("far too large"), std::string::npos) << RefusalOf(path);
}

// Each refused file is kept; an earlier one is never overwritten by a later one.
TEST_F(TimersFileTest, RefusedFilesAreSetAsideUnderFreshNames) {
    const std::string names[] = {"timers.dat.bad", "timers.dat.bad.2", "timers.dat.bad.3"};
    for (int n = 0; n < 3; ++n) {
        Put(path, "refused " + std::to_string(n));
        EXPECT_EQ(SetAsideTimersFile(path), (dir / names[n]).string());
        EXPECT_FALSE(fs::exists(path));
    }
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(Content((dir / names[n]).string()), "refused " + std::to_string(n));
}

// As settings.dat: in a read-only directory a writable timers.dat is written in place.
// Permissions do not bind root, so tests/as_nobody.sh runs this as an unprivileged user.
TEST_F(TimersFileTest, WrittenInPlaceWhereOnlyTheFileMayBeWritten) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    const std::vector<TKeptSlot> timers = {Stopped(0, 5, 0, "Tea")};
    Put(path, "old");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NO_THROW(WriteTimersFile(path, timers));
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_THROW(WriteTimersFile(path, {}), TTimersFileError);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Content(path), FormatTimers(timers));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// In place, a write that cannot finish (the file size limit, standing in for a full disk)
// leaves the old timers, and nothing after them. Permissions do not bind root, so
// tests/as_nobody.sh runs this as an unprivileged user.
TEST_F(TimersFileTest, AFailedWriteInPlaceKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    WriteTimersFile(path, {Stopped(0, 5, 0, "Tea")});
    const std::string before = Content(path);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    bool failed = false;
    {
        const TFileSizeLimit limit(before.size() + 8);
        ASSERT_TRUE(limit.IsSet());
        try {
            WriteTimersFile(path, {Stopped(0, 5, 0, "a much longer note")});
        } catch (const TTimersFileError&) {
            failed = true;
        }
    }
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(failed);
    EXPECT_EQ(Content(path), before);
}

// Real kills at random instants of saves in place, of one timer and of five with the
// longest notes: each time the next start reads the one set of timers or the other. Permissions
// do not bind root, so tests/as_nobody.sh runs this as an unprivileged user.
TEST_F(TimersFileTest, AKillDuringASaveInPlaceLeavesTheTimersReadable) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; tests/as_nobody.sh runs this";
    std::vector<TKeptSlot> many;
    for (int i = 0; i < 5; ++i)
        many.push_back(Stopped(0, i + 1, 0, std::string(18, char('a' + i))));
    const std::vector<TKeptSlot> few = {Stopped(0, 5, 0, "Tea")};
    WriteTimersFile(path, few);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::mt19937 draw(7);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                WriteTimersFile(path, many);
                WriteTimersFile(path, few);
            }
        }
        usleep(useconds_t(std::uniform_int_distribution<int>(0, 3000)(draw)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::vector<TKeptSlot> read;
        try {
            read = *ReadTimersFile(path);
        } catch (const TTimersFileError& error) {
            ADD_FAILURE() << "kill " << kill << ": " << error.what();
            break;
        }
        EXPECT_TRUE(read == few || read == many) << "kill " << kill;
    }
    fs::permissions(dir, fs::perms::owner_all);
}

TEST_F(TimersFileTest, SettingAsideAMissingFileFails) {
    EXPECT_THROW(SetAsideTimersFile(path), TTimersFileError);
}

} // namespace
