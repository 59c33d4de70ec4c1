// The check that keeps a .wav file Qt's loader would wait on for ever from reaching it: any
// bytes get an answer, soon.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/wavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    IsCompleteWave(in);
    return 0;
}
