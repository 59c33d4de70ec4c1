#include "face/clockface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

#include "face/dotsprites.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "myimage/draw.h"
#include "myimage/extended.h"
#include "myimage/geometry.h"
#include "myimage/rounding.h"
#include "myimage/seedfill.h"
#include "platform/canvas.h"
#include "platform/syscolor.h"

using namespace myimage;

TPixelBuffer HandLayer;
int32_t BlinkLevel = 0;

namespace {

constexpr TColor kSpiralColour = 0xF0DDBE;
constexpr TColor kHandOutline = 0xDFAC3A;
constexpr TColor kHandFill = 0xFFCC5A;
constexpr TColor kNumeralColour = 0x886000;
constexpr TColor kCurrentNumeralColour = 0x2E72EA;

constexpr double kStartAngle = 31.41592653589793; // 10 pi: five turns out from the centre

// n pi / d, formed in the extended type as the face was tuned (myimage/extended.h).
TExtended PiTimes(int32_t n, int32_t d) {
    return ExtendedDiv(ExtendedProduct(kExtendedPi, n), ExtendedFromInt(d));
}

std::array<TPoint, kSpiralPointCapacity> SpiralPoints;

TPoint SpiralPoint(double t) {
    const double r = FaceMetrics.SpiralPitch * t;
    return {Round(FaceMetrics.CenterX - r * std::sin(t)),
            Round(FaceMetrics.CenterY - r * std::cos(t))};
}

bool InsideFace(const TPoint& p) {
    return p.X >= 0 && p.X < FaceMetrics.Size && p.Y >= 0 && p.Y < FaceMetrics.Size;
}

// The angle at which the spiral ends: one turn per hour of remaining time.
double SpiralEndAngle(int32_t remaining) {
    double e = ExtendedToDouble(
        ExtendedSub(ExtendedFromDouble(kStartAngle), PiTimes(SecondsInHour(remaining), 1800)));
    if (remaining >= 3600) {
        const TExtended turns = ExtendedProduct(ExtendedProduct(kExtendedPi, 2), remaining / 3600);
        e = ExtendedToDouble(ExtendedSub(ExtendedFromDouble(e), turns));
        if (e < 0)
            e = 0;
    }
    return e;
}

// The points of the wide-pen spiral: samples SpiralStep apart from the rim inwards, then
// the exact end. Answers how many there are, and in `samples` how many of them are the
// samples, which are the same for every spiral of this face that reaches them.
int32_t SpiralLinePoints(double end, int32_t& samples) {
    int32_t count = 0;
    double t = kStartAngle;
    double previous = t;
    bool full = false;
    while (t >= end) {
        const TPoint p = SpiralPoint(t);
        if (InsideFace(p)) {
            SpiralPoints[count++] = p;
            if (count == kSpiralPointCapacity) {
                full = true;
                break;
            }
        }
        previous = t;
        t -= FaceMetrics.SpiralStep;
    }
    samples = count;
    if (!full && previous > end && count < kSpiralPointCapacity - 2) {
        const TPoint p = SpiralPoint(end);
        if (InsideFace(p))
            SpiralPoints[count++] = p;
    }
    return count;
}

// A wide pen along points [from, to) of the spiral.
void StrokeSpiral(TBitmap& bitmap, int32_t from, int32_t to) {
    TCanvas canvas(bitmap);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen.Color = kSpiralColour;
    canvas.Pen.Width = FaceMetrics.SpiralPenWidth;
    canvas.Polyline(std::span<const TPoint>(SpiralPoints.data() + from, size_t(to - from)));
}

// Thin pens on small faces: 2 x 2 blocks every hundredth of a radian read smoother
// than a one-pixel polyline.
void DrawSpiralDots(TPixelBuffer& face, double end) {
    for (double t = kStartAngle; t >= end; t -= 0.01) {
        const TPoint p = SpiralPoint(t);
        if (!InsideFace(p))
            continue;
        WritePixel(face, p.X, p.Y, kSpiralColour);
        WritePixel(face, p.X + 1, p.Y, kSpiralColour);
        WritePixel(face, p.X, p.Y + 1, kSpiralColour);
        WritePixel(face, p.X + 1, p.Y + 1, kSpiralColour);
    }
}

// A frame's spiral, worked out once: none, dots to `end` on small faces, or a wide pen
// through SpiralPoints[0, count), whose samples up to index `kept` a kept picture may
// already hold (in whole runs of kSamplesKept; 0 for none).
struct TSpiralPlan {
    bool shown = false;
    bool line = false;
    double end = 0;
    int32_t count = 0;
    int32_t kept = 0;
};

constexpr int32_t kSamplesKept = 32;

TSpiralPlan PlanSpiral(int32_t remaining) {
    TSpiralPlan plan;
    if (remaining <= 0)
        return plan;
    plan.shown = true;
    plan.line = FaceMetrics.SpiralPenWidth > 2;
    plan.end = SpiralEndAngle(remaining);
    if (plan.line) {
        int32_t samples = 0;
        plan.count = SpiralLinePoints(plan.end, samples);
        plan.kept = samples > 0 ? (samples - 1) / kSamplesKept * kSamplesKept : 0;
    }
    return plan;
}

// The planned spiral from point `from` of the line on (dots are drawn whole).
void DrawPlannedSpiral(TPixelBuffer& face, const TSpiralPlan& plan, int32_t from) {
    if (plan.shown && plan.line)
        StrokeSpiral(*face.Bitmap, from, plan.count);
    else if (plan.shown)
        DrawSpiralDots(face, plan.end);
}

// The blink level of the face's background: 0 unless it rings.
int32_t BackgroundLevel(const TClockFaceTarget& slot) {
    const bool ringing = slot.Counting && slot.Remaining <= 0;
    return ringing ? std::clamp(BlinkLevel, 0, 100) : 0;
}

// The arc of the tail ends one pixel short of P4 with a one-pixel pen; bridge it so the
// fill cannot leak out of the hand.
void CloseGapAtP4(const TPoint& p4) {
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && ReadPixel(HandLayer, p4.X + dx, p4.Y + dy) == kHandOutline)
                return;
    for (int32_t dy = -2; dy <= 2; ++dy)
        for (int32_t dx = -2; dx <= 2; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            if (ReadPixel(HandLayer, p4.X + dx, p4.Y + dy) == kHandOutline) {
                WritePixel(HandLayer, (2 * p4.X + dx) / 2, (2 * p4.Y + dy) / 2, kHandOutline);
                return;
            }
        }
}

