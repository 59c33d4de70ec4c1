// Where each size of minute dot and current-minute marker lies in the sprite sheet: a
// table that depends on nothing but the sprite index, so the metrics can read it.
//
// The sheet (DotSheet, 250 x 100, 32-bit with alpha) holds fourteen dot sprites on row
// y = 1 and fourteen marker sprites on row y = 16, each a disc filling its square cell,
// with one transparent column between neighbours.
#pragma once

#include <array>
#include <cstdint>

struct TDotSprite {
    int32_t Index = 0;
    int32_t Diameter = 0;       // side of the dot sprite
    int32_t SheetX = 0;         // x of the dot sprite; its top row is kDotSheetY
    int32_t MarkerDiameter = 0; // side of the marker sprite
    int32_t MarkerSheetX = 0;   // x of the marker sprite; its top row is kMarkerSheetY
};

constexpr int32_t kDotSpriteCount = 14;
constexpr int32_t kDotSheetY = 1;
constexpr int32_t kMarkerSheetY = 16;
constexpr int32_t kDotSheetWidth = 250;
constexpr int32_t kDotSheetHeight = 100;

// Entry k of the table is DotSprites[k - 1].
using TDotSpriteTable = std::array<TDotSprite, kDotSpriteCount>;

// Computes the table; each entry follows from the one before it.
TDotSpriteTable MakeDotSprites();

extern TDotSpriteTable DotSprites;

// Fills DotSprites.
void BuildDotSprites();
