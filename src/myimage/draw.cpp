#include "myimage/draw.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "myimage/rows.h"

namespace myimage {

// Runs of pixels are read and written as little-endian words (blue in the lowest byte).
static_assert(std::endian::native == std::endian::little);

namespace {

// Clipping sums in 64 bits, so extreme arguments cannot overflow; results come back
// into 32 bits saturated.
int32_t saturate(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void store32(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, sizeof v);
}

uint32_t colorWord(TColor color) {
    return uint32_t(color & 0xFF) << 16 | uint32_t(color & 0xFF00) | uint32_t(color >> 16 & 0xFF);
}

// A key with bits above 23 set matches no pixel, as the composed colour never has them.
uint32_t keyWord(TColor key) {
    return (key & ~0xFFFFFF) != 0 ? rows::kNoKeyWord : colorWord(key);
}

void writeColor(uint8_t* p, uint32_t word) {
    p[0] = uint8_t(word);
    p[1] = uint8_t(word >> 8);
    p[2] = uint8_t(word >> 16);
}

// n pixels from p in a 32-bit row, keeping each pixel's alpha byte.
void fillRun32(uint8_t* p, int32_t n, uint32_t word) {
    for (int32_t i = 0; i < n; ++i)
        store32(p + 4 * i, (load32(p + 4 * i) & 0xFF000000) | word);
}

void fillRun(uint8_t* p, int32_t n, int32_t bytesPerPixel, uint32_t word) {
    if (bytesPerPixel == 4)
        fillRun32(p, n, word);
    else
        rows::Fill24(p, n, word);
}

// Writes the pixels of a line that is neither a point nor axis-parallel, as the error
// rule walks it (ties step the minor coordinate), but only over the steps whose major
// coordinate lies inside the buffer: after k steps the minor coordinate has moved
// floor((2 minor k + major) / (2 major)) times, so the walk starts there directly and a
// line of any length costs at most one step per column (or row) of the buffer.
void drawSlopedLine(const TPixelBuffer& buffer, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                    uint32_t word) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::abs(dx) > std::abs(dy);
    const int64_t major = std::abs(xMajor ? dx : dy), minor = std::abs(xMajor ? dy : dx);
    const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
    const int64_t majorLimit = xMajor ? buffer.Width : buffer.Height;

    int64_t first, last; // steps whose major coordinate is in 0 .. majorLimit - 1
    if (majorStep > 0) {
        first = std::max<int64_t>(0, -majorStart);
        last = std::min(major, majorLimit - 1 - majorStart);
    } else {
        first = std::max<int64_t>(0, majorStart - (majorLimit - 1));
        last = std::min(major, majorStart);
    }
    if (first > last)
        return;

    // minor * first < 2^64 since both are below 2^32.
    const uint64_t product = uint64_t(minor) * uint64_t(first);
    const int64_t quotient = int64_t(product / uint64_t(major));
    const int64_t remainder = int64_t(product % uint64_t(major));
    const int64_t carry = 2 * remainder >= major ? 1 : 0;
    int64_t error = 2 * minor - major + 2 * (remainder - carry * major);
    int64_t m = majorStart + majorStep * first;
    int64_t n = minorStart + minorStep * (quotient + carry);
    for (int64_t k = first;; ++k) {
        const int64_t x = xMajor ? m : n, y = xMajor ? n : m;
        if (x >= 0 && x < buffer.Width && y >= 0 && y < buffer.Height)
            writeColor(PixelAddress(buffer, int32_t(x), int32_t(y)), word);
        if (k == last)
            break;
        if (error >= 0) {
            n += minorStep;
            error -= 2 * major;
        }
        m += majorStep;
        error += 2 * minor;
    }
}

// One axis of ClipToBuffer and ClipCopyArea; false when nothing is left on it.
bool clipSpan(int64_t& pos, int64_t& len, int64_t limit) {
    if (pos < 0) {
        len += pos;
        pos = 0;
    }
    if (pos + len > limit)
        len = limit - pos;
    return pos < limit && len > 0;
}

// One axis of ClipToRect against the inclusive bounds first .. last.
void clipSpanToRect(int64_t& pos, int64_t& len, int64_t& srcPos, int64_t first, int64_t last) {
    if (first - pos > 0) {
        len -= first - pos;
        srcPos += first - pos;
        pos = first;
    }
    if (pos + len > last + 1)
        len = last + 1 - pos;
}

// Cuts a block to the part whose source lies inside the source buffer (limit pixels on
// this axis), so that a caller's out-of-range block reads nothing outside it. A repeated
// column or row is used whole or not at all.
bool clipSpanToSource(int64_t& pos, int64_t& len, int64_t& srcPos, bool repeat, int64_t limit) {
    if (repeat)
        return srcPos >= 0 && srcPos < limit && len > 0;
    if (srcPos < 0) {
        len += srcPos;
        pos -= srcPos;
        srcPos = 0;
    }
    if (srcPos + len > limit)
        len = limit - srcPos;
    return len > 0;
}

bool is24Bit(const TPixelBuffer& buffer) {
    return buffer.BytesPerPixel == 3;
}

} // namespace