// The pixels of buffer inside box (Right and Bottom exclusive) as a buffer of their own,
// so that a flood cannot run beyond the box.
TPixelBuffer Window(const TPixelBuffer& buffer, const TRect& box) {
    TPixelBuffer window = buffer;
    window.Bitmap = nullptr;
    window.Width = box.Right - box.Left;
    window.Height = box.Bottom - box.Top;
    window.Bits = PixelAddress(buffer, box.Left, box.Bottom - 1); // rows run bottom-up
    window.ImageSize = 0;
    return window;
}

// Where the strokes of a wide pen meet at the tip they can close off a pixel or two that
// the fill from the centre cannot reach, and the face would show through. Around the
// tip, whatever the outside - every key pixel on the border of that square - cannot reach
// lies inside the outline: it takes the fill. The rest of the hand is too wide for this.
void FillPockets(const THandPoints& p, const TRect& box) {
    constexpr TColor kOutside = 0x000000; // never drawn on the hand layer
    const int32_t reach = Metrics.HandPenWidth + 2;
    const TRect tip{std::max(std::min({p[1].X, p[2].X, p[3].X}) - reach, box.Left),
                    std::max(std::min({p[1].Y, p[2].Y, p[3].Y}) - reach, box.Top),
                    std::min(std::max({p[1].X, p[2].X, p[3].X}) + reach + 1, box.Right),
                    std::min(std::max({p[1].Y, p[2].Y, p[3].Y}) + reach + 1, box.Bottom)};
    if (tip.Right <= tip.Left || tip.Bottom <= tip.Top)
        return;
    TPixelBuffer window = Window(HandLayer, tip);
    TRect unused;
    auto outsideFrom = [&](int32_t x, int32_t y) {
        if (ReadPixel(window, x, y) == kKeyColour)
            SeedFill(window, x, y, kOutside, false, unused);
    };
    for (int32_t x = 0; x < window.Width; ++x) {
        outsideFrom(x, 0);
        outsideFrom(x, window.Height - 1);
    }
    for (int32_t y = 0; y < window.Height; ++y) {
        outsideFrom(0, y);
        outsideFrom(window.Width - 1, y);
    }
    auto put = [](uint8_t* q, TColor colour) {
        q[0] = uint8_t(colour >> 16);
        q[1] = uint8_t(colour >> 8);
        q[2] = uint8_t(colour);
    };
    for (int32_t y = 0; y < window.Height; ++y) {
        uint8_t* q = RowAddress(window, y);
        for (int32_t x = 0; x < window.Width; ++x, q += 3) {
            const TColor colour = PixelColor(q);
            if (colour == kKeyColour)
                put(q, kHandFill);
            else if (colour == kOutside)
                put(q, kKeyColour);
        }
    }
}

