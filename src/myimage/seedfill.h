// Scanline seed fill of 4-connected regions on 24-bit buffers narrower and lower than
// 32768 pixels; other buffers are left alone.
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"
#include "platform/types.h"

namespace myimage {

// Repaints the 4-connected region of the seed pixel's colour with fillColor. When
// wantBounds is true, bounds receives the filled area with Right and Bottom inclusive;
// otherwise it is left untouched. A seed outside the buffer, or of the fill colour,
// fills nothing and the bounds (if wanted) are (x, y, x, y). Bits 24-31 of fillColor
// are ignored.
void SeedFill(TPixelBuffer& buffer, int32_t x, int32_t y, TColor fillColor, bool wantBounds,
              TRect& bounds);

} // namespace myimage
