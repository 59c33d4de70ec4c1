/*
 * Exercises wave checking, wave reading, sound lookup and playing time, mostly against RIFF files
 * put together in memory. Chunk and Riff nest byte strings into a file image, and Format and
 * Extensible supply format chunks with chosen fields. The table-driven reader tests take such
 * images through string streams, while the WaveFileTest fixture writes them into a temporary
 * directory for the functions that take paths. The playing-time test reads sound files from the
 * resources directory instead.
 */
#include "platform/wavefile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Puts the low byte first whatever the host's byte order: 1000 (0x3E8) gives E8 03 00 00.
std::string Le32(uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// The size field counts the body alone, not the pad byte that evens out an odd body: the 7-byte
// "INFOabc" claims 7 but takes up 8 bytes after its header.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le32(uint32_t(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// 16-bit mono PCM at 8000 Hz.
const std::string kFormat("\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00", 16);
// An even length, so no pad byte follows and cutting one byte off the file really shortens the
// samples.
const std::string kSamples(1000, '\x11');

// The RIFF size leaves out its own 8-byte header but counts the four letters of "WAVE", hence the
// 4.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// 1044 bytes: 12 of RIFF header, 24 of format chunk, 8 of data header and 1000 of samples. It is
// built from kFormat and kSamples at start-up, so it must stay defined after them.
const std::string kValid = Riff(Chunk("fmt ", kFormat) + Chunk("data", kSamples));

struct WaveCase {
    const char* name;
    std::string bytes;
    bool whole;
};

// The files that made Qt's loader wait for ever are the ones that end too early.
TEST(IsCompleteWave, TakesOnlyWholeRiffWaveFiles) {
    // Cutting kValid at 20 stops right after the format chunk's header, at 36 right after its
    // body. The image for the missing pad byte is 48 bytes, 12 + 24 + 8 + 3 + 1, so keeping 47
    // drops the pad alone and the data stays whole.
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

std::string Le16(uint16_t v) {
    return {char(v & 0xff), char(v >> 8)};
}

// A format chunk: tag, channels, rate, the byte rate and frame size they imply, bits.
std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Byte rate and frame size follow from the other fields: 48000 Hz, 2 channels and 24 bits give
    // 288000 bytes a second and 6-byte frames.
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
           Le16(uint16_t(channels * bits / 8)) + Le16(bits);
}

// The extensible format's extra fields: valid bits, channel mask, then the sub-format's GUID
// (its first two bytes the plain format tag).
std::string Extensible(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                       uint16_t subTag) {
    // The 22 counts the bytes after it: 2 of valid bits, 4 of channel mask, 2 of sub-format tag
    // and 14 for the rest of the GUID. The length 14 is spelled out because the literal begins
    // with zero bytes, where a plain C string would end.
    return Format(tag, channels, rate, bits) + Le16(22) + Le16(bits) + Le32(3) + Le16(subTag) +
           std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
}

// For a wave that must be refused, the fields after plays are not compared.
struct ReadCase {
    const char* name;
    std::string bytes;
    bool plays;
    bool isFloat;
    uint16_t channels, bits;
    uint32_t rate;
    size_t sampleBytes;
};

// The sound module plays what it reads as it is, so a wave it cannot play reads as nothing.
TEST(ReadWave, ReadsTheFormatAndTheWholeFramesOfPlayableWaves) {
    const std::string list = Chunk("LIST", "INFOabc");
    // sampleBytes is the data cut down to whole frames. A 24-bit stereo frame is 6 bytes, so 1000
    // bytes hold 166 frames, or 996 bytes, and the last 4 are dropped.
    const ReadCase cases[] = {
        {"16-bit mono", kValid, true, false, 1, 16, 8000, 1000},
        {"8-bit stereo after a list chunk",
         Riff(Chunk("fmt ", Format(1, 2, 22050, 8)) + list + Chunk("data", kSamples)), true, false,
         2, 8, 22050, 1000},
        {"24-bit stereo, a frame cut short",
         Riff(Chunk("fmt ", Format(1, 2, 48000, 24)) + Chunk("data", kSamples)), true, false, 2, 24,
         48000, 996},
        {"32-bit integers", Riff(Chunk("fmt ", Format(1, 1, 44100, 32)) + Chunk("data", kSamples)),
         true, false, 1, 32, 44100, 1000},
        {"32-bit floats", Riff(Chunk("fmt ", Format(3, 2, 44100, 32)) + Chunk("data", kSamples)),
         true, true, 2, 32, 44100, 1000},
        {"extensible 16-bit",
         Riff(Chunk("fmt ", Extensible(0xfffe, 2, 44100, 16, 1)) + Chunk("data", kSamples)), true,
         false, 2, 16, 44100, 1000},
        {"extensible floats",
         Riff(Chunk("fmt ", Extensible(0xfffe, 1, 44100, 32, 3)) + Chunk("data", kSamples)), true,
         true, 1, 32, 44100, 1000},
        {"empty data", Riff(Chunk("fmt ", kFormat) + Chunk("data", "")), true, false, 1, 16, 8000,
         0},
        {"cut short", kValid.substr(0, kValid.size() - 1), false, false, 0, 0, 0, 0},
        {"A-law", Riff(Chunk("fmt ", Format(6, 1, 8000, 8)) + Chunk("data", kSamples)), false,
         false, 0, 0, 0, 0},
        {"12-bit PCM", Riff(Chunk("fmt ", Format(1, 1, 8000, 12)) + Chunk("data", kSamples)), false,
         false, 0, 0, 0, 0},
        {"64-bit floats", Riff(Chunk("fmt ", Format(3, 1, 8000, 64)) + Chunk("data", kSamples)),
         false, false, 0, 0, 0, 0},
        {"no channels", Riff(Chunk("fmt ", Format(1, 0, 8000, 16)) + Chunk("data", kSamples)),
         false, false, 0, 0, 0, 0},
        {"rate 0", Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + Chunk("data", kSamples)), false, false,
         0, 0, 0, 0},
        {"extensible of an unknown sub-format",
         Riff(Chunk("fmt ", Extensible(0xfffe, 1, 44100, 16, 2)) + Chunk("data", kSamples)), false,
         false, 0, 0, 0, 0},
    };
    for (const ReadCase& c : cases) {
        std::istringstream in(c.bytes);
        const std::optional<TWave> wave = ReadWave(in);
        // ASSERT leaves the test on a wrong answer, because reading the fields of an empty
        // optional below would be undefined behaviour.
        ASSERT_EQ(wave.has_value(), c.plays) << c.name;
        if (!wave)
            continue;
        EXPECT_EQ(wave->Float, c.isFloat) << c.name;
        EXPECT_EQ(wave->Channels, c.channels) << c.name;
        EXPECT_EQ(wave->Bits, c.bits) << c.name;
        EXPECT_EQ(wave->Rate, c.rate) << c.name;
        EXPECT_EQ(wave->Samples.size(), c.sampleBytes) << c.name;
        EXPECT_EQ(std::string(wave->Samples.begin(), wave->Samples.end()),
                  kSamples.substr(0, c.sampleBytes))
            << c.name;
    }
}

