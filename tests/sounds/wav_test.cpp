/*
 * Checks the WAV encoder byte by byte at fixed header offsets, then the file writer by reading its
 * output back and comparing it with the encoder's. The Le32, Le16 and Tag helpers index without
 * bounds checks, so the tests that use them first assert the size, which ends the test before a
 * short buffer is read.
 */
#include "wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 4));
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EncodeWav, WritesTheCanonicalMonoPcmHeader) {
    const std::vector<int16_t> samples = {1, -2, 300};
    const std::vector<uint8_t> b = EncodeWav(samples);
    ASSERT_EQ(b.size(), kWavHeaderSize + 6);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: the 44-byte header counts as 36, and
    // three 2-byte samples add 6.
    EXPECT_EQ(Le32(b, 4), 36u + 6u);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Le32(b, 16), 16u);    // fmt chunk size
    EXPECT_EQ(Le16(b, 20), 1u);     // PCM
    EXPECT_EQ(Le16(b, 22), 1u);     // mono
    EXPECT_EQ(Le32(b, 24), 44100u); // sample rate
    EXPECT_EQ(Le32(b, 28), 88200u); // bytes a second
    EXPECT_EQ(Le16(b, 32), 2u);     // block align
    EXPECT_EQ(Le16(b, 34), 16u);    // bits a sample
    EXPECT_EQ(Tag(b, 36), "data");
    EXPECT_EQ(Le32(b, 40), 6u);
}

// Guards against host byte order or sign handling leaking into the samples.
TEST(EncodeWav, StoresSamplesSignedLittleEndian) {
    const std::vector<int16_t> samples = {0x1234, -2, 32767, -32768};
    const std::vector<uint8_t> b = EncodeWav(samples);
    const std::vector<uint8_t> data(b.begin() + kWavHeaderSize, b.end());
    // -2 is 0xFFFE in two's complement, stored as FE FF; -32768 is 0x8000, stored as 00 80.
    EXPECT_EQ(data, (std::vector<uint8_t>{0x34, 0x12, 0xFE, 0xFF, 0xFF, 0x7F, 0x00, 0x80}));
}

TEST(EncodeWav, NoSamplesGiveAHeaderWithAnEmptyDataChunk) {
    const std::vector<uint8_t> b = EncodeWav({});
    ASSERT_EQ(b.size(), kWavHeaderSize);
    EXPECT_EQ(Le32(b, 4), 36u);
    EXPECT_EQ(Le32(b, 40), 0u);
}

TEST(WriteWavFile, WritesTheEncodedBytes) {
    const std::string path = ::testing::TempDir() + "wav_test_written.wav";
    const std::vector<int16_t> samples = {0, 100, -100, 0};
    WriteWavFile(path, samples);
    EXPECT_EQ(ReadFile(path), EncodeWav(samples));
    std::filesystem::remove(path);
}

// The second write must truncate: 1000 samples make 2044 bytes, one sample makes 46, and leftover
// bytes would show in the size.
TEST(WriteWavFile, ReplacesALongerFile) {
    const std::string path = ::testing::TempDir() + "wav_test_replaced.wav";
    WriteWavFile(path, std::vector<int16_t>(1000, 7));
    WriteWavFile(path, std::vector<int16_t>{5});
    EXPECT_EQ(ReadFile(path).size(), kWavHeaderSize + 2);
    std::filesystem::remove(path);
}

// The directory does not exist, so opening the file fails. The error must be a std::runtime_error
// whose message names the path.
TEST(WriteWavFile, ReportsAPathThatCannotBeWritten) {
    const std::string path = ::testing::TempDir() + "no-such-dir/x.wav";
    try {
        WriteWavFile(path, std::vector<int16_t>{1});
        FAIL() << "no error for " << path;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

} // namespace
