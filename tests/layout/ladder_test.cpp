/*
 * Tests how the six clock sizes and the default choice follow from the screen's work area, and how
 * a stored choice is read back from the settings file. Reading goes in steps that are tested
 * apart: find the key line, trim its value, parse an integer, clamp it to the ladder. SizeLadder
 * and SizeIndex are globals shared by the tests, so each test that checks them sets SizeIndex
 * first. ReadStoredSizeIndex leaves SizeIndex alone when the file is absent, has no key line or is
 * refused.
 */
#include "layout/ladder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/oddfiles.h"

namespace {

// A screen whose work area height is the one thing that varies. The area begins 40 below the top,
// so its bottom edge and its height are different numbers.
class FixedScreen : public TScreenMetrics {
  public:
    explicit FixedScreen(int32_t workAreaHeight) : height_(workAreaHeight) {}
    TPoint ScreenOrigin() const override { return {}; }
    TRect WorkArea() const override { return {0, 40, 1920, 40 + height_}; }
    int32_t ScreenWidth() const override { return 1920; }
    int32_t ScreenHeight() const override { return height_ + 40; }
    int32_t CaptionHeight() const override { return 22; }
    int32_t FrameHeight() const override { return 4; }
    int32_t MenuHeight() const override { return 20; }

  private:
    int32_t height_;
};

struct LadderCase {
    int32_t workAreaHeight;
    TSizeLadder ladder;
    int32_t defaultIndex;
};

TEST(SizeLadder, FollowsTheWorkArea) {
    // The sizes go from 172 to the largest one in five equal steps, each rounded: for 1040 a step
    // is (388 - 172) / 5 = 43.2, so the fourth size is 301.6, which gives 302. For 400 the last
    // size is 137, below 172, and the step becomes -7.
    const LadderCase cases[] = {
        {1040, {172, 215, 258, 302, 345, 388}, 1},
        {3000, {172, 338, 503, 669, 834, 1000}, 3}, // capped at 1000
        {400, {172, 165, 158, 151, 144, 137}, 0},   // too low: the ladder falls
    };
    for (const LadderCase& c : cases) {
        const TLadderChoice choice = ComputeSizeLadder(FixedScreen(c.workAreaHeight));
        EXPECT_EQ(choice.Ladder, c.ladder) << c.workAreaHeight;
        EXPECT_EQ(choice.DefaultIndex, c.defaultIndex) << c.workAreaHeight;
    }
}

TEST(SizeLadder, BuildSetsTheGlobals) {
    // An impossible index, so that a value left by another test cannot pass for the result.
    SizeIndex = -1;
    BuildSizeLadder(FixedScreen(1040));
    EXPECT_EQ(SizeLadder[5], 388);
    EXPECT_EQ(SizeIndex, 1);
}

struct IntegerCase {
    const char* text;
    int32_t value;
};

TEST(StoredInteger, ReadsDecimalHexAndLeadingDigits) {
    // The sign counts where the whole text is a number: "-2" gives -2, but "-2x" falls back to its
    // digits and gives 2. Text without digits gives 0, and numbers too large for int32 stop at its
    // limits.
    const IntegerCase cases[] = {
        {"3", 3},
        {"+4", 4},
        {"-2", -2},
        {"9", 9},
        {"$3", 3},
        {"0x4", 4},
        {"0X1f", 31},
        {"$fF", 255},
        {"-$2", -2},
        {"2x", 2},
        {"-2x", 2},
        {"12 3", 12},
        {"x", 0},
        {"", 0},
        {"-", 0},
        {"$", 0},
        {"0x", 0},
        {"$1G", 1},
        {"007", 7},
        {"99999999999999", 2147483647},
        {"-99999999999999", -2147483648LL},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(ParseStoredInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(StoredInteger, ClampsSizeIndex) {
    // Parsing does not limit the value to the ladder; this separate step holds it to 0 to 5.
    EXPECT_EQ(ClampSizeIndex(9), 5);
    EXPECT_EQ(ClampSizeIndex(-2), 0);
    EXPECT_EQ(ClampSizeIndex(3), 3);
}

TEST(StoredInteger, TrimsBlanksAndControlCharacters) {
    EXPECT_EQ(TrimSettingsValue(" \t3 \r"), "3");
    EXPECT_EQ(TrimSettingsValue("\x01\x1f"), "");
    EXPECT_EQ(TrimSettingsValue("a b"), "a b");
}

// An empty index means that no line matched, which is not the same as 0, the result of a matching
// line without digits.
struct FileCase {
    const char* name;
    std::string content;
    std::optional<int32_t> index;
};

TEST(StoredSizeIndex, TakesTheFirstExactKeyLine) {
    const std::string megabyte(1 << 20, '7');
    // The key must start its line and match in case. The binary texts carry explicit lengths
    // because a plain literal would end at its first zero byte.
    const FileCase cases[] = {
        {"plain", "SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=3\r\n", 3},
        {"lone LF", "SoundTurn=0\nSizeIndex=4\n", 4},
        {"no final newline", "SizeIndex=2", 2},
        {"first of two", "SizeIndex=1\r\nSizeIndex=4\r\n", 1},
        {"blanks around value", "SizeIndex=  2 \t\r\n", 2},
        {"above five", "SizeIndex=9\r\n", 5},
        {"negative", "SizeIndex=-3\r\n", 0},
        {"digit then letter", "SizeIndex=2x\r\n", 2},
        {"no digits", "SizeIndex=abc\r\n", 0},
        {"hex dollar", "SizeIndex=$3\r\n", 3},
        {"hex 0x", "SizeIndex=0x4\r\n", 4},
        {"other case", "sizeindex=3\r\n", std::nullopt},
        {"blank before key", " SizeIndex=3\r\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"binary", std::string("\0\xff\x01SizeIndex=3\0", 15), std::nullopt},
        {"binary line then key", std::string("\0\xff\x01\nSizeIndex=1\n", 17), 1},
        {"megabyte of digits", "SizeIndex=" + megabyte + "\n", 5},
        {"megabyte line before", std::string(1 << 20, 'z') + "\nSizeIndex=2\n", 2},
    };
    for (const FileCase& c : cases) {
        std::istringstream in(c.content);
        EXPECT_EQ(FindStoredSizeIndex(in), c.index) << c.name;
    }
}

// The early read refuses what the full read refuses, and waits on nothing: a FIFO once
// held the start up for ever, and a zero device was read without end.
TEST(StoredSizeIndex, AFileThatCannotBeReadRaisesAndKeepsTheDefault) {
    // The process id keeps runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tarnbell_ladder_refusals_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "settings.dat").string();
    // Returns the error text, or "taken" if nothing was thrown, and checks on the way that the
    // failed read left SizeIndex at 2.
    const auto refusal = [&path]() -> std::string {
        SizeIndex = 2;
        try {
            ReadStoredSizeIndex(path);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(SizeIndex, 2) << error.what();
            return error.what();
        }
        return "taken";
    };
    const std::string head = "Cannot read the settings file " + path + ": ";
    {
        const TTestFifo fifo(path);
        ASSERT_TRUE(fifo.Made());
        EXPECT_EQ(refusal(), head + "it is a FIFO, not a file.");
    }
    std::filesystem::remove(path);
    ASSERT_TRUE(MakeZeroDevice(path));
    EXPECT_EQ(refusal(), head + "it is a device, not a file.");
    // The device must be gone before the loop below, or opening the path for writing would write
    // into it and make no regular file.
    std::filesystem::remove(path);
    // The last two begin with a valid key line, so a reader that stopped at the first match would
    // accept them. The whole file is judged before its index is used, and so FindStoredSizeIndex
    // accepts some content that is refused here.
    const std::pair<std::string, const char*> files[] = {
        {"", "it is empty."},
        {"SizeIndex=4\n" + std::string(20, '\0'), "it holds binary data, not text."},
        {"SizeIndex=4\n" + std::string(64 * 1024, ' '), "it is far too large for a settings file."},
    };
    for (const auto& [content, problem] : files) {
        // The temporary stream closes at the end of this statement, so the content is on file
        // before it is read.
        std::ofstream(path, std::ios::binary) << content;
        EXPECT_EQ(refusal(), head + problem);
    }
    std::filesystem::remove_all(dir);
}

TEST(StoredSizeIndex, ReadsFileAndKeepsDefaultWithoutOne) {
    const auto dir = std::filesystem::temp_directory_path() / "tarnbell_ladder_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "settings.dat").string();
    // A file left by an earlier run would defeat the first check, which needs it missing.
    std::filesystem::remove(path);

    SizeIndex = 2;
    ReadStoredSizeIndex(path);
    EXPECT_EQ(SizeIndex, 2) << "missing file keeps the default";

    std::ofstream(path) << "SoundTurn=1\r\nSizeIndex=4\r\n";
    ReadStoredSizeIndex(path);
    EXPECT_EQ(SizeIndex, 4);

    // SizeIndex is still 4 from the step before, so this shows that the current value is kept and
    // not reset to the earlier 2.
    std::ofstream(path) << "SoundTurn=1\r\n";
    ReadStoredSizeIndex(path);
    EXPECT_EQ(SizeIndex, 4) << "no SizeIndex line keeps the value";
    std::filesystem::remove_all(dir);
}

} // namespace
