// Conic and linear gradients from colour stops, optionally only over a key colour, on
// 24-bit buffers (other buffers are left alone).
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"

namespace myimage {

struct TGradientStop {
    TColor Color = 0;
    int32_t Position = 0; // percent, rising strictly from stop to stop
};

struct TGradientSegment {
    double StartPos = 0;
    double EndPos = 0;
    double Extent = 0;
    TColor Color1 = 0;
    TColor Color2 = 0;
    int32_t R1 = 0, G1 = 0, B1 = 0;
    int32_t R2 = 0, G2 = 0, B2 = 0;
    int32_t DR = 0, DG = 0, DB = 0;
};

constexpr int32_t MaxGradientSegments = 50;

// Answers the number of segments built: count - 1, or 0 when they do not fit or there
// are fewer than two stops.
int32_t BuildGradientSegments(TGradientSegment* segments, int32_t capacity,
                              const TGradientStop* stops, int32_t count);

// Colours each pixel by its clockwise angle from twelve o'clock about the centre.
void ConicGradient(TPixelBuffer& buffer, const TGradientStop* stops, int32_t count, bool onlyOnKey,
                   TColor key);

// Colours each pixel by x / Width.
void LinearGradient(TPixelBuffer& buffer, const TGradientStop* stops, int32_t count, bool onlyOnKey,
                    TColor key);

} // namespace myimage
