// Finding and checking the .wav files the sound service plays.
//
// Qt's sample loader waits for the rest of a file that ends too early and never gives
// up; while it waits, every later sound request that lets go of a sample blocks the
// window thread for good. So only files that are whole reach Qt: a RIFF/WAVE whose format
// chunk comes before its data chunk, both as long as they claim to be.
#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// The path of the normal file of directory named base + ".wav", the extension in any
// letter case (".wav" itself first); empty when there is none.
std::string FindWaveFile(const std::string& directory, const std::string& base);

// The file a sound request for name plays: name + ".wav", or else, when name ends in
// ".wav" itself, name; the extension in any letter case. Empty when there is none.
std::string FindSoundFile(const std::string& directory, const std::string& name);
// The same in the first of directories that holds such a file.
std::string FindSoundFile(const std::vector<std::string>& directories, const std::string& name);

// Whether in holds a whole RIFF/WAVE: "RIFF", a size, "WAVE", then chunks, among them a
// "fmt " chunk of at least 16 bytes and after it a "data" chunk with all the bytes it
// claims. Chunks of other kinds are skipped but must be whole too.
bool IsCompleteWave(std::istream& in);
bool IsCompleteWaveFile(const std::string& path);

// The samples of a whole RIFF/WAVE and how to play them: integer PCM of 8, 16, 24 or 32
// bits, or 32-bit floats (the format tag 1 or 3, or the extensible format naming either).
struct TWave {
    bool Float = false;
    uint16_t Channels = 0;
    uint16_t Bits = 0;
    uint32_t Rate = 0;
    std::vector<char> Samples; // whole frames only
};

// The sound of in, or nothing when it is not whole (as above) or not in such a format.
std::optional<TWave> ReadWave(std::istream& in);
std::optional<TWave> ReadWaveFile(const std::string& path);

// How long one play of the whole .wav file at path lasts: its data's bytes over the format's
// bytes per second; 0 for a file that is not whole or claims no rate.
std::chrono::milliseconds WaveLength(const std::string& path);
