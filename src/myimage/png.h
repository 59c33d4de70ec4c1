// Loading PNG images into pixel buffers: 32-bit with alpha for images with an alpha
// channel, 24-bit otherwise.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <variant>

#include "myimage/pixelbuffer.h"
#include "platform/resources.h"

namespace myimage {

// Raised for data that is not a PNG this loader can read, and for missing resources.
class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Decodes the PNG at the stream's position into buffer, which must be empty or own its
// bitmap. On error the buffer is left as it was.
void LoadPngStream(TPixelBuffer& buffer, std::istream& stream);

// Clears buffer without freeing it, then loads the "PNGIMAGE" resource of that name.
void LoadPngResource(TPixelBuffer& buffer, const TResourceName& name,
                     const TResourceTable& table = ProgramResources());

} // namespace myimage