// The square that holds the outline points, the tail's half circle and the pen's reach.
TRect HandBox(const THandPoints& p, int32_t h, int32_t size) {
    const int32_t cx = FaceMetrics.CenterX, cy = FaceMetrics.CenterY;
    TRect box{cx - h, cy - h, cx + h, cy + h};
    for (const TPoint& q : p) {
        box.Left = std::min(box.Left, q.X);
        box.Top = std::min(box.Top, q.Y);
        box.Right = std::max(box.Right, q.X);
        box.Bottom = std::max(box.Bottom, q.Y);
    }
    const int32_t reach = FaceMetrics.HandPenWidth + 2;
    return {std::max(box.Left - reach, 0), std::max(box.Top - reach, 0),
            std::min(box.Right + reach + 1, size), std::min(box.Bottom + reach + 1, size)};
}

// Steps 1 and 2 of a face - the button colour where the white face has its key colour,
// with the alarm face mixed in while it rings - depend only on the two face pictures,
// the colour and the blink level. Each distinct background is made once and copied on
// later frames, instead of filling, key-copying and blending the whole face each time;
// a ringing face runs through the same eleven levels over and over.
//
// A face changes little from one frame to the next: the minute dots and numerals stay
// for a minute, the spiral's samples stay put while it shortens, and a ringing face
// only pulses. Where the dots and numerals lie clear of everything the spiral and hand
// can reach, the order of drawing does not matter, so the background with the dots, the
// numerals and most of the spiral is kept too; a frame copies it and draws only the
// last samples of the spiral and the hand.
class FacePictures {
  public:
    // The background at the level, or null while none is kept. Start-up draws each face
    // twice, and a face drawn no more than that paints its own background: a kept one is
    // made when a third frame asks for it, fresh memory being slow to touch.
    const TBitmap* base(int32_t level) {
        refresh(level);
        if (auto found = bases_.find(level); found != bases_.end())
            return &found->second;
        constexpr int32_t kFramesBeforeKeeping = 2;
        if (++framesPainted_[level] <= kFramesBeforeKeeping)
            return nullptr;
        return &bases_.emplace(level, makeBase(level)).first->second;
    }

    // Paints the background at the level onto a buffer of the face's size, as a kept
    // one holds it.
    void paintBase(TPixelBuffer& buffer, int32_t level) const {
        TCanvas canvas(*buffer.Bitmap);
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = made_.colour;
        canvas.FillRect({0, 0, buffer.Width, buffer.Height});
        KeyedCopy(buffer, 0, 0, buffer.Width, buffer.Height, FaceWhite, 0, 0, kKeyColour);
        if (level > 0)
            BlendPercent(buffer, FaceAlarm, uint8_t(level), kKeyColour);
    }

    // The background at the level with the spiral stroked through its first `samples`
    // points (those now in SpiralPoints), then the minute's dots and numerals, when
    // nothing within `reach` of the centre touches those. A picture is made when it is
    // asked for again a second or more later (`remaining` differs), or a third time at
    // the same second: the two frames of a face that does not tick, drawn at start-up or
    // once stopped by hand, are drawn at once; one drawn on and on is copied as well.
    const TBitmap* kept(int32_t level, int32_t minute, int32_t samples, double reach,
                        int32_t remaining) {
        refresh(level);
        ++tick_;
        const std::tuple key{level, minute, samples};
        if (auto found = kept_.find(key); found != kept_.end()) {
            found->second.used = tick_;
            return reach < clearance(minute) ? &found->second.picture : nullptr;
        }
        constexpr size_t kMostAsked = 64;
        if (asked_.size() > kMostAsked)
            asked_.clear();
        const auto [asked, first] = asked_.emplace(key, Asked{remaining, 0});
        constexpr int32_t kRestingFrames = 2;
        if (first ||
            (asked->second.remaining == remaining && ++asked->second.again < kRestingFrames) ||
            reach >= clearance(minute))
            return nullptr;
        // Five timers, one of them moving on, and the eleven levels of a ringing face.
        constexpr size_t kMostKept = 17;
        if (kept_.size() >= kMostKept)
            kept_.erase(
                std::min_element(kept_.begin(), kept_.end(), [](const auto& a, const auto& b) {
                    return a.second.used < b.second.used;
                }));
        TBitmap picture = makeBase(level);
        StrokeSpiral(picture, 0, samples);
        TPixelBuffer buffer;
        AttachBitmap(picture, buffer);
        DrawMinuteDots(buffer, minute);
        DrawNumerals(buffer, minute);
        // A ringing level's plain background served only its first frames.
        if (level > 0)
            bases_.erase(level);
        return &kept_.emplace(key, Kept{std::move(picture), tick_}).first->second.picture;
    }

