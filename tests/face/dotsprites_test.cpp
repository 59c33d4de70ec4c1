#include "face/dotsprites.h"

#include <gtest/gtest.h>

namespace {

TEST(DotSprites, FollowTheLayoutRules) {
    const TDotSpriteTable t = MakeDotSprites();
    // Index, Diameter, SheetX, MarkerDiameter, MarkerSheetX.
    const int32_t expected[kDotSpriteCount][5] = {
        {1, 2, 1, 3, 1},       {2, 2, 4, 4, 5},        {3, 3, 7, 7, 10},      {4, 4, 11, 8, 18},
        {5, 5, 16, 11, 27},    {6, 6, 22, 12, 39},     {7, 7, 29, 15, 52},    {8, 8, 37, 16, 68},
        {9, 9, 46, 19, 85},    {10, 10, 56, 20, 105},  {11, 11, 67, 23, 126}, {12, 12, 79, 24, 150},
        {13, 13, 92, 27, 175}, {14, 14, 106, 28, 203},
    };
    for (int k = 0; k < kDotSpriteCount; ++k) {
        const TDotSprite& s = t[k];
        EXPECT_EQ(s.Index, expected[k][0]);
        EXPECT_EQ(s.Diameter, expected[k][1]) << "entry " << k + 1;
        EXPECT_EQ(s.SheetX, expected[k][2]) << "entry " << k + 1;
        EXPECT_EQ(s.MarkerDiameter, expected[k][3]) << "entry " << k + 1;
        EXPECT_EQ(s.MarkerSheetX, expected[k][4]) << "entry " << k + 1;
    }
}

// Cells must stay inside the sheet and clear of the guide lines on rows 0 and 15 and
// column 0, and must not overlap their neighbours.
TEST(DotSprites, CellsLieInsideTheSheetAndOffTheGuides) {
    const TDotSpriteTable t = MakeDotSprites();
    for (int k = 0; k < kDotSpriteCount; ++k) {
        const TDotSprite& s = t[k];
        EXPECT_GE(s.SheetX, 1);
        EXPECT_LE(s.SheetX + s.Diameter, kDotSheetWidth);
        EXPECT_LT(kDotSheetY + s.Diameter - 1, 15) << "dot " << k + 1 << " reaches row 15";
        EXPECT_GE(s.MarkerSheetX, 1);
        EXPECT_LE(s.MarkerSheetX + s.MarkerDiameter, kDotSheetWidth);
        EXPECT_LE(kMarkerSheetY + s.MarkerDiameter, kDotSheetHeight);
        if (k > 0) {
            EXPECT_GT(s.SheetX, t[k - 1].SheetX + t[k - 1].Diameter - 1);
            EXPECT_GT(s.MarkerSheetX, t[k - 1].MarkerSheetX + t[k - 1].MarkerDiameter - 1);
            // Except in entry 1, marker and dot share a centre pixel.
            EXPECT_EQ(s.MarkerDiameter % 2, s.Diameter % 2) << "entry " << k + 1;
        }
    }
    EXPECT_EQ(t[13].MarkerSheetX + t[13].MarkerDiameter - 1, 230);
    EXPECT_EQ(kMarkerSheetY + t[13].MarkerDiameter - 1, 43);
}

} // namespace
