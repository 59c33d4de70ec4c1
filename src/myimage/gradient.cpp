#include "myimage/gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "myimage/geometry.h"
#include "myimage/rounding.h"
#include "myimage/rows.h"

namespace myimage {

namespace {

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

// A row's worth of colour planes.
class RowPlanes {
  public:
    explicit RowPlanes(int32_t width) : bytes_(4 * size_t(width)), width_(size_t(width)) {}

    rows::TPlanes planes() {
        return {bytes_.data(), bytes_.data() + width_, bytes_.data() + 2 * width_,
                bytes_.data() + 3 * width_};
    }

    void set(int32_t x, const TPixelPaint& paint) {
        const rows::TPlanes p = planes();
        p.Blue[x] = paint.bytes[0];
        p.Green[x] = paint.bytes[1];
        p.Red[x] = paint.bytes[2];
        p.Paint[x] = paint.paint ? 1 : 0;
    }

  private:
    std::vector<uint8_t> bytes_;
    size_t width_;
};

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

    bool onlyOnKey() const { return onlyOnKey_; }
    uint32_t keyWord() const { return key_[0] | key_[1] << 8 | uint32_t(key_[2]) << 16; }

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

void paintRow(uint8_t* row, RowPlanes& colours, int32_t width, const KeyTest& keyTest) {
    rows::PaintPlanes(row, colours.planes(), width, keyTest.onlyOnKey(), keyTest.keyWord());
}

// How far a quickly computed turn fraction may lie from the exact one, with room for the
// rounding of the run's bounds to floats: the fractions are floats within about one unit
// in their last place (6e-8 measured over every pixel of a 3000-pixel face).
constexpr float kTurnTolerance = 3e-7f;

// The conic colours of one row. A pixel's parameter comes from a quick vector arctangent;
// where it lies so close to a segment border, or a colour so close to a rounding
// half, that the small difference from the exact parameter could matter, the pixel is
// worked out exactly as before.
class ConicRow {
  public:
    ConicRow(const TPixelBuffer& buffer, const TGradientSegment* segments, int32_t count)
        : buffer_(buffer), segments_(segments), count_(count), cx_(buffer.Width / 2),
          cy_(buffer.Height / 2), reach_(std::max(cx_, buffer.Width - 1 - cx_)),
          turn_(size_t(reach_) + 1), t_(size_t(buffer.Width)), unsure_(size_t(buffer.Width)),
          colours_(buffer.Width) {
        borders_.push_back(-std::numeric_limits<double>::infinity());
        for (int32_t i = 0; i < count; ++i) {
            borders_.push_back(segments[i].StartPos);
            borders_.push_back(segments[i].EndPos);
        }
        borders_.push_back(std::numeric_limits<double>::infinity());
        std::sort(borders_.begin(), borders_.end());
        borders_.erase(std::unique(borders_.begin(), borders_.end()), borders_.end());
    }

    void paint(int32_t y, const KeyTest& keyTest) {
        const int32_t width = buffer_.Width;
        rows::TurnFractions(float(y - cy_), 1, reach_, turn_.data() + 1);
        // Left of the centre column the clockwise angle is past half a turn.
        for (int32_t x = 0; x < cx_; ++x)
            t_[size_t(x)] = 1 - turn_[size_t(cx_ - x)];
        t_[size_t(cx_)] = y > cy_ ? 0.5 : 0;
        std::copy(turn_.begin() + 1, turn_.begin() + (width - cx_), t_.begin() + cx_ + 1);
        // Along each side of the centre column the angle only rises or only falls.
        colourPiece(0, cx_);
        colourPiece(cx_, cx_ + 1);
        colourPiece(cx_ + 1, width);
        uint8_t* row = RowAddress(buffer_, y);
        for (int32_t x = 0; x < width; ++x) {
            const auto* next =
                static_cast<const uint8_t*>(std::memchr(unsure_.data() + x, 1, size_t(width - x)));
            if (next == nullptr)
                break;
            x = int32_t(next - unsure_.data());
            if (!keyTest.skips(row + 3 * x))
                colours_.set(x, paintAt(segments_, count_, exactTurn(x, y)));
        }
        paintRow(row, colours_, width, keyTest);
    }