// Gives each test an empty directory named after it, so that tests of this fixture do not share
// files.
class WaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              (std::string("tarnbell_wave_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left, which the lookups could
        // otherwise find.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The unnamed stream closes at the end of the statement, so the file is written out before the
    // caller goes on. A subdirectory in the name must exist already, as opening a stream creates
    // none.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // Reduces a path to its file name so that the tables need not know the temporary directory;
    // the empty path, meaning not found, becomes "(none)".
    std::string Found(const std::string& path) const {
        return path.empty() ? "(none)" : fs::path(path).filename().string();
    }

    fs::path dir;
};

TEST_F(WaveFileTest, CheckingAFileReadsIt) {
    Write("whole.wav", kValid);
    // The image is 1044 bytes, so 1024 % 1044 keeps 1024: the data chunk claims 1000 bytes but 980
    // are left.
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
    // both.WAV and both.wav stand side by side to show that the lower-case extension is preferred.
    // bell.mp3 holds valid wave bytes, so its refusal rests on the name.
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
    // The order of this list is the precedence: alarm02 is in both bin and shipped, and the one in
    // bin is answered.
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

// A round's end pulses, and the voice waits, for one play of the alarm: each shipped sound's length
// as sox measures it.
TEST(WaveLength, IsTheDataOverTheByteRate) {
    const std::string resources = TARNBELL_RESOURCES_DIR;
    EXPECT_EQ(WaveLength(resources + "/alarm01.wav"), std::chrono::milliseconds(2500));
    EXPECT_EQ(WaveLength(resources + "/alarm02.wav"), std::chrono::milliseconds(3000));
    EXPECT_EQ(WaveLength(resources + "/alarm03.wav"), std::chrono::milliseconds(4000));
    // A missing file gives zero, not an exception.
    EXPECT_EQ(WaveLength(resources + "/no such.wav"), std::chrono::milliseconds(0));
}
