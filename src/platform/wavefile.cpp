/*
 * Finds a .wav file by name, then walks its chunks to check, load or time it. The lookups test
 * names and file types without opening a file. ReadWave and WaveLength run IsCompleteWave first,
 * then go back for a second walk, which can rely on a format chunk before the data and on whole
 * chunks up to its end. All three walks share ReadHeader and need a stream that can seek.
 */
#include "platform/wavefile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWaveExtension = ".wav";
constexpr uint32_t kFormatChunkSize = 16; // the PCM fields every format chunk begins with

// A different length fails too, as equal gets both ends. Only text is lowered, so kWaveExtension
// has to stay in lower case; the cast is there because tolower is undefined for negative chars.
bool IsWaveExtension(std::string_view text) {
    return std::equal(text.begin(), text.end(), kWaveExtension.begin(), kWaveExtension.end(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == b; });
}

bool IsNormalFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

struct TChunkHeader {
    std::array<char, 4> Id{};
    uint32_t Size = 0;
    bool Is(std::string_view id) const { return std::string_view(Id.data(), 4) == id; }
};

bool ReadHeader(std::istream& in, TChunkHeader& header) {
    unsigned char bytes[8];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return false;
    std::copy(bytes, bytes + 4, header.Id.begin());
    // Put together byte by byte, so the host's byte order does not matter: 10 02 00 00 in hex
    // gives 0x210, which is 528.
    header.Size = uint32_t(bytes[4]) | uint32_t(bytes[5]) << 8 | uint32_t(bytes[6]) << 16 |
                  uint32_t(bytes[7]) << 24;
    return true;
}

uint16_t Le16(const char* bytes) {
    // Without uint8_t, a signed low byte of 0x80 or more would spread its sign over the high one:
    // 80 BB must give 0xBB80, 48000.
    return uint16_t(uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8);
}

uint32_t Le32(const char* bytes) {
    return uint32_t(Le16(bytes)) | uint32_t(Le16(bytes + 2)) << 16;
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xfffe;
constexpr size_t kExtensibleSize = 26; // through the first two bytes of the sub-format

// Fills wave's format from a format chunk; false for a format it cannot play.
bool ReadFormat(const std::vector<char>& chunk, TWave& wave) {
    uint16_t tag = Le16(chunk.data());
    // The extensible format holds the real tag at byte 24. A chunk too short for that keeps
    // 0xfffe, which matches neither kind below and is refused.
    if (tag == kExtensible && chunk.size() >= kExtensibleSize)
        tag = Le16(chunk.data() + 24);
    wave.Channels = Le16(chunk.data() + 2);
    wave.Rate = Le32(chunk.data() + 4);
    wave.Bits = Le16(chunk.data() + 14);
    wave.Float = tag == kFloat;
    const bool bits = tag == kPcm
                          ? wave.Bits == 8 || wave.Bits == 16 || wave.Bits == 24 || wave.Bits == 32
                          : tag == kFloat && wave.Bits == 32;
    return bits && wave.Channels > 0 && wave.Rate > 0;
}

} // namespace

std::string FindWaveFile(const std::string& directory, const std::string& base) {
    const fs::path exact = fs::path(directory) / (base + std::string(kWaveExtension));
    if (IsNormalFile(exact))
        return exact.string();
    std::string found;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Equal lengths and the prefix leave exactly four characters for the extension test; base
        // itself must match in letter case.
        if (name.size() != base.size() + kWaveExtension.size() || !name.starts_with(base) ||
            !IsWaveExtension(std::string_view(name).substr(base.size())) ||
            !IsNormalFile(it->path()))
            continue;
        if (found.empty() || name < fs::path(found).filename().string())
            found = it->path().string(); // the same file whichever order the directory lists
    }
    return found;
}

std::string FindSoundFile(const std::string& directory, const std::string& name) {
    std::string path = FindWaveFile(directory, name);
    // The min keeps a short name from wrapping below zero: "bell.wav" gives 4, "abc" gives 0. At
    // 0, as for a bare ".wav", there is no second try.
    const size_t stem = name.size() - std::min(name.size(), kWaveExtension.size());
    if (path.empty() && stem > 0 && IsWaveExtension(std::string_view(name).substr(stem)))
        path = FindWaveFile(directory, name.substr(0, stem));
    return path;
}

