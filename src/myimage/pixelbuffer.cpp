/*
 * Binds pixel buffers to bitmaps and converts between pixel bytes and colour values. Both create
 * functions free the old bitmap, shape a new one and pass it to AttachBitmap, which caches its
 * geometry and memory pointer in the buffer. Pixel access then relies on those cached fields
 * alone, so a bitmap resized or reformatted later must be attached again.
 */
#include "myimage/pixelbuffer.h"

namespace myimage {

void InitClipRect(TClipRect& rect, int32_t left, int32_t top, int32_t width, int32_t height) {
    rect.Left = left;
    rect.Top = top;
    rect.Width = width;
    rect.Height = height;
    // The edges are inclusive: left 10 and width 5 give Right 14, and width 0 gives a Right one
    // below Left.
    rect.Right = left + width - 1;
    rect.Bottom = top + height - 1;
    ResetClipRect(rect);
}

TRect ResetClipRect(TClipRect& rect) {
    rect.ClipLeft = rect.Left;
    rect.ClipTop = rect.Top;
    rect.ClipRight = rect.Right;
    rect.ClipBottom = rect.Bottom;
    return TRect{rect.ClipLeft, rect.ClipTop, rect.ClipRight, rect.ClipBottom};
}

void ClearPixelBuffer(TPixelBuffer& buffer) {
    // Only forgets the bitmap; FreePixelBuffer is what deletes an owned one.
    buffer = TPixelBuffer{};
}

static void createPixelBuffer(TPixelBuffer& buffer, int32_t width, int32_t height,
                              TPixelFormat format) {
    FreePixelBuffer(buffer);
    auto* bitmap = new TBitmap;
    buffer.Bitmap = bitmap;
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    bitmap->SetPixelFormat(format);
    // Comes last because it reads the stride and memory that the size and format settle.
    AttachBitmap(*bitmap, buffer);
}

void CreatePixelBuffer24(TPixelBuffer& buffer, int32_t width, int32_t height) {
    createPixelBuffer(buffer, width, height, TPixelFormat::pf24bit);
}

void CreatePixelBuffer32(TPixelBuffer& buffer, int32_t width, int32_t height) {
    createPixelBuffer(buffer, width, height, TPixelFormat::pf32bit);
}

void AttachBitmap(TBitmap& bitmap, TPixelBuffer& buffer) {
    const TBitmapInfo info = bitmap.GetObject();
    // bmWidthBytes is even but only 2-aligned; the memory pads rows to 4 bytes.
    buffer.Stride = info.bmWidthBytes + info.bmWidthBytes % 4;
    buffer.BytesPerPixel = info.bmBitsPixel / 8;
    buffer.Bits = info.bmBits;
    buffer.ImageSize = buffer.Stride * info.bmHeight;
    buffer.Width = bitmap.Width();
    buffer.Height = bitmap.Height();
    buffer.HasAlpha = buffer.BytesPerPixel == 4;
    if (buffer.Bitmap != &bitmap)
        buffer.Bitmap = &bitmap;
}

void FreePixelBuffer(TPixelBuffer& buffer) {
    // Width 0 also marks a freed buffer, so a second call deletes nothing.
    if (buffer.Width <= 0)
        return;
    delete buffer.Bitmap;
    buffer.Width = 0;
    buffer.Height = 0;
    buffer.ImageSize = 0;
}

TColor ReadPixel(const TPixelBuffer& buffer, int32_t x, int32_t y) {
    if (x < 0 || x >= buffer.Width || y < 0 || y >= buffer.Height)
        return kNoPixel;
    return PixelColor(PixelAddress(buffer, x, y));
}

void WritePixel(const TPixelBuffer& buffer, int32_t x, int32_t y, TColor color) {
    // Unlike ReadPixel, this tests no bounds; the caller must keep x and y inside.
    uint8_t* p = PixelAddress(buffer, x, y);
    // Blue is the colour's high byte but comes first in memory: $00112233 is stored as 11 22 33.
    p[0] = uint8_t((color & 0xFF0000) >> 16);
    p[1] = uint8_t((color & 0xFF00) >> 8);
    p[2] = uint8_t(color & 0xFF);
}

void SplitColor(TColor color, int32_t& red, int32_t& green, int32_t& blue) {
    // Undoes MakeColor: $00102030 gives red 48, green 32, blue 16.
    red = color & 0xFF;
    green = (color >> 8) & 0xFF;
    blue = (color >> 16) & 0xFF;
}

} // namespace myimage
