// Scanline seed fill of 4-connected regions on 24-bit buffers narrower and lower than
// 32768 pixels.
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"
#include "platform/types.h"

namespace myimage {

// Repaints the 4-connected region of the seed pixel's colour with fillColor. When
// wantBounds is true, bounds receives the filled area with Right and Bottom inclusive;
// otherwise it is left untouched.
void SeedFill(TPixelBuffer& buffer, int32_t x, int32_t y, TColor fillColor, bool wantBounds,
              TRect& bounds);

} // namespace myimage
