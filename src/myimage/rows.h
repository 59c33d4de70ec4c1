// The inner loops of the raster operations, one row of pixels at a time.
//
// Each kernel exists twice with the same results to the bit: in rows:: it runs on the
// widest vector unit the processor offers (chosen when first called), in rows::scalar::
// it goes one pixel at a time. The vector versions hand their last few pixels (fewer
// than one vector) to the scalar ones.
//
// A pixel word is a 24-bit pixel's bytes as they lie in memory: blue | green << 8 |
// red << 16. kNoKeyWord matches no pixel.
#pragma once

#include <cstdint>

namespace myimage::rows {

constexpr uint32_t kNoKeyWord = 0xFFFFFFFF;

constexpr float kQuarterTurn = 1.57079633f;     // pi / 2
constexpr float kTurnsPerRadian = 0.159154943f; // 1 / (2 pi)

// Per-pixel planes of a row of gradient colours: the bytes to write, and where Paint is
// 0 the pixel is left alone.
struct TPlanes {
    uint8_t* Blue;
    uint8_t* Green;
    uint8_t* Red;
    uint8_t* Paint;
};

// One segment of a colour ramp applied to parameters known to lie in [Lo, Hi]: colour
// channel c is Round(Base[c] + Delta[c] * (t - Start) / Extent) (blue, green, red).
// Without a segment (Extent 0) the pixels are not painted.
struct TRampRun {
    double Start = 0;
    double Extent = 0;
    double Base[3] = {};
    double Delta[3] = {};
    double Lo = 0;
    double Hi = 0;
};

// A wide pen's reach about one segment from A to B: every point within R of it. Length is
// the segment's length (std::hypot) and U its direction, when Length > 0.
struct TCapsule {
    double AX = 0, AY = 0, BX = 0, BY = 0;
    double R = 0;
    double Length = 0;
    double UX = 0, UY = 0;
};

// n 24-bit pixels of one colour.
void Fill24(uint8_t* p, int32_t n, uint32_t word);

// Copies n 24-bit pixels of src to dst except those that are the key.
void KeyedCopy24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key);

// dst = (dst * (100 - percent) + src * percent) / 100 per byte (percent 1..100), except
// where the source pixel is the key.
void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key);

// Mixes n pixels of a 32-bit source into dst (3 or 4 bytes per pixel, alpha bytes kept)
// by the source's alpha: (dst * (255 - alpha) + src * alpha) / 255.
void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n);

// Lays n premultiplied 32-bit pixels (blue, green, red, alpha) over dst (3 or 4 bytes per
// pixel, alpha bytes kept): dst = src + (dst * (255 - alpha) + 127) / 255, bytes wrapping;
// where alpha is 0 dst stays.
void Composite(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n);

// n 24-bit pixels as opaque 32-bit ones (blue, green, red, 255).
void ToOpaque32(const uint8_t* src, uint8_t* dst, int32_t n);

// Scanning a 24-bit row from x towards limit (inclusive) while the pixels are the word:
// the first column that is not, or one past limit.
int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word);
int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word);

// Writes the painted pixels of the planes into n 24-bit pixels; with onlyOnKey, only
// over pixels that are the key.
void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key);

// For the pixels (first + i, dy) about a centre (y grows downwards), i = 0..n - 1, first
// at least 1: t[i] = the clockwise angle from twelve o'clock as a fraction of a turn, to
// within a few units in the last place of a float.
void TurnFractions(float dy, int32_t first, int32_t n, float* t);

// Colours n pixels of parameters t by the run into the planes. unsure[i] becomes 1 where
// t[i] is not safely inside (Lo, Hi) or a channel lies so near a half that an error of t
// up to tolerance, or the rounding of single precision, could change the result; 0
// elsewhere.
void RampColours(const float* t, int32_t n, const TRampRun& run, float tolerance,
                 const TPlanes& colours, uint8_t* unsure);

// The capsule of the segment from (ax, ay) to (bx, by) for a pen of radius r.
TCapsule CapsuleOf(double ax, double ay, double bx, double by, double r);

// For the rows whose centres lie at firstCentre + i, i = 0..n - 1: lo[i] and hi[i], the
// x-range of the row inside the capsule, where lo[i] <= hi[i]; else the row misses it.
void CapsuleRows(const TCapsule& capsule, double firstCentre, int32_t n, double* lo, double* hi);

namespace scalar {
void Fill24(uint8_t* p, int32_t n, uint32_t word);
void KeyedCopy24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key);
void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key);
void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n);
void Composite(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n);
void ToOpaque32(const uint8_t* src, uint8_t* dst, int32_t n);
int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word);
int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word);
void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key);
void TurnFractions(float dy, int32_t first, int32_t n, float* t);
void RampColours(const float* t, int32_t n, const TRampRun& run, float tolerance,
                 const TPlanes& colours, uint8_t* unsure);
void CapsuleRows(const TCapsule& capsule, double firstCentre, int32_t n, double* lo, double* hi);
} // namespace scalar

} // namespace myimage::rows
