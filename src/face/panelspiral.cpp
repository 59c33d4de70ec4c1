#include "face/panelspiral.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "myimage/draw.h"

using namespace myimage;

namespace {

constexpr double kTurns = 5; // hours the face holds
constexpr double kStartAngle = 2 * std::numbers::pi * kTurns;

void FillDisc(TPixelBuffer& icon, double centre, double radius, TColor face) {
    for (int32_t y = 0; y < icon.Height; ++y)
        for (int32_t x = 0; x < icon.Width; ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            TColor colour = kPanelClear;
            if (d <= radius)
                colour = d > radius - std::max(1.0, radius / 12) ? kPanelRim : face;
            WritePixel(icon, x, y, colour);
        }
}

// A square pen of the given width centred on the point.
void Dab(TPixelBuffer& icon, double x, double y, int32_t pen) {
    const int32_t left = int32_t(std::lround(x - pen / 2.0));
    const int32_t top = int32_t(std::lround(y - pen / 2.0));
    for (int32_t dy = 0; dy < pen; ++dy)
        for (int32_t dx = 0; dx < pen; ++dx)
            WritePixel(icon, left + dx, top + dy, kPanelSpiral);
}

} // namespace

void DrawPanelSpiral(TPixelBuffer& icon, int32_t remaining, bool ringing) {
    const int32_t size = std::min(icon.Width, icon.Height);
    const double centre = size / 2.0;
    const double radius = centre - 0.5;
    FillDisc(icon, centre, radius, ringing ? kPanelAlarmFace : kPanelFace);
    if (remaining <= 0)
        return;
    const int32_t widePen = std::max(2, size / 11);
    const double pitch = (radius - widePen) / kStartAngle;
    // Within the hour the wide pen shows best; past it the turns must stay apart, so the pen
    // takes at most half of a turn's spacing.
    const int32_t pen = remaining <= 3600
                            ? widePen
                            : std::clamp(int32_t(pitch * 2 * std::numbers::pi / 2), 1, widePen);
    const double hours = std::min(double(remaining) / 3600, kTurns);
    const double end = kStartAngle - hours * 2 * std::numbers::pi;
    // Steps of about half a pixel along the curve, so the pen leaves no gaps.
    for (double t = kStartAngle; t >= end; t -= 0.5 / std::max(1.0, pitch * t)) {
        const double r = pitch * t;
        Dab(icon, centre - r * std::sin(t), centre - r * std::cos(t), pen);
    }
}
