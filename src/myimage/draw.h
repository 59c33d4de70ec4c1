// Lines, solid rectangles and blits on pixel buffers.
//
// Each operation writes only the blue, green and red bytes of destination pixels and
// clips to the destination as stated. Source blocks of KeyedCopy and CopyArea are
// additionally cut to the part inside the source buffer, and BlendPercent mixes only the
// area both buffers cover, so no call reads or writes outside either buffer. Empty
// buffers (Width 0) are left alone.
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"

namespace myimage {

// A one-pixel line, both end points included (Bresenham); on a 32-bit buffer the alpha
// bytes stay.
void DrawLine(TPixelBuffer& buffer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color);

// A solid rectangle on a 24- or 32-bit buffer, clipped to the buffer.
void FillRectangle(TPixelBuffer& buffer, int32_t x, int32_t y, int32_t w, int32_t h, TColor color);

// Copies a 24-bit block, leaving the destination alone where the source has the key.
// Buffers of any other pixel size are left alone.
void KeyedCopy(TPixelBuffer& dst, int32_t x, int32_t y, int32_t w, int32_t h,
               const TPixelBuffer& src, int32_t srcX, int32_t srcY, TColor key);

// Copies a block, mixing a 32-bit source by its alpha. A source one column (or one row)
// wide against a wider (or higher) destination block repeats that column (or row).
void CopyArea(TPixelBuffer& dst, int32_t x, int32_t y, int32_t w, int32_t h,
              const TPixelBuffer& src, int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH,
              TClipRect clip);

// Mixes the source's non-key pixels into the whole 24-bit destination at percent
// (0..100; more counts as 100). Buffers of any other pixel size are left alone.
void BlendPercent(TPixelBuffer& dst, const TPixelBuffer& src, uint8_t percent, TColor key);

// The clipping steps of FillRectangle and CopyArea; true when something is left to draw.
bool ClipToBuffer(const TPixelBuffer& buffer, int32_t& x, int32_t& y, int32_t& w, int32_t& h);
bool ClipCopyArea(const TPixelBuffer& dst, int32_t& x, int32_t& y, int32_t& w, int32_t& h,
                  const TPixelBuffer& src, int32_t& srcX, int32_t& srcY, int32_t& srcW,
                  int32_t& srcH);
bool ClipToRect(TClipRect clip, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& srcX,
                int32_t& srcY);

} // namespace myimage
