// Loading PNG images into pixel buffers: 32-bit with alpha for images with an alpha
// channel, 24-bit otherwise.
//
// - colour types 4 and 6 (alpha channel) and palette images with a tRNS chunk (alpha per
//   entry) give 32-bit buffers with the image's alpha, not premultiplied; grey, colour
//   and other palette images give 24-bit buffers, and a tRNS key colour is ignored;
// - grey images load as colour (blue = green = red); 16-bit samples keep their high byte;
//   no gamma correction;
// - the top row of the image becomes row 0 of the buffer (the last row in memory);
// - untrusted data is bounded: at most 16384 pixels a side and 64 MiB decoded. Checksums,
//   the compressed data and the end of the file are all checked.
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
