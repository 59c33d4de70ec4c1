/*
 * Tests the pixel buffer's memory layout, its pixel access, its lifetime calls, and the clip
 * rectangle and colour helpers. Addresses are compared with offsets worked out by hand, since rows
 * lie bottom-up and are padded to four bytes. Tests that create a buffer also free it, in the body
 * or in TearDown; the attach test only clears its buffer, because the bitmap there is a local
 * object.
 */
#include "myimage/pixelbuffer.h"

#include <gtest/gtest.h>

using namespace myimage;

namespace {

// stride24 is width * 3 rounded up to a multiple of four: width 1 gives 3, padded to 4, and width
// 5 gives 15, padded to 16.
struct StrideCase {
    int32_t width;
    int32_t stride24;
};

class StrideTest : public ::testing::TestWithParam<StrideCase> {};

TEST_P(StrideTest, RowsArePaddedToFourBytes) {
    const StrideCase c = GetParam();
    TPixelBuffer b24, b32;
    CreatePixelBuffer24(b24, c.width, 3);
    CreatePixelBuffer32(b32, c.width, 3);
    EXPECT_EQ(b24.Stride, c.stride24);
    EXPECT_EQ(b24.ImageSize, c.stride24 * 3);
    EXPECT_EQ(b24.BytesPerPixel, 3);
    EXPECT_FALSE(b24.HasAlpha);
    EXPECT_EQ(b32.Stride, 4 * c.width);
    EXPECT_TRUE(b32.HasAlpha);
    FreePixelBuffer(b24);
    FreePixelBuffer(b32);
}

INSTANTIATE_TEST_SUITE_P(Widths, StrideTest,
                         ::testing::Values(StrideCase{1, 4}, StrideCase{2, 8}, StrideCase{3, 12},
                                           StrideCase{4, 12}, StrideCase{5, 16}));

class PixelBufferTest : public ::testing::Test {
  protected:
    // 5 pixels of 3 bytes make 15, so Stride is 16 in these tests.
    void SetUp() override { CreatePixelBuffer24(buffer, 5, 4); }
    void TearDown() override { FreePixelBuffer(buffer); }
    TPixelBuffer buffer;
};

TEST_F(PixelBufferTest, RowsAreStoredBottomUp) {
    EXPECT_EQ(RowAddress(buffer, 0), buffer.Bits + 3 * buffer.Stride);
    EXPECT_EQ(RowAddress(buffer, 3), buffer.Bits);
    // Row 1 of 4 has two rows below it, hence two strides from Bits; pixel 2 starts 2 * 3 = 6
    // bytes into the row.
    EXPECT_EQ(PixelAddress(buffer, 2, 1), buffer.Bits + 2 * buffer.Stride + 6);
}

TEST_F(PixelBufferTest, ReadPixelAnswersNoPixelOutside) {
    // One step outside each edge: valid x is 0 to 4, valid y is 0 to 3.
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 4}})
        EXPECT_EQ(ReadPixel(buffer, x, y), kNoPixel) << x << "," << y;
}

TEST_F(PixelBufferTest, ReadPixelAtOriginReadsLastRowInMemory) {
    uint8_t* last = buffer.Bits + 3 * buffer.Stride;
    last[0] = 0xFF; // blue
    last[1] = 0xCC; // green
    last[2] = 0x5A; // red
    EXPECT_EQ(ReadPixel(buffer, 0, 0), 0x00FFCC5A);
}

TEST_F(PixelBufferTest, WritePixelIgnoresHighByteAndStoresBlueGreenRed) {
    WritePixel(buffer, 4, 3, TColor(0xAB123456));
    EXPECT_EQ(ReadPixel(buffer, 4, 3), 0x00123456);
    // Row 3 is the lowest and starts at Bits; pixel 4 starts 4 * 3 = 12 bytes in.
    const uint8_t* p = buffer.Bits + 12;
    EXPECT_EQ(p[0], 0x12);
    EXPECT_EQ(p[1], 0x34);
    EXPECT_EQ(p[2], 0x56);
}

TEST(PixelBuffer32, WritePixelKeepsAlpha) {
    TPixelBuffer b;
    CreatePixelBuffer32(b, 2, 2);
    PixelAddress(b, 1, 0)[3] = 77;
    WritePixel(b, 1, 0, 0x00102030);
    EXPECT_EQ(ReadPixel(b, 1, 0), 0x00102030);
    EXPECT_EQ(PixelAddress(b, 1, 0)[3], 77);
    FreePixelBuffer(b);
}

TEST(PixelBufferLifetime, FreeTwiceFreesOnceAndClearedBufferIsLeftAlone) {
    TPixelBuffer cleared;
    FreePixelBuffer(cleared);
    EXPECT_EQ(cleared.Width, 0);

    TPixelBuffer b;
    CreatePixelBuffer24(b, 3, 3);
    FreePixelBuffer(b);
    EXPECT_EQ(b.Width, 0);
    EXPECT_EQ(b.Height, 0);
    EXPECT_EQ(b.ImageSize, 0);
    EXPECT_EQ(b.Stride, 12); // kept, as the record does not need it once empty
    FreePixelBuffer(b);      // the sanitizer build catches a second delete
}

TEST(PixelBufferLifetime, AttachBindsWithoutOwning) {
    TBitmap bitmap(3, 2, TPixelFormat::pf32bit);
    TPixelBuffer b;
    AttachBitmap(bitmap, b);
    EXPECT_EQ(b.Bitmap, &bitmap);
    EXPECT_EQ(b.Width, 3);
    EXPECT_EQ(b.Height, 2);
    EXPECT_EQ(b.Bits, bitmap.Bits());
    EXPECT_EQ(b.Stride, 12);
    ClearPixelBuffer(b);
    EXPECT_EQ(b.Bitmap, nullptr);
    EXPECT_EQ(b.Bits, nullptr);
}

TEST(ClipRect, InitSetsInclusiveEdgesAndClipCopies) {
    TClipRect r;
    InitClipRect(r, 10, 20, 5, 3);
    // Edges are inclusive: 10 + 5 - 1 = 14 and 20 + 3 - 1 = 22.
    EXPECT_EQ(r.Right, 14);
    EXPECT_EQ(r.Bottom, 22);
    EXPECT_EQ(r.ClipLeft, 10);
    EXPECT_EQ(r.ClipTop, 20);
    EXPECT_EQ(r.ClipRight, 14);
    EXPECT_EQ(r.ClipBottom, 22);
    EXPECT_EQ(ResetClipRect(r), (TRect{10, 20, 14, 22}));
}

TEST(Colors, SplitAndMakeAreInverse) {
    int32_t r = 0, g = 0, b = 0;
    // Red is the low byte: 0x3A is 58, 0xAC is 172 and 0xDF is 223.
    SplitColor(0x00DFAC3A, r, g, b);
    EXPECT_EQ(r, 58);
    EXPECT_EQ(g, 172);
    EXPECT_EQ(b, 223);
    EXPECT_EQ(MakeColor(58, 172, 223), 0x00DFAC3A);
}

} // namespace