void DrawLine(TPixelBuffer& buffer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) {
    if (buffer.Width <= 0 || buffer.Height <= 0)
        return;
    const uint32_t word = colorWord(color);
    if (x1 == x2 && y1 == y2) {
        if (x1 >= 0 && x1 < buffer.Width && y1 >= 0 && y1 < buffer.Height)
            writeColor(PixelAddress(buffer, x1, y1), word);
        return;
    }
    if (x1 == x2) {
        if (x1 < 0 || x1 >= buffer.Width)
            return;
        const int32_t top = std::max(std::min(y1, y2), 0);
        const int32_t bottom = std::min(std::max(y1, y2), buffer.Height - 1);
        if (top > bottom)
            return;
        uint8_t* p = PixelAddress(buffer, x1, top);
        for (int32_t y = top; y <= bottom; ++y, p -= buffer.Stride)
            writeColor(p, word);
        return;
    }
    if (y1 == y2) {
        if (y1 < 0 || y1 >= buffer.Height)
            return;
        const int32_t left = std::max(std::min(x1, x2), 0);
        const int32_t right = std::min(std::max(x1, x2), buffer.Width - 1);
        if (left <= right)
            fillRun(PixelAddress(buffer, left, y1), right - left + 1, buffer.BytesPerPixel, word);
        return;
    }
    drawSlopedLine(buffer, x1, y1, x2, y2, word);
}

bool ClipToBuffer(const TPixelBuffer& buffer, int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
    int64_t px = x, py = y, pw = w, ph = h;
    const bool left = clipSpan(px, pw, buffer.Width) && clipSpan(py, ph, buffer.Height);
    x = saturate(px);
    y = saturate(py);
    w = saturate(pw);
    h = saturate(ph);
    return left;
}

void FillRectangle(TPixelBuffer& buffer, int32_t x, int32_t y, int32_t w, int32_t h, TColor color) {
    if (!ClipToBuffer(buffer, x, y, w, h))
        return;
    const uint32_t word = colorWord(color);
    // Whole rows that lie end to end are one run, from the lowest address up.
    if (w == buffer.Width && int64_t(w) * buffer.BytesPerPixel == buffer.Stride) {
        fillRun(PixelAddress(buffer, 0, y + h - 1), w * h, buffer.BytesPerPixel, word);
        return;
    }
    uint8_t* row = PixelAddress(buffer, x, y);
    for (int32_t i = 0; i < h; ++i, row -= buffer.Stride)
        fillRun(row, w, buffer.BytesPerPixel, word);
}

void KeyedCopy(TPixelBuffer& dst, int32_t x, int32_t y, int32_t w, int32_t h,
               const TPixelBuffer& src, int32_t srcX, int32_t srcY, TColor key) {
    if (dst.Width <= 0 || src.Width <= 0 || !is24Bit(dst) || !is24Bit(src))
        return;
    int64_t px = x, py = y, pw = w, ph = h, sx = srcX, sy = srcY;
    // The destination cut: a block that starts left of (or above) the buffer loses its
    // first columns (rows); one that reaches past the last column is cut to Width - X.
    const auto clipToDestination = [](int64_t& pos, int64_t& len, int64_t& srcPos, int64_t limit) {
        if (pos < 0) {
            len += pos;
            srcPos -= pos;
            pos = 0;
        }
        if (pos + len > limit - 1)
            len = limit - pos;
    };
    clipToDestination(px, pw, sx, dst.Width);
    clipToDestination(py, ph, sy, dst.Height);
    if (pw <= 0 || ph <= 0 || !clipSpanToSource(px, pw, sx, false, src.Width) ||
        !clipSpanToSource(py, ph, sy, false, src.Height))
        return;
    const uint32_t keyBits = keyWord(key);
    uint8_t* d = PixelAddress(dst, int32_t(px), int32_t(py));
    const uint8_t* s = PixelAddress(src, int32_t(sx), int32_t(sy));
    for (int64_t i = 0; i < ph; ++i, d -= dst.Stride, s -= src.Stride)
        rows::KeyedCopy24(d, s, int32_t(pw), keyBits);
}

