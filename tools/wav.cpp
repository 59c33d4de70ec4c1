/*
 * Builds a complete WAVE file in memory, header first and samples after, then writes it in one go.
 * The Put helpers append to one growing vector, so the order of the calls in EncodeWav is the file
 * layout. WriteWavFile encodes before it opens the target, so too many samples leave an existing
 * file untouched.
 */
#include "wav.h"

#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t((v >> shift) & 0xFF));
}

// The array type admits only four-character literals; their terminating zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples) {
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBytesPerSample = 2;
    // The RIFF size counts everything after its own field: the header less 8 bytes, and the data.
    constexpr size_t kMaxDataBytes = std::numeric_limits<uint32_t>::max() - (kWavHeaderSize - 8);
    // Dividing the limit avoids overflow in the product: at most 2147483629 samples pass.
    if (samples.size() > kMaxDataBytes / kBytesPerSample)
        throw std::length_error("EncodeWav: too many samples for a WAVE file");
    const auto dataBytes = uint32_t(samples.size() * kBytesPerSample);

    std::vector<uint8_t> out;
    out.reserve(kWavHeaderSize + dataBytes);
    PutTag(out, "RIFF");
    // Three samples make 6 data bytes, so this field holds 36 + 6 = 42 in a file of 50 bytes.
    Put32(out, uint32_t(kWavHeaderSize - 8) + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, kChannels);
    Put32(out, kWavSampleRate);
    // Bytes per second, 44100 * 1 * 2 = 88200, followed by the bytes per sample frame and the bits
    // per sample.
    Put32(out, kWavSampleRate * kChannels * kBytesPerSample);
    Put16(out, kChannels * kBytesPerSample);
    Put16(out, kBytesPerSample * 8);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE, written as FE FF.
    for (int16_t s : samples)
        Put16(out, uint16_t(s));
    return out;
}

void WriteWavFile(const std::string& path, std::span<const int16_t> samples) {
    const std::vector<uint8_t> bytes = EncodeWav(samples);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("Cannot write " + path);
}
