// Synthesises the program's sounds - the alarms and the hand-set click - and writes them
// as .wav files into OUTDIR, creating it if needed.
//
//   make-sounds OUTDIR
#include <cstdio>
#include <exception>
#include <filesystem>

#include "synth.h"
#include "wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds OUTDIR\n");
        return 2;
    }
    try {
        const std::filesystem::path dir(argv[1]);
        std::filesystem::create_directories(dir);
        for (const SoundFile& sound : ProjectSounds())
            WriteWavFile((dir / sound.FileName).string(), sound.Synth());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
