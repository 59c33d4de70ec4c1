// Plain geometry records shared by the raster library and the window code.
#pragma once

#include <cstdint>

// A colour value $00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using TColor = int32_t;

// A pixel position; Y grows downwards.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle with exclusive Right and Bottom, unless an operation says otherwise.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};