  private:
    // How far from the centre the nearest pixel lies that the minute's dots and numerals
    // touch. Drawn on black and on white, every pixel they mix into changes on one of the
    // two at least.
    double clearance(int32_t minute) {
        if (auto found = clearances_.find(minute); found != clearances_.end())
            return found->second;
        const int32_t size = FaceMetrics.Size;
        TBitmap black(size, size, TPixelFormat::pf24bit), white(size, size, TPixelFormat::pf24bit);
        white.MapAllPixels();
        std::memset(white.Bits(), 0xFF, size_t(white.Stride()) * size_t(size));
        TPixelBuffer onBlack, onWhite;
        AttachBitmap(black, onBlack);
        AttachBitmap(white, onWhite);
        for (TPixelBuffer* probe : {&onBlack, &onWhite}) {
            DrawMinuteDots(*probe, minute);
            DrawNumerals(*probe, minute);
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < size; ++x)
                if (ReadPixel(onBlack, x, y) != 0x000000 || ReadPixel(onWhite, x, y) != 0xFFFFFF)
                    nearest = std::min(
                        nearest, std::hypot(x - FaceMetrics.CenterX, y - FaceMetrics.CenterY));
        return clearances_.emplace(minute, nearest).first->second;
    }

    struct Source {
        const uint8_t* white;
        const uint8_t* alarm;
        int32_t width, height;
        TColor colour;
        bool operator==(const Source&) const = default;
    };
    // What of the face's metrics the kept pictures and the clearances depend on.
    struct Shape {
        double pitch, step;
        int32_t pen, cx, cy, size, dotInset, numeralInset, numeralFont;
        bool operator==(const Shape&) const = default;
    };
    struct Kept {
        TBitmap picture;
        uint64_t used;
    };
    struct Asked {
        int32_t remaining; // when first asked for
        int32_t again;     // how often since, at that time
    };

    TBitmap makeBase(int32_t level) const {
        TBitmap base(FaceWhite.Width, FaceWhite.Height, TPixelFormat::pf24bit);
        base.MapAllPixels();
        TPixelBuffer buffer;
        AttachBitmap(base, buffer);
        paintBase(buffer, level);
        return base;
    }

    // A face picture is fully determined by its size, so a picture of the same size at
    // the same address holds the same pixels. The alarm face is drawn when first shown.
    void refresh(int32_t level) {
        if (level > 0)
            DrawWaitingAlarmSkin();
        const Source source{FaceWhite.Bits, FaceAlarm.Bits, FaceWhite.Width, FaceWhite.Height,
                            ButtonFaceColor()};
        const Shape shape{
            FaceMetrics.SpiralPitch, FaceMetrics.SpiralStep,   FaceMetrics.SpiralPenWidth,
            FaceMetrics.CenterX,     FaceMetrics.CenterY,      FaceMetrics.Size,
            FaceMetrics.DotInset,    FaceMetrics.NumeralInset, FaceMetrics.NumeralFontSize};
        constexpr size_t kMostBases = 12; // the blink timer makes levels 0, 10, ..., 100
        if (!(source == made_) || !(shape == shape_) || bases_.size() > kMostBases) {
            bases_.clear();
            framesPainted_.clear();
            kept_.clear();
            asked_.clear();
            clearances_.clear();
            made_ = source;
            shape_ = shape;
        }
    }

    Source made_{};
    Shape shape_{};
    uint64_t tick_ = 0;
    std::map<int32_t, TBitmap> bases_;                           // by blink level
    std::map<int32_t, int32_t> framesPainted_;                   // by blink level
    std::map<std::tuple<int32_t, int32_t, int32_t>, Kept> kept_; // level, minute, samples
    std::map<std::tuple<int32_t, int32_t, int32_t>, Asked> asked_;
    std::map<int32_t, double> clearances_; // by minute
};