std::string FindSoundFile(const std::vector<std::string>& directories, const std::string& name) {
    // Directory order outranks the exact extension: bell.WAV in the first wins over bell.wav in
    // the second.
    for (const std::string& directory : directories)
        if (std::string path = FindSoundFile(directory, name); !path.empty())
            return path;
    return {};
}

bool IsCompleteWave(std::istream& in) {
    TChunkHeader riff;
    char wave[4];
    if (!ReadHeader(in, riff) || !riff.Is("RIFF") || !in.read(wave, 4) ||
        std::string_view(wave, 4) != "WAVE")
        return false;
    bool format = false;
    TChunkHeader chunk;
    while (ReadHeader(in, chunk)) {
        if (chunk.Is("fmt "))
            format = chunk.Size >= kFormatChunkSize;
        if (chunk.Is("data") && !format)
            return false; // a loader reads the format before it can take the samples
        // Chunks are padded to an even length; the pad of the last chunk may be missing.
        const std::streamoff start = in.tellg();
        in.seekg(0, std::ios::end);
        const std::streamoff end = in.tellg();
        // A stream that cannot seek gives -1 and is refused. Seeking past the end need not fail,
        // so the bytes left are measured instead.
        if (start < 0 || end - start < std::streamoff(chunk.Size))
            return false;
        if (chunk.Is("data"))
            return true;
        in.seekg(start + std::streamoff(chunk.Size) + std::streamoff(chunk.Size & 1));
    }
    return false;
}

bool IsCompleteWaveFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file && IsCompleteWave(file);
}

std::optional<TWave> ReadWave(std::istream& in) {
    const std::streampos start = in.tellg();
    if (!IsCompleteWave(in))
        return std::nullopt;
    in.clear();
    in.seekg(start + std::streamoff(12)); // past RIFF, its size and WAVE
    TWave wave;
    TChunkHeader chunk;
    while (ReadHeader(in, chunk)) {
        // The check found this many bytes present, so a false size cannot ask for gigabytes here.
        std::vector<char> bytes(chunk.Size);
        if (!in.read(bytes.data(), std::streamsize(bytes.size())))
            return std::nullopt;
        if (chunk.Is("fmt ") && !ReadFormat(bytes, wave))
            return std::nullopt;
        if (chunk.Is("data")) {
            // Not 0, as a format chunk came first and ReadFormat refuses zero channels or bits. In
            // 16-bit stereo a frame is 4 bytes, so 10 bytes of data are cut to 8.
            const size_t frame = size_t(wave.Channels) * (wave.Bits / 8);
            bytes.resize(bytes.size() - bytes.size() % frame);
            wave.Samples = std::move(bytes);
            return wave;
        }
        in.seekg(chunk.Size & 1, std::ios::cur);
    }
    return std::nullopt;
}

std::optional<TWave> ReadWaveFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file ? ReadWave(file) : std::nullopt;
}

// Reads no samples and takes the byte rate the format claims, so a file in an encoding ReadWave
// refuses can still have a length.
std::chrono::milliseconds WaveLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    TChunkHeader riff;
    char wave[4];
    if (!in || !IsCompleteWave(in))
        return std::chrono::milliseconds(0);
    in.clear(); // the check may have read to the end
    if (!in.seekg(0) || !ReadHeader(in, riff) || !in.read(wave, 4))
        return std::chrono::milliseconds(0);
    uint32_t bytesPerSecond = 0;
    TChunkHeader chunk;
    while (ReadHeader(in, chunk)) {
        // The product needs 64 bits, as 32 would wrap above about 4.29 million bytes. 88200 bytes
        // at 176400 a second give 500 ms; fractions are dropped.
        if (chunk.Is("data"))
            return bytesPerSecond == 0
                       ? std::chrono::milliseconds(0)
                       : std::chrono::milliseconds(uint64_t(chunk.Size) * 1000 / bytesPerSecond);
        const std::streamoff start = in.tellg();
        if (chunk.Is("fmt ")) {
            unsigned char fields[12]; // format, channels, sample rate, then bytes per second
            if (!in.read(reinterpret_cast<char*>(fields), sizeof fields))
                break;
            bytesPerSecond = uint32_t(fields[8]) | uint32_t(fields[9]) << 8 |
                             uint32_t(fields[10]) << 16 | uint32_t(fields[11]) << 24;
        }
        in.seekg(start + std::streamoff(chunk.Size) + std::streamoff(chunk.Size & 1));
    }
    return std::chrono::milliseconds(0);
}
