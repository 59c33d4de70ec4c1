/*
 * Checks that RoundPulseLength answers with the length of one wave file in AppDir, or with one
 * swing of the blink when it has no file it can measure. Each case points AppDir at a fresh
 * directory, writes its files there and compares the answer. The two whole waves differ in length,
 * 1700 and 1300 ms, so the number alone tells which one was measured.
 */
#include "app/roundpulse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/programfiles.h"
#include "app/timerslot.h"
#include "wave_fixture.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class RoundPulseLengthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnbell-roundpulse-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        // The name of a parameterised test holds a slash, so dir lies one level deeper than it
        // looks and its parent has to be made too.
        fs::create_directories(dir);
        // AppDir is shared by the whole process, so TearDown puts back the value found here.
        kept = AppDir;
        AppDir = dir.string() + "/";
    }
    void TearDown() override {
        AppDir = kept;
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string kept;
};

constexpr milliseconds kOneSwing{kBlinkSwingTicks * kBlinkIntervalMs};

struct LengthCase {
    const char* name;
    const char* sound; // "" while muted
    bool withDefault;  // alarm01.wav, 1300 ms, is there
    milliseconds length;
};

class RoundPulseLengthCases : public RoundPulseLengthTest,
                              public ::testing::WithParamInterface<LengthCase> {};

// bell.wav lasts 1700 ms; broken.wav is cut short, as a file still being copied is.
TEST_P(RoundPulseLengthCases, IsOnePlayOfTheFileTheAlarmPlays) {
    const LengthCase& c = GetParam();
    WriteWave(dir / "bell.wav", 1700);
    std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF";
    // The default is there beside the missing and the broken file too: 1300 ms would show a fall
    // back to it, which is expected only while muted.
    if (c.withDefault)
        WriteWave(dir / "alarm01.wav", 1300);
    EXPECT_EQ(RoundPulseLength(c.sound), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, RoundPulseLengthCases,
    ::testing::Values(LengthCase{"TheChosenSound", "bell", true, milliseconds(1700)},
                      LengthCase{"MutedTheSoundAFreshStartChooses", "", true, milliseconds(1300)},
                      LengthCase{"MutedWithoutItOneSwing", "", false, kOneSwing},
                      LengthCase{"AMissingFileOneSwing", "gone", true, kOneSwing},
                      LengthCase{"ABrokenFileOneSwing", "broken", true, kOneSwing}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
