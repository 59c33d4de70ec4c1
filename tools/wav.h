// Writes RIFF/WAVE files as the program plays them: uncompressed PCM, one channel,
// kWavSampleRate samples a second, 16-bit signed samples in little-endian byte order.
//
// A file is the 44-byte canonical header ("RIFF" chunk holding "WAVE", a 16-byte "fmt "
// chunk and the "data" chunk) followed by the samples; all header numbers are
// little-endian whatever the host's byte order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int kWavSampleRate = 44100;
inline constexpr size_t kWavHeaderSize = 44;

// The whole file in memory. Raises std::length_error when the samples do not fit the
// 32-bit chunk sizes of the format.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples);

// Raises std::runtime_error with the path when the file cannot be written.
void WriteWavFile(const std::string& path, std::span<const int16_t> samples);