FacePictures& Pictures() {
    static FacePictures pictures;
    return pictures;
}

// Copies a background of the face's size onto it.
bool CopyBackground(const TClockFaceTarget& slot, const TBitmap& picture) {
    if (slot.Face.ImageSize != picture.Stride() * picture.Height())
        return false;
    std::memcpy(slot.Face.Bits, picture.Bits(), size_t(slot.Face.ImageSize));
    return true;
}

void CopyHand(const TClockFaceTarget& slot, const TRect& hand) {
    KeyedCopy(slot.Face, hand.Left, hand.Top, hand.Right - hand.Left, hand.Bottom - hand.Top,
              HandLayer, hand.Left, hand.Top, kKeyColour);
}

// The distance from the centre of the box's farthest pixel.
double Farthest(const TRect& box) {
    if (box.Right <= box.Left || box.Bottom <= box.Top)
        return 0;
    const double dx = std::max(std::abs(box.Left - FaceMetrics.CenterX),
                               std::abs(box.Right - 1 - FaceMetrics.CenterX));
    const double dy = std::max(std::abs(box.Top - FaceMetrics.CenterY),
                               std::abs(box.Bottom - 1 - FaceMetrics.CenterY));
    return std::hypot(dx, dy);
}

// A face from its kept picture, when the hand (drawn on HandLayer in `hand`) and the
// spiral stay clear of the dots and numerals. The kept part of the spiral ends on the
// sample the rest starts from, so the two strokes join as one.
bool DrawFromKeptPicture(const TClockFaceTarget& slot, int32_t minute, const TRect& hand,
                         const TSpiralPlan& spiral) {
    double reach = Farthest(hand);
    if (spiral.shown)
        // Every point lies within a pixel of the outermost turn; the pen reaches half its
        // width beyond, shifted by up to a pixel for an even width.
        reach = std::max(reach, FaceMetrics.SpiralPitch * kStartAngle +
                                    FaceMetrics.SpiralPenWidth / 2.0 + 4);
    const int32_t samples = spiral.kept > 0 ? spiral.kept + 1 : 0;
    const TBitmap* picture =
        Pictures().kept(BackgroundLevel(slot), minute, samples, reach, slot.Remaining);
    if (picture == nullptr || !CopyBackground(slot, *picture))
        return false;
    DrawPlannedSpiral(slot.Face, spiral, spiral.kept);
    CopyHand(slot, hand);
    return true;
}

TPoint Turned(TPoint p, double sine, double cosine) {
    RotatePoint(p, FaceMetrics.CenterX, FaceMetrics.CenterY, sine, cosine);
    return p;
}

} // namespace

int32_t SecondsInHour(int32_t remaining) {
    const int32_t seconds = remaining - (remaining / 3600) * 3600;
    return seconds < 0 ? 0 : seconds;
}

int32_t MinuteIndex(int32_t secondsInHour) {
    const int32_t minute = secondsInHour / 60 + (secondsInHour % 60 != 0 ? 1 : 0);
    return minute == 60 ? 0 : minute;
}

void DrawFaceBackground(const TClockFaceTarget& slot) {
    const int32_t level = BackgroundLevel(slot);
    if (const TBitmap* picture = Pictures().base(level))
        CopyBackground(slot, *picture);
    else if (slot.Face.Width == FaceWhite.Width && slot.Face.Height == FaceWhite.Height)
        Pictures().paintBase(slot.Face, level);
}

void DrawSpiral(const TClockFaceTarget& slot) {
    DrawPlannedSpiral(slot.Face, PlanSpiral(slot.Remaining), 0);
}

