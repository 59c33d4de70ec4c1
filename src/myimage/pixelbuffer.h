// TPixelBuffer: direct access to the pixel memory of a TBitmap.
//
// Data contract:
// - a colour value (TColor) is $00BBGGRR: red in bits 0-7, green 8-15, blue 16-23;
//   kNoPixel (-1) stands for "no pixel" and only ReadPixel produces it;
// - a 24-bit pixel is the bytes blue, green, red; a 32-bit pixel adds alpha (not
//   premultiplied). Colour values are built from and compared with the first three
//   bytes only; no operation here touches the alpha byte;
// - rows are stored bottom-up: row y starts at Bits + (Height - 1 - y) * Stride, so one
//   row down the picture is Stride bytes back in memory; Stride is a multiple of 4;
// - a buffer made by CreatePixelBuffer24/32 owns its bitmap; one bound by AttachBitmap
//   only refers to it and must never be passed to FreePixelBuffer or the create
//   operations. Copying a buffer copies the reference, not the pixels;
// - a buffer whose Width is 0 is empty, and the library leaves empty buffers alone.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/types.h"

namespace myimage {

using ::TColor;
constexpr TColor kNoPixel = -1;

struct TPixelBuffer {
    TBitmap* Bitmap = nullptr;
    int32_t BytesPerPixel = 0;
    int32_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    uint8_t* Bits = nullptr;
    int32_t ImageSize = 0;
    bool HasAlpha = false;
};

// A rectangle with inclusive Right and Bottom that also carries its size.
struct TClipRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ClipLeft = 0;
    int32_t ClipTop = 0;
    int32_t ClipRight = 0;
    int32_t ClipBottom = 0;
};

void InitClipRect(TClipRect& rect, int32_t left, int32_t top, int32_t width, int32_t height);
TRect ResetClipRect(TClipRect& rect);

void ClearPixelBuffer(TPixelBuffer& buffer);
void CreatePixelBuffer24(TPixelBuffer& buffer, int32_t width, int32_t height);
void CreatePixelBuffer32(TPixelBuffer& buffer, int32_t width, int32_t height);
void AttachBitmap(TBitmap& bitmap, TPixelBuffer& buffer);
void FreePixelBuffer(TPixelBuffer& buffer);

// No bounds tests: the caller keeps X and Y inside the buffer.
inline uint8_t* RowAddress(const TPixelBuffer& buffer, int32_t y) {
    return buffer.Bits + intptr_t(buffer.Height - y - 1) * buffer.Stride;
}
inline uint8_t* PixelAddress(const TPixelBuffer& buffer, int32_t x, int32_t y) {
    return RowAddress(buffer, y) + intptr_t(x) * buffer.BytesPerPixel;
}
inline TColor PixelColor(const uint8_t* p) {
    return p[2] | (p[1] << 8) | (p[0] << 16);
}

TColor ReadPixel(const TPixelBuffer& buffer, int32_t x, int32_t y);
void WritePixel(const TPixelBuffer& buffer, int32_t x, int32_t y, TColor color);

void SplitColor(TColor color, int32_t& red, int32_t& green, int32_t& blue);
constexpr TColor MakeColor(int32_t red, int32_t green, int32_t blue) {
    return red + green * 256 + blue * 65536;
}

} // namespace myimage