bool ClipCopyArea(const TPixelBuffer& dst, int32_t& x, int32_t& y, int32_t& w, int32_t& h,
                  const TPixelBuffer& /*src: CopyArea clips the source side afterwards*/,
                  int32_t& srcX, int32_t& srcY, int32_t& srcW, int32_t& srcH) {
    const bool repeatColumn = w != srcW && h == srcH;
    const bool repeatRow = h != srcH && w == srcW;
    // A block cut on the left (top) starts further into the source, unless the source
    // is a repeated column (row).
    const auto clipAxis = [](int64_t& pos, int64_t& len, int64_t& srcPos, bool moveSource,
                             int64_t limit) {
        if (pos < 0 && moveSource)
            srcPos -= pos;
        return clipSpan(pos, len, limit);
    };
    int64_t px = x, py = y, pw = w, ph = h, sx = srcX, sy = srcY;
    const bool left = clipAxis(px, pw, sx, !repeatColumn, dst.Width) &&
                      clipAxis(py, ph, sy, !repeatRow, dst.Height);
    x = saturate(px);
    y = saturate(py);
    w = saturate(pw);
    h = saturate(ph);
    srcX = saturate(sx);
    srcY = saturate(sy);
    if (!left)
        return false;
    if (!repeatColumn)
        srcW = w;
    if (!repeatRow)
        srcH = h;
    return true;
}

bool ClipToRect(TClipRect clip, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& srcX,
                int32_t& srcY) {
    int64_t px = x, py = y, pw = w, ph = h, sx = srcX, sy = srcY;
    clipSpanToRect(px, pw, sx, clip.Left, clip.Right);
    clipSpanToRect(py, ph, sy, clip.Top, clip.Bottom);
    x = saturate(px);
    y = saturate(py);
    w = saturate(pw);
    h = saturate(ph);
    srcX = saturate(sx);
    srcY = saturate(sy);
    return pw > 0 && ph > 0;
}

void CopyArea(TPixelBuffer& dst, int32_t x, int32_t y, int32_t w, int32_t h,
              const TPixelBuffer& src, int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH,
              TClipRect clip) {
    if (dst.Width <= 0 || src.Width <= 0)
        return;
    const bool repeatColumn = w != srcW && h == srcH;
    const bool repeatRow = h != srcH && w == srcW;
    if (!ClipCopyArea(dst, x, y, w, h, src, srcX, srcY, srcW, srcH))
        return;
    const int32_t columnX = srcX, rowY = srcY;
    if (!ClipToRect(clip, x, y, w, h, srcX, srcY))
        return;
    // A repeated column or row stays the one the caller named.
    if (repeatColumn)
        srcX = columnX;
    if (repeatRow)
        srcY = rowY;
    int64_t px = x, py = y, pw = w, ph = h, sx = srcX, sy = srcY;
    if (!clipSpanToSource(px, pw, sx, repeatColumn, src.Width) ||
        !clipSpanToSource(py, ph, sy, repeatRow, src.Height))
        return;

    const int32_t dstStep = dst.BytesPerPixel;
    const int32_t srcStep = repeatColumn ? 0 : src.BytesPerPixel;
    const intptr_t srcRowStep = repeatRow ? 0 : -intptr_t(src.Stride);
    uint8_t* dRow = PixelAddress(dst, int32_t(px), int32_t(py));
    const uint8_t* sRow = PixelAddress(src, int32_t(sx), int32_t(sy));
    // Rows of an alpha source mix whole; an opaque 24-bit row is a plain copy.
    // A block copied within one buffer keeps the pixel-by-pixel order.
    const bool rowWise = src.Bits != dst.Bits && !repeatColumn;
    const bool alphaRows = rowWise && src.HasAlpha && src.BytesPerPixel == 4;
    const bool copyRows = rowWise && !src.HasAlpha && src.BytesPerPixel == 3 && dstStep == 3;
    for (int64_t row = 0; row < ph; ++row, dRow -= dst.Stride, sRow += srcRowStep) {
        if (alphaRows) {
            rows::AlphaMix(dRow, dstStep, sRow, int32_t(pw));
            continue;
        }
        if (copyRows) {
            std::memcpy(dRow, sRow, size_t(pw) * 3);
            continue;
        }
        uint8_t* d = dRow;
        const uint8_t* s = sRow;
        for (int64_t i = 0; i < pw; ++i, d += dstStep, s += srcStep) {
            const uint32_t a = src.HasAlpha ? s[3] : 255;
            if (a == 255) {
                std::memcpy(d, s, 3);
            } else if (a != 0) {
                for (int c = 0; c < 3; ++c)
                    d[c] = uint8_t((d[c] * (255 - a) + s[c] * a) / 255);
            }
        }
    }
}

void BlendPercent(TPixelBuffer& dst, const TPixelBuffer& src, uint8_t percent, TColor key) {
    if (dst.Width <= 0 || src.Width <= 0 || !is24Bit(dst) || !is24Bit(src))
        return;
    // Above 100 the mix would overflow a byte; treat it as a full copy.
    const uint32_t p = std::min<uint32_t>(percent, 100);
    if (p == 0)
        return;
    const uint32_t keyBits = keyWord(key);
    const int32_t w = std::min(dst.Width, src.Width), h = std::min(dst.Height, src.Height);
    for (int32_t y = 0; y < h; ++y)
        rows::Blend24(RowAddress(dst, y), RowAddress(src, y), w, p, keyBits);
}

} // namespace myimage
