/*
 * Pins down the text form of the alarm's settings in both directions: parsing, writing, turning a
 * tuning into a sound level, and keeping it in a file. The parser is tried first on strings alone,
 * then the writer's output is fed back through it, so the two must agree. The file tests go
 * through a real file in a temporary directory of their own. There a refusal comes back as the
 * default tuning plus a message in the caller's optional string.
 */
#include "app/alarmtuning.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ParseCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold letters
    // and digits only, as GoogleTest asks.
    const char* name;
    std::string text;
    std::optional<TAlarmTuning> tuning; // nothing: refused
};

class AlarmTuningParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AlarmTuningParseTest, GivesTheTuningOrRefusesTheFile) {
    const TAlarmTuningRead read = ParseAlarmTuning(GetParam().text);
    EXPECT_EQ(read.Tuning, GetParam().tuning);
    // A problem text and a tuning exclude each other: a refused text must say why, and an accepted
    // one must leave the text empty.
    EXPECT_EQ(read.Problem.empty(), GetParam().tuning.has_value()) << read.Problem;
}

// Settings without a line keep their defaults, so "SilenceAfter=10\r\nVolume=75" gives a louder
// flag of false. Refusal covers the whole text: "Volume=25\nLoud=1\n" yields nothing, not a volume
// of 25. A number in range is still refused unless it is offered, as with 30. In
// SaveInPlaceCutShort the length 34 is 10 + 15 characters for two full lines, one NUL and 8 more;
// without it the string would end at the NUL. What follows the NUL is ignored, so the volume stays
// 50.
INSTANTIATE_TEST_SUITE_P(
    Texts, AlarmTuningParseTest,
    ::testing::Values(
        ParseCase{"AllThreeLines", "Volume=25\nGraduallyLouder=1\nSilenceAfter=5\n",
                  TAlarmTuning{25, true, 5}},
        ParseCase{"AnyOrderCrLfAndNoLastLineEnd", "SilenceAfter=10\r\nVolume=75",
                  TAlarmTuning{75, false, 10}},
        ParseCase{"EmptyIsTheDefaults", "", TAlarmTuning{}},
        ParseCase{"NeverAndFull", "Volume=100\nGraduallyLouder=0\nSilenceAfter=0\n",
                  TAlarmTuning{100, false, kNeverSilent}},
        ParseCase{"LaterLineWins", "Volume=25\nVolume=50\n", TAlarmTuning{50, false, 0}},
        ParseCase{"SpokenNote", "Volume=25\nGraduallyLouder=0\nSilenceAfter=5\nSpeakNote=1\n",
                  TAlarmTuning{25, false, 5, true}},
        ParseCase{"SpokenNoteOff", "SpeakNote=0\n", TAlarmTuning{}},
        ParseCase{"SpokenNoteNotABit", "SpeakNote=yes\n", std::nullopt},
        ParseCase{"VolumeNotOffered", "Volume=30\n", std::nullopt},
        ParseCase{"VolumeAboveFull", "Volume=200\n", std::nullopt},
        ParseCase{"SilenceNotOffered", "SilenceAfter=2\n", std::nullopt},
        ParseCase{"LouderNotABit", "GraduallyLouder=yes\n", std::nullopt},
        ParseCase{"BlankAfterValue", "Volume=25 \n", std::nullopt},
        ParseCase{"SignedValue", "Volume=+25\n", std::nullopt},
        ParseCase{"EmptyValue", "Volume=\n", std::nullopt},
        ParseCase{"OtherLetterCase", "volume=25\n", std::nullopt},
        ParseCase{"UnknownLine", "Volume=25\nLoud=1\n", std::nullopt},
        ParseCase{"BlankLine", "Volume=25\n\n", std::nullopt},
        ParseCase{"SettingsDatLine", "SoundTurn=1\r\n", std::nullopt},
        ParseCase{"SaveInPlaceCutShort", std::string("Volume=50\nSilenceAfter=1\n\0Volume=2", 34),
                  TAlarmTuning{50, false, 1}},
        ParseCase{"BinaryData",
                  std::string("\x7f"
                              "ELF\0\0\x01",
                              7),
                  std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Every choice the menu offers is written so that it reads back the same.
TEST(AlarmTuningTextTest, EveryChoiceReadsBack) {
    // Walks the same arrays of choices that the program declares, so a choice added there is
    // checked here without a change to this test.
    for (const int32_t volume : kAlarmVolumes)
        for (const bool louder : {false, true})
            for (const int32_t after : kSilenceAfterChoices)
                for (const bool speak : {false, true}) {
                    const TAlarmTuning tuning{volume, louder, after, speak};
                    const std::string text = AlarmTuningText(tuning);
                    EXPECT_EQ(ParseAlarmTuning(text).Tuning, tuning) << text;
                }
    // The three older lines are written even at their default values.
    EXPECT_EQ(AlarmTuningText({}), "Volume=100\nGraduallyLouder=0\nSilenceAfter=0\n");
    // The voice's line only when it is on: the file of a user who never turns it on stays
    // as older versions wrote and read it.
    EXPECT_EQ(AlarmTuningText({100, false, 0, true}),
              "Volume=100\nGraduallyLouder=0\nSilenceAfter=0\nSpeakNote=1\n");
}

TEST(AlarmLevelTest, VolumeScalesAndTheFadeIsTenSecondsWhenAsked) {
    // The fade needs both the tuning's flag and the second argument: 75 with the flag gives ten
    // seconds for true and none for false. Volume is divided by 100, and 0.25, 0.75 and 1.0 are
    // exact in a float, so comparing with == is sound here.
    EXPECT_EQ(AlarmLevel({}, true), (TSoundLevel{1.0f, std::chrono::milliseconds(0)}));
    EXPECT_EQ(AlarmLevel({25, false, 0}, true), (TSoundLevel{0.25f, std::chrono::milliseconds(0)}));
    EXPECT_EQ(AlarmLevel({75, true, 0}, true), (TSoundLevel{0.75f, std::chrono::seconds(10)}));
    EXPECT_EQ(AlarmLevel({75, true, 0}, false), (TSoundLevel{0.75f, std::chrono::milliseconds(0)}));
}

class AlarmTuningFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's directory.
        dir = fs::temp_directory_path() /
              ("tarnbell-alarm-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Only the name is set; no file exists until a test writes one, which the missing-file
        // test relies on.
        path = (dir / "alarm.dat").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next read. Binary mode keeps line ends as given.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    fs::path dir;
    std::string path;
};

TEST_F(AlarmTuningFileTest, MissingIsTheDefaultsWithoutAMessage) {
    std::optional<std::string> error;
    EXPECT_EQ(ReadAlarmTuning(path, error), TAlarmTuning{});
    EXPECT_FALSE(error);
}

TEST_F(AlarmTuningFileTest, WrittenTuningReadsBack) {
    // The defaults go second, over a file that holds 50, true and 1, so values left from the
    // earlier write would show.
    for (const TAlarmTuning& tuning : {TAlarmTuning{50, true, 1}, TAlarmTuning{}}) {
        ASSERT_FALSE(WriteAlarmTuning(path, tuning));
        std::optional<std::string> error;
        EXPECT_EQ(ReadAlarmTuning(path, error), tuning);
        EXPECT_FALSE(error);
    }
}

TEST_F(AlarmTuningFileTest, BrokenFileIsTheDefaultsWithOneMessageAndStaysAsItIs) {
    // The first line is good by itself, yet its 25 must not survive: one bad line brings back the
    // full defaults. The message counts lines from 1.
    Write("Volume=25\nVolume=loud\n");
    std::optional<std::string> error;
    EXPECT_EQ(ReadAlarmTuning(path, error), TAlarmTuning{});
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "The alarm settings in " + path +
                          " could not be read (line 2 is not one of its settings); the alarm "
                          "rings at full volume until Reset.");
    // Reading must not repair or replace the broken file, so its bytes are compared with what was
    // written.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Volume=25\nVolume=loud\n");
}

TEST_F(AlarmTuningFileTest, TooLargeAndDirectoryAreRefusedByName) {
    // Blank lines would be refused anyway, so the message is checked for the size as the reason.
    Write(std::string(5000, '\n'));
    std::optional<std::string> error;
    EXPECT_EQ(ReadAlarmTuning(path, error), TAlarmTuning{});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("(it is too large)"), std::string::npos) << *error;

    // The file has to go first, since a directory cannot be created under a name that a file
    // holds.
    fs::remove(path);
    fs::create_directory(path);
    // Emptied so that the message checked below can only come from the second read.
    error.reset();
    EXPECT_EQ(ReadAlarmTuning(path, error), TAlarmTuning{});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("(it is a directory)"), std::string::npos) << *error;
}

} // namespace
