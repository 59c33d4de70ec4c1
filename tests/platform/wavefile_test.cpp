#include "platform/wavefile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Le32(uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le32(uint32_t(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// 16-bit mono PCM at 8000 Hz.
const std::string kFormat("\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00", 16);
const std::string kSamples(1000, '\x11');

std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

const std::string kValid = Riff(Chunk("fmt ", kFormat) + Chunk("data", kSamples));

struct WaveCase {
    const char* name;
    std::string bytes;
    bool whole;
};

// The files that made Qt's loader wait for ever are the ones that end too early.
TEST(IsCompleteWave, TakesOnlyWholeRiffWaveFiles) {
    const WaveCase cases[] = {
        {"valid", kValid, true},
        {"0 bytes", "", false},
        {"bare 20-byte header", kValid.substr(0, 20), false},
        {"header and format, no data chunk", kValid.substr(0, 36), false},
        {"data cut short by one byte", kValid.substr(0, kValid.size() - 1), false},
        {"random bytes", std::string("\x93\x1f\xe2\x07RIFZ\x00\x41WAVEfmt data", 22), false},
        {"RIFX byte order", "RIFX" + kValid.substr(4), false},
        {"AVI in a RIFF", "RIFF" + kValid.substr(4, 4) + "AVI " + kValid.substr(12), false},
        {"format chunk of 14 bytes",
         Riff(Chunk("fmt ", kFormat.substr(0, 14)) + Chunk("data", kSamples)), false},
        {"data before the format", Riff(Chunk("data", kSamples) + Chunk("fmt ", kFormat)), false},
        {"no format chunk", Riff(Chunk("data", kSamples)), false},
        {"format chunk claims more than the file holds",
         "RIFF" + Le32(40) + "WAVEfmt " + Le32(400) + kFormat, false},
        {"a list chunk between, padded to even",
         Riff(Chunk("fmt ", kFormat) + Chunk("LIST", "INFOabc") + Chunk("data", kSamples)), true},
        {"format chunk of 18 bytes",
         Riff(Chunk("fmt ", kFormat + std::string(2, '\0')) + Chunk("data", kSamples)), true},
        {"empty data chunk", Riff(Chunk("fmt ", kFormat) + Chunk("data", "")), true},
        {"bytes after the data", kValid + "JUNKJUNK", true},
        {"odd data without its pad byte",
         Riff(Chunk("fmt ", kFormat) + Chunk("data", "abc")).substr(0, 47), true},
        {"RIFF size larger than the file", "RIFF" + Le32(999999) + kValid.substr(8), true},
    };
    for (const WaveCase& c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(IsCompleteWave(in), c.whole) << c.name;
    }
}

class WaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              (std::string("tarnbell_wave_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Found(const std::string& path) const {
        return path.empty() ? "(none)" : fs::path(path).filename().string();
    }

    fs::path dir;
};

TEST_F(WaveFileTest, CheckingAFileReadsIt) {
    Write("whole.wav", kValid);
    Write("cut.wav", kValid.substr(0, 1024 % kValid.size()));
    EXPECT_TRUE(IsCompleteWaveFile((dir / "whole.wav").string()));
    EXPECT_FALSE(IsCompleteWaveFile((dir / "cut.wav").string()));
    EXPECT_FALSE(IsCompleteWaveFile((dir / "missing.wav").string()));
    EXPECT_FALSE(IsCompleteWaveFile(dir.string())) << "a directory";
}

struct FindCase {
    const char* request;
    const char* found; // the file name, or "(none)"
};

// On a file system that tells letter cases apart, a name on offer must still find its
// file whatever the case of its ".wav".
TEST_F(WaveFileTest, FindsTheFileWithTheExtensionInAnyLetterCase) {
    for (const char* name : {"alarm01.wav", "Alarm02.WAV", "alarm03.Wav", "both.WAV", "both.wav",
                             "Alarm.04.wav", "sethand.wav", "bell.mp3"})
        Write(name, kValid);
    fs::create_directory(dir / "folder.wav");
    const FindCase cases[] = {
        {"alarm01", "alarm01.wav"},
        {"Alarm02", "Alarm02.WAV"},
        {"alarm03", "alarm03.Wav"},
        {"both", "both.wav"},
        {"Alarm.04", "Alarm.04.wav"},
        {"sethand.wav", "sethand.wav"},
        {"Alarm02.wav", "Alarm02.WAV"},
        {"alarm02", "(none)"}, // the name itself keeps its letter case
        {"bell", "(none)"},
        {"bell.mp3", "(none)"},
        {"folder", "(none)"},
        {"", "(none)"},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(Found(FindSoundFile(dir.string(), c.request)), c.found) << c.request;
    EXPECT_EQ(Found(FindWaveFile(dir.string(), "sethand.wav")), "(none)")
        << "a base name gets its own extension";
    EXPECT_EQ(Found(FindWaveFile((dir / "missing").string(), "alarm01")), "(none)");
}

// An installed program looks in the user's sounds, the program directory and the shipped
// sounds, in that order: a user's file takes the place of a shipped one of the same name.
TEST_F(WaveFileTest, TheFirstDirectoryHoldingTheNameWins) {
    for (const char* d : {"user", "bin", "shipped"})
        fs::create_directory(dir / d);
    Write("user/Alarm01.WAV", kValid);
    Write("shipped/alarm01.wav", kValid);
    Write("shipped/alarm02.wav", kValid);
    Write("bin/alarm02.wav", kValid);
    Write("shipped/sethand.wav", kValid);
    const std::vector<std::string> directories = {(dir / "user").string(), (dir / "bin").string(),
                                                  (dir / "shipped").string()};
    const struct {
        const char* request;
        const char* found; // below dir, or "(none)"
    } cases[] = {
        {"Alarm01", "user/Alarm01.WAV"},
        {"alarm01", "shipped/alarm01.wav"}, // the base name keeps its letter case
        {"alarm02", "bin/alarm02.wav"},
        {"sethand.wav", "shipped/sethand.wav"},
        {"alarm03", "(none)"},
    };
    for (const auto& c : cases) {
        const std::string path = FindSoundFile(directories, c.request);
        EXPECT_EQ(path.empty() ? "(none)" : fs::relative(path, dir).string(), c.found) << c.request;
    }
    EXPECT_EQ(FindSoundFile(std::vector<std::string>{}, "alarm01"), "");
}

} // namespace

// A round's end pulses, and the voice waits, for one play of the alarm: each shipped sound's length as sox
// measures it.
TEST(WaveLength, IsTheDataOverTheByteRate) {
    const std::string resources = TARNBELL_RESOURCES_DIR;
    EXPECT_EQ(WaveLength(resources + "/alarm01.wav"), std::chrono::milliseconds(2500));
    EXPECT_EQ(WaveLength(resources + "/alarm02.wav"), std::chrono::milliseconds(3000));
    EXPECT_EQ(WaveLength(resources + "/alarm03.wav"), std::chrono::milliseconds(4000));
    EXPECT_EQ(WaveLength(resources + "/no such.wav"), std::chrono::milliseconds(0));
}
