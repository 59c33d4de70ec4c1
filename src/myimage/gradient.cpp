#include "myimage/gradient.h"

#include <cstdlib>
#include <vector>

#include "myimage/geometry.h"
#include "myimage/rounding.h"

namespace myimage {

namespace {

constexpr long double kTwoPi = 6.283185307179586477L;

// What a gradient does to one pixel: write these bytes (blue, green, red), or nothing
// when no segment holds the pixel's parameter.
struct TPixelPaint {
    bool paint = false;
    uint8_t bytes[3] = {};
};

// The first segment holding t gives the colour, so a t on the border of two segments
// takes the earlier one.
TPixelPaint paintAt(const TGradientSegment* segments, int32_t count, double t) {
    for (int32_t i = 0; i < count; ++i) {
        const TGradientSegment& s = segments[i];
        // A segment of zero extent (stops that do not rise) holds no t; skipping it
        // also keeps 0 / 0 out of the colour.
        if (!(s.StartPos <= t && t <= s.EndPos) || !(s.Extent > 0))
            continue;
        const double f = (t - s.StartPos) / s.Extent;
        TPixelPaint paint;
        paint.paint = true;
        paint.bytes[0] = uint8_t(Round(s.B1 + s.DB * f));
        paint.bytes[1] = uint8_t(Round(s.G1 + s.DG * f));
        paint.bytes[2] = uint8_t(Round(s.R1 + s.DR * f));
        return paint;
    }
    return {};
}

void apply(const TPixelPaint& paint, uint8_t* p) {
    if (!paint.paint)
        return;
    p[0] = paint.bytes[0];
    p[1] = paint.bytes[1];
    p[2] = paint.bytes[2];
}

// Which pixels a painter may touch: all of them, or only those of the key colour.
class KeyTest {
  public:
    KeyTest(bool onlyOnKey, TColor key)
        : onlyOnKey_(onlyOnKey), key_{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)},
          keyIsColor_((key & ~0xFFFFFF) == 0) {}

    // With a key beyond the three colour bytes no pixel can match.
    bool matchesNothing() const { return onlyOnKey_ && !keyIsColor_; }

    bool skips(const uint8_t* p) const {
        return onlyOnKey_ && (p[0] != key_[0] || p[1] != key_[1] || p[2] != key_[2]);
    }

  private:
    bool onlyOnKey_;
    uint8_t key_[3];
    bool keyIsColor_;
};

// The painters write three bytes per pixel and so serve 24-bit buffers only.
bool paintable(const TPixelBuffer& buffer, const KeyTest& keyTest) {
    return buffer.Width > 0 && buffer.Height > 0 && buffer.BytesPerPixel == 3 &&
           !keyTest.matchesNothing();
}

} // namespace

int32_t BuildGradientSegments(TGradientSegment* segments, int32_t capacity,
                              const TGradientStop* stops, int32_t count) {
    if (segments == nullptr || stops == nullptr || count < 2 || capacity < count - 1)
        return 0;
    for (int32_t i = 0; i < count - 1; ++i) {
        const TGradientStop& from = stops[i];
        const TGradientStop& to = stops[i + 1];
        TGradientSegment& s = segments[i];
        s.StartPos = from.Position / 100.0;
        s.EndPos = to.Position / 100.0;
        s.Extent = s.EndPos - s.StartPos;
        s.Color1 = from.Color;
        s.Color2 = to.Color;
        SplitColor(from.Color, s.R1, s.G1, s.B1);
        SplitColor(to.Color, s.R2, s.G2, s.B2);
        s.DR = s.R2 - s.R1;
        s.DG = s.G2 - s.G1;
        s.DB = s.B2 - s.B1;
    }
    return count - 1;
}

void ConicGradient(TPixelBuffer& buffer, const TGradientStop* stops, int32_t count, bool onlyOnKey,
                   TColor key) {
    const KeyTest keyTest(onlyOnKey, key);
    TGradientSegment segments[MaxGradientSegments];
    const int32_t segmentCount = BuildGradientSegments(segments, MaxGradientSegments, stops, count);
    if (segmentCount == 0 || !paintable(buffer, keyTest))
        return;

    const int32_t cx = buffer.Width / 2, cy = buffer.Height / 2;
    const TPoint reference{cx, 0}, centre{cx, cy};
    // AngleBetween sees a pixel's column only through its squared distance from the
    // centre column, so a pixel and its mirror image across that column get the same
    // angle, bit for bit. Each row therefore works the angle out once per distance;
    // no distance exceeds cx.
    std::vector<double> angleAt(size_t(cx) + 1);
    std::vector<int32_t> angleRow(size_t(cx) + 1, -1);
    for (int32_t y = 0; y < buffer.Height; ++y) {
        uint8_t* p = RowAddress(buffer, y);
        for (int32_t x = 0; x < buffer.Width; ++x, p += 3) {
            if (keyTest.skips(p))
                continue;
            double angle = 0;
            if (x != cx || y != cy) {
                const size_t distance = size_t(std::abs(x - cx));
                if (angleRow[distance] != y) {
                    angleAt[distance] = AngleBetween(reference, centre, TPoint{x, y});
                    angleRow[distance] = y;
                }
                angle = angleAt[distance];
                // Left of the centre column the clockwise angle is past half a turn.
                if (x < cx)
                    angle = double(kTwoPi - angle);
            }
            const double t = double(angle / kTwoPi);
            apply(paintAt(segments, segmentCount, t), p);
        }
    }
}

void LinearGradient(TPixelBuffer& buffer, const TGradientStop* stops, int32_t count, bool onlyOnKey,
                    TColor key) {
    const KeyTest keyTest(onlyOnKey, key);
    TGradientSegment segments[MaxGradientSegments];
    const int32_t segmentCount = BuildGradientSegments(segments, MaxGradientSegments, stops, count);
    if (segmentCount == 0 || !paintable(buffer, keyTest))
        return;

    // Every row takes the same colours, so each column's colour is worked out once.
    std::vector<TPixelPaint> columns(size_t(buffer.Width));
    for (int32_t x = 0; x < buffer.Width; ++x)
        columns[size_t(x)] = paintAt(segments, segmentCount, double(x) / double(buffer.Width));
    for (int32_t y = 0; y < buffer.Height; ++y) {
        uint8_t* p = RowAddress(buffer, y);
        for (int32_t x = 0; x < buffer.Width; ++x, p += 3) {
            if (!keyTest.skips(p))
                apply(columns[size_t(x)], p);
        }
    }
}

} // namespace myimage
