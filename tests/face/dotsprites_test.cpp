/*
 * Checks the table of dot and marker cells that MakeDotSprites computes against the picture it
 * describes. The first tests compare the table with fixed numbers and with the sheet's bounds. The
 * fixture then loads the sheet resource afresh for each test and frees it afterwards, and its
 * tests look up pixels at the table's positions. A change to the layout rules therefore has to go
 * together with a redrawn sheet, or one of the two halves fails.
 */
#include "face/dotsprites.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "myimage/png.h"

namespace {

TEST(DotSprites, FollowTheLayoutRules) {
    // Cells in a strip stand one clear column apart, so each start is the previous start plus the
    // previous width plus 1: dot 3 begins at 4 + 2 + 1 = 7 and marker 3 at 5 + 4 + 1 = 10. From
    // entry 2 on, a marker is twice as wide as its dot, plus 1 when the dot is odd: 3 gives 7, 4
    // gives 8. Entry 1 breaks this with a 3 wide marker on a 2 wide dot.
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
        // The largest dot is 14 high, so the dot strip can start no lower than row 1: 1 + 14 - 1 =
        // 14 is the last row above the guide.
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
    // The last cell is also the rightmost and lowest: 203 + 28 - 1 = 230. These two values pin the
    // extent of the marker strip exactly, where the loop only bounds it.
    EXPECT_EQ(t[13].MarkerSheetX + t[13].MarkerDiameter - 1, 230);
    EXPECT_EQ(kMarkerSheetY + t[13].MarkerDiameter - 1, 43);
}

} // namespace

namespace {

// The committed sheet: red guides where the layout puts them, discs in their cells,
// nothing anywhere else.
class DotSheetTest : public ::testing::Test {
  protected:
    void SetUp() override { myimage::LoadPngResource(sheet, kDotSheetResourceId); }
    void TearDown() override { myimage::FreePixelBuffer(sheet); }
    // Reads the fourth byte of a pixel, which is its alpha only while the sheet is loaded with
    // four bytes per pixel.
    int Alpha(int x, int y) const { return myimage::PixelAddress(sheet, x, y)[3]; }
    myimage::TPixelBuffer sheet;
};

TEST_F(DotSheetTest, LoadsAsRgbaOfTheSheetSize) {
    EXPECT_EQ(sheet.Width, kDotSheetWidth);
    EXPECT_EQ(sheet.Height, kDotSheetHeight);
    EXPECT_TRUE(sheet.HasAlpha);
}

TEST_F(DotSheetTest, GuideLinesAreOpaqueRedOnRowsZeroAndFifteenAndColumnZero) {
    // A TColor holds red in its lowest byte, so this is pure red and not blue.
    constexpr TColor kRed = 0x0000FF;
    for (int x = 0; x <= 246; ++x)
        for (int y : {0, 15}) {
            ASSERT_EQ(myimage::ReadPixel(sheet, x, y), kRed) << x << "," << y;
            ASSERT_EQ(Alpha(x, y), 255);
        }
    for (int y = 0; y <= 25; ++y) {
        ASSERT_EQ(myimage::ReadPixel(sheet, 0, y), kRed) << y;
        ASSERT_EQ(Alpha(0, y), 255);
    }
    // The guides stop after column 246 and row 25, so the next pixel along each must be fully
    // clear.
    EXPECT_EQ(Alpha(247, 0), 0);
    EXPECT_EQ(Alpha(0, 26), 0);
}

TEST_F(DotSheetTest, OnlyTheCellsAndGuidesHoldPixels) {
    // The map is indexed by row first, then column. The marking below does no bounds checks, so it
    // relies on cells that lie inside the sheet.
    std::vector<std::vector<bool>> used(kDotSheetHeight, std::vector<bool>(kDotSheetWidth));
    auto mark = [&](int left, int top, int side) {
        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x)
                used[y][x] = true;
    };
    // Whole squares are marked, not discs, so the clear corners of a disc's cell are not tested
    // here.
    for (const TDotSprite& s : MakeDotSprites()) {
        mark(s.SheetX, kDotSheetY, s.Diameter);
        mark(s.MarkerSheetX, kMarkerSheetY, s.MarkerDiameter);
    }
    for (int x = 0; x <= 246; ++x)
        used[0][x] = used[15][x] = true;
    for (int y = 0; y <= 25; ++y)
        used[y][0] = true;
    for (int y = 0; y < kDotSheetHeight; ++y)
        for (int x = 0; x < kDotSheetWidth; ++x)
            if (!used[y][x]) {
                ASSERT_EQ(Alpha(x, y), 0) << "stray pixel at " << x << "," << y;
            }
}

TEST_F(DotSheetTest, SmallSpritesHaveTheirFixedAlpha) {
    const TDotSpriteTable t = MakeDotSprites();
    // Entries 1 and 2 both have diameter 2. Only the top-left and bottom-right colours are
    // compared, but all four pixels must be opaque.
    for (int k : {0, 1}) { // the two 2 x 2 dots are opaque, dark top-left, silver rest
        const int x = t[k].SheetX;
        EXPECT_EQ(myimage::ReadPixel(sheet, x, kDotSheetY), myimage::MakeColor(0, 96, 136));
        EXPECT_EQ(myimage::ReadPixel(sheet, x + 1, kDotSheetY + 1),
                  myimage::MakeColor(192, 192, 192));
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(Alpha(x + dx, kDotSheetY + dy), 255);
    }
    const int m = t[0].MarkerSheetX; // the 3 x 3 marker: opaque middle column
    for (int dy = 0; dy < 3; ++dy) {
        EXPECT_EQ(Alpha(m + 1, kMarkerSheetY + dy), 255);
        // The outer columns are partly transparent, and a range is accepted instead of one exact
        // alpha for each pixel.
        for (int side : {0, 2}) {
            EXPECT_GE(Alpha(m + side, kMarkerSheetY + dy), 132);
            EXPECT_LE(Alpha(m + side, kMarkerSheetY + dy), 243);
        }
    }
}

// Larger sprites are discs: opaque in the middle, clear in the cell's corners.
TEST_F(DotSheetTest, LargerSpritesAreDiscs) {
    for (const TDotSprite& s : MakeDotSprites()) {
        // The first element spells out std::tuple because the braced second one has no type of its
        // own to deduce from.
        for (auto [left, top, side] : {std::tuple{s.SheetX, kDotSheetY, s.Diameter},
                                       {s.MarkerSheetX, kMarkerSheetY, s.MarkerDiameter}}) {
            // Cells under 5 pixels are too small to have clear corners, which skips the dots of
            // entries 1 to 4 and the markers of entries 1 and 2.
            if (side < 5)
                continue;
            // An even side has no centre pixel, so this takes the one just right of and below the
            // centre: offset 3 for a side of 6.
            EXPECT_EQ(Alpha(left + side / 2, top + side / 2), 255) << "centre of " << side;
            EXPECT_LT(Alpha(left, top), 128) << "corner of " << side;
        }
    }
}

} // namespace