TRect DrawHand(int32_t secondsInHour, THandPoints& handPoints) {
    const int32_t s = FaceMetrics.Size;
    const int32_t cx = FaceMetrics.CenterX, cy = FaceMetrics.CenterY;
    const double angle = ExtendedToDouble(PiTimes(secondsInHour, 1800));
    const double sa = std::sin(angle), ca = std::cos(angle);
    const int32_t h = (s / 10) / 2;
    const int32_t length = Round(s * 0.318181818);
    const int32_t shoulder = Round(std::numbers::sqrt2 * h);
    const THandPoints upright = {{
        {cx - h, cy},                     // left end of the base line
        {cx - h, cy - length + shoulder}, // left shoulder
        {cx, cy - length},                // tip
        {cx + h - 1, cy - length + shoulder},
        {cx + h - 1, cy},
    }};
    for (size_t i = 0; i < upright.size(); ++i)
        handPoints[i] = Turned(upright[i], sa, ca);
    const THandPoints& p = handPoints;

    // Only the hand's own square of the layer is cleared and later copied: the rest of
    // the layer would be all key colour, which the copy skips anyway.
    const TRect box = HandBox(p, h, s);
    TCanvas canvas(*HandLayer.Bitmap);
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kKeyColour;
    canvas.FillRect(box);

    canvas.Pen.Color = kHandOutline;
    canvas.Pen.Width = FaceMetrics.HandPenWidth;
    // The half circle away from the tip rounds off the tail.
    canvas.Arc(cx - h, cy - h, cx + h, cy + h, p[0].X, p[0].Y, p[4].X, p[4].Y);
    if (FaceMetrics.HandPenWidth == 1) {
        CloseGapAtP4(p[4]);
        for (size_t i = 0; i + 1 < p.size(); ++i)
            DrawLine(HandLayer, p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, kHandOutline);
    } else {
        canvas.MoveTo(p[0].X, p[0].Y);
        for (size_t i = 1; i < p.size(); ++i)
            canvas.LineTo(p[i].X, p[i].Y);
    }
    TRect unused;
    SeedFill(HandLayer, cx, cy, kHandFill, false, unused);
    FillPockets(p, box);
    return box;
}

void DrawMinuteDots(TPixelBuffer& face, int32_t minuteIndex) {
    TClipRect clip;
    InitClipRect(clip, 0, 0, FaceMetrics.Size, FaceMetrics.Size);
    for (int32_t i = 0; i < 60; ++i) {
        const double a = ExtendedToDouble(PiTimes(i * 6, 180));
        const TPoint p =
            Turned({FaceMetrics.CenterX, FaceMetrics.DotInset}, std::sin(a), std::cos(a));
        const int32_t dot = FaceMetrics.DotSize;
        CopyArea(face, p.X - dot / 2, p.Y - dot / 2, dot, dot, DotSheet, FaceMetrics.DotSheetX,
                 kDotSheetY, dot, dot, clip);
        if (i == minuteIndex) {
            const int32_t marker = FaceMetrics.MarkerSize;
            CopyArea(face, p.X - marker / 2, p.Y - marker / 2, marker, marker, DotSheet,
                     FaceMetrics.MarkerSheetX, kMarkerSheetY, marker, marker, clip);
        }
    }
}

void DrawNumerals(TPixelBuffer& face, int32_t minuteIndex) {
    TCanvas canvas(*face.Bitmap);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = kNumeralColour;
    canvas.Font.Bold = true;
    canvas.Font.Name = "Arial";
    canvas.Font.Size = FaceMetrics.NumeralFontSize;
    for (int32_t i = 0; i < 12; ++i) {
        const int32_t n = 5 * i;
        const std::string text = std::to_string(n);
        const int32_t w = canvas.TextWidth(text);
        const int32_t v = canvas.TextHeight(text);
        const double a = ExtendedToDouble(PiTimes(i * 30, 180));
        const TPoint p =
            Turned({FaceMetrics.CenterX, FaceMetrics.NumeralInset}, std::sin(a), std::cos(a));
        canvas.Font.Color = n == minuteIndex ? kCurrentNumeralColour : kNumeralColour;
        // Centred on P, then one pixel right and down.
        canvas.TextOut(p.X - w / 2 + 1, p.Y - v / 2 + 1, text);
    }
}

void DrawClockFace(const TClockFaceTarget& slot) {
    const int32_t seconds = SecondsInHour(slot.Remaining);
    const int32_t minute = MinuteIndex(seconds);
    const TRect hand = DrawHand(seconds, slot.HandPoints);
    const TSpiralPlan spiral = PlanSpiral(slot.Remaining);
    if (!DrawFromKeptPicture(slot, minute, hand, spiral)) {
        DrawFaceBackground(slot);
        DrawPlannedSpiral(slot.Face, spiral, 0);
        CopyHand(slot, hand);
        DrawMinuteDots(slot.Face, minute);
        DrawNumerals(slot.Face, minute);
    }
    if (slot.ClockImage)
        slot.ClockImage->Refresh();
}
