// A whole .wav file of a chosen length, made in code: 8-bit mono silence at 1000 samples a
// second, so that its data is one byte a millisecond.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline void WriteWave(const std::filesystem::path& path, uint32_t milliseconds) {
    const auto le = [](uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += char((value >> (8 * i)) & 0xFF);
        return text;
    };
    const uint32_t data = milliseconds + milliseconds % 2; // chunks are of even length
    std::ofstream out(path, std::ios::binary);
    out << "RIFF" << le(4 + 8 + 16 + 8 + data, 4) << "WAVE"
        << "fmt " << le(16, 4) << le(1, 2) << le(1, 2) << le(1000, 4) << le(1000, 4) << le(1, 2)
        << le(8, 2) << "data" << le(data, 4) << std::string(data, char(0x80));
}