  private:
    double exactTurn(int32_t x, int32_t y) {
        if (x == cx_ && y == cy_)
            return 0;
        // Along the centre row and column the angle depends only on the side, and every
        // pixel there sits on a quarter turn, where the stops often change: each side's
        // angle is worked out once.
        if (x == cx_ || y == cy_) {
            double& turn = axisTurns_[x == cx_ ? (y < cy_ ? 0 : 1) : (x > cx_ ? 2 : 3)];
            if (std::isnan(turn))
                turn = angleTurn(x, y);
            return turn;
        }
        return angleTurn(x, y);
    }

    double angleTurn(int32_t x, int32_t y) const { return TurnFromTwelve({x, y}, {cx_, cy_}); }

    // Colours pixels from .. to - 1, whose parameters run one way, a stretch between two
    // neighbouring segment borders at a time.
    void colourPiece(int32_t from, int32_t to) {
        while (from < to) {
            const double t = t_[size_t(from)];
            const auto upper = std::upper_bound(borders_.begin(), borders_.end(), t);
            const double lo = *(upper - 1), hi = *upper;
            // The stretch ends where the parameter leaves it; as it is the first pixel's, the
            // stretch holds at least that one.
            const auto last = t_.begin() + to;
            const int32_t end =
                int32_t(std::partition_point(t_.begin() + from, last,
                                             [&](float v) { return lo <= v && v <= hi; }) -
                        t_.begin());
            rows::RampColours(t_.data() + from, end - from, runBetween(lo, hi), kTurnTolerance,
                              offset(from), unsure_.data() + from);
            from = end;
        }
    }

    rows::TPlanes offset(int32_t x) {
        const rows::TPlanes p = colours_.planes();
        return {p.Blue + x, p.Green + x, p.Red + x, p.Paint + x};
    }

    // The segment that colours parameters strictly between two neighbouring borders.
    rows::TRampRun runBetween(double lo, double hi) const {
        rows::TRampRun run;
        run.Lo = lo;
        run.Hi = hi;
        const double middle = lo / 2 + hi / 2;
        for (int32_t i = 0; i < count_; ++i) {
            const TGradientSegment& s = segments_[i];
            if (!(s.StartPos <= middle && middle <= s.EndPos) || !(s.Extent > 0))
                continue;
            run.Start = s.StartPos;
            run.Extent = s.Extent;
            run.Base[0] = s.B1;
            run.Base[1] = s.G1;
            run.Base[2] = s.R1;
            run.Delta[0] = s.DB;
            run.Delta[1] = s.DG;
            run.Delta[2] = s.DR;
            break;
        }
        return run;
    }

    const TPixelBuffer& buffer_;
    const TGradientSegment* segments_;
    int32_t count_;
    int32_t cx_, cy_, reach_;
    std::vector<double> borders_;
    std::vector<float> turn_; // by distance from the centre column; 0 unused
    std::vector<float> t_;
    std::vector<uint8_t> unsure_;
    RowPlanes colours_;
    double axisTurns_[4] = {NAN, NAN, NAN, NAN}; // above, below, right, left
};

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

    ConicRow row(buffer, segments, segmentCount);
    for (int32_t y = 0; y < buffer.Height; ++y)
        row.paint(y, keyTest);
}

void LinearGradient(TPixelBuffer& buffer, const TGradientStop* stops, int32_t count, bool onlyOnKey,
                    TColor key) {
    const KeyTest keyTest(onlyOnKey, key);
    TGradientSegment segments[MaxGradientSegments];
    const int32_t segmentCount = BuildGradientSegments(segments, MaxGradientSegments, stops, count);
    if (segmentCount == 0 || !paintable(buffer, keyTest))
        return;

    // Every row takes the same colours, so each column's colour is worked out once.
    RowPlanes columns(buffer.Width);
    for (int32_t x = 0; x < buffer.Width; ++x)
        columns.set(x, paintAt(segments, segmentCount, double(x) / double(buffer.Width)));
    for (int32_t y = 0; y < buffer.Height; ++y)
        paintRow(RowAddress(buffer, y), columns, buffer.Width, keyTest);
}

} // namespace myimage
