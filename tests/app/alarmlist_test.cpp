/*
 * Checks which files of a directory are offered as alarm sounds, using real files in a temporary
 * directory that is made for each test and removed after it.
 */
#include "app/alarmlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class AlarmListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the path keeps tests that run side by side apart; clearing it first
        // drops what an aborted run left.
        dir = fs::temp_directory_path() /
              (std::string("tarnbell_alarms_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Touch(const std::string& name) { std::ofstream(dir / name) << "RIFF"; }
    fs::path dir;
};

TEST_F(AlarmListTest, OffersNormalAlarmFilesSortedWithoutRegardToCase) {
    Touch("alarm01.wav");
    Touch("Alarm02.WAV");
    Touch("bell.wav");
    Touch(".alarm00.wav");                    // hidden
    fs::create_directory(dir / "alarm9.wav"); // a directory
    Touch("ALARM03.wav");
    Touch("alarm04.mp3");
    Touch("alar.wav"); // shorter than "alarm"
    Touch("alarm.wav");
    // Names come back without their extension and in their own case. A plain byte order would put
    // "ALARM03" and "Alarm02" before "alarm".
    EXPECT_EQ(FindAlarmSounds(dir.string()),
              (std::vector<std::string>{"alarm", "alarm01", "Alarm02", "ALARM03"}));
}

TEST_F(AlarmListTest, EmptyOrMissingDirectoryOffersNothing) {
    EXPECT_TRUE(FindAlarmSounds(dir.string()).empty());
    EXPECT_TRUE(FindAlarmSounds((dir / "missing").string()).empty());
}

} // namespace
