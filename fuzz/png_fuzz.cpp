// The PNG loader on untrusted bytes: an image within its bounds, or PngError and the buffer
// as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "myimage/png.h"

namespace {

void Expect(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    myimage::TPixelBuffer buffer;
    try {
        myimage::LoadPngStream(buffer, in);
    } catch (const myimage::PngError&) {
        Expect(buffer.Width == 0 && buffer.Height == 0);
        return 0;
    }
    Expect(buffer.Width > 0 && buffer.Width <= 16384 && buffer.Height > 0 &&
           buffer.Height <= 16384);
    myimage::FreePixelBuffer(buffer);
    return 0;
}
