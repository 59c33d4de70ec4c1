// The dot sprite sheet: the picture the sprite table (layout/spritetable.h) points into.
#pragma once

#include "layout/spritetable.h"
#include "myimage/pixelbuffer.h"

constexpr int kDotSheetResourceId = 1;

extern myimage::TPixelBuffer DotSheet; // owns its bitmap; loaded at start-up
