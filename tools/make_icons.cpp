// Draws the program icon at every size the desktop asks for and writes icon-SIZE.png
// (RGBA) into OUTDIR, creating it if needed.
//
//   make-icons OUTDIR
//
// The icon is a small timer face: a grey rim, a pale face, a blue spiral of a turn and a
// quarter running in from twelve o'clock and the hand pointing where it ends. Small sizes
// keep only those shapes, drawn bolder and with a dark hand; from 48 px the minute dots and
// the orange marker at twelve join them. Every pixel is the mean of a grid of samples, so
// edges are smooth at any size.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "png_writer.h"

namespace {

constexpr std::array kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct Rgba {
    double r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRim{150, 158, 160, 255};
constexpr Rgba kFaceLight{255, 255, 255, 255};
constexpr Rgba kFaceShade{226, 232, 232, 255};
constexpr Rgba kSpiral{72, 160, 214, 255};
constexpr Rgba kHandFill{90, 204, 255, 255};
constexpr Rgba kHandOutline{20, 110, 160, 255};
constexpr Rgba kDot{0, 96, 136, 255};
constexpr Rgba kMarker{234, 114, 46, 255};

constexpr double kPi = std::numbers::pi;
constexpr double kTurns = 1.25; // the spiral: one hour and a quarter

// Every length of one icon, in pixels, from its size.
struct Shape {
    double centre, radius, rimWidth;
    double spiralOuter, spiralPitch, spiralHalfWidth;
    double handLength, handHalfWidth, handOutline, hubRadius;
    double markerRadius, markerInset; // no marker when the radius is 0
    int dots;                         // minute dots round the rim: 0, 12 or 60
    double dotRadius;                 // of the dots at every fifth minute
    double dotInset;                  // from the rim to the dots' centres
    int samples;                      // per axis and pixel
};

Shape ShapeFor(int size) {
    const double n = size;
    const bool small = size <= 32;
    Shape s{};
    s.centre = n / 2;
    s.radius = n / 2 - (small ? 0.5 : n / 32);
    s.rimWidth = small ? std::max(1.0, n / 20) : n / 40;
    s.spiralOuter = s.radius * (small ? 0.64 : 0.68);
    s.spiralPitch = s.radius * (small ? 0.32 : 0.30);
    s.spiralHalfWidth = small ? std::max(0.8, n / 22) : n / 36;
    s.handLength = s.spiralOuter;
    s.handHalfWidth = small ? std::max(1.0, n / 14) : n / 18;
    s.handOutline = small ? 0 : std::max(1.0, n / 96);
    s.hubRadius = s.handHalfWidth * 1.3;
    s.markerRadius = size < 48 ? 0 : n / 26; // too crowded below 48 px
    s.markerInset = s.rimWidth + n / 26 + n / 40;
    s.dots = size >= 128 ? 60 : size >= 48 ? 12 : 0;
    s.dotRadius = size >= 128 ? n / 70 : n / 40;
    s.dotInset = s.markerInset;
    s.samples = size <= 64 ? 8 : 4;
    return s;
}

Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// How far (x, y) lies inside the hand, a bar from the centre to (tx, ty) that narrows to
// a third of its width at the tip: negative outside.
double HandDepth(const Shape& s, double x, double y, double tx, double ty) {
    const double t = std::clamp((x * tx + y * ty) / (tx * tx + ty * ty), 0.0, 1.0);
    const double halfWidth = s.handHalfWidth * (1 - 0.65 * t);
    const double bar = halfWidth - std::hypot(x - t * tx, y - t * ty);
    return std::max(bar, s.hubRadius - std::hypot(x, y));
}

// The point of the spiral after turning by angle (clockwise from twelve), relative to the
// centre, y down.
void SpiralPoint(const Shape& s, double angle, double& x, double& y) {
    const double r = s.spiralOuter - s.spiralPitch * angle / (2 * kPi);
    x = r * std::sin(angle);
    y = -r * std::cos(angle);
}

// How far (x, y), relative to the centre, lies from the spiral: across the nearest turn,
// or from either end.
double SpiralDistance(const Shape& s, double x, double y) {
    const double end = 2 * kPi * kTurns;
    double angle = std::atan2(x, -y); // clockwise from twelve
    if (angle < 0)
        angle += 2 * kPi;
    const double rho = std::hypot(x, y);
    double best = 1e9;
    for (double a = angle; a <= end; a += 2 * kPi)
        best = std::min(best, std::abs(rho - (s.spiralOuter - s.spiralPitch * a / (2 * kPi))));
    double ex, ey;
    SpiralPoint(s, 0, ex, ey);
    best = std::min(best, std::hypot(x - ex, y - ey));
    SpiralPoint(s, end, ex, ey);
    return std::min(best, std::hypot(x - ex, y - ey));
}

// The colour of one sample point, relative to the centre; later shapes lie on top.
Rgba SampleColour(const Shape& s, double x, double y) {
    const double rho = std::hypot(x, y);
    if (rho > s.radius)
        return kClear;
    if (rho > s.radius - s.rimWidth)
        return kRim;
    // A soft sheen across the face, lightest towards the upper left.
    const double sheen = 0.5 + 0.5 * (x + y) / (s.radius * std::numbers::sqrt2);
    Rgba colour = Mix(kFaceLight, kFaceShade, std::clamp(sheen, 0.0, 1.0));

    for (int i = 0; i < s.dots; ++i) {
        const double a = 2 * kPi * i / s.dots;
        const double r = s.radius - s.dotInset;
        const double dotRadius = (s.dots == 60 && i % 5 != 0) ? s.dotRadius * 0.6 : s.dotRadius;
        if (i != 0 && std::hypot(x - r * std::sin(a), y + r * std::cos(a)) <= dotRadius)
            colour = kDot;
    }
    if (std::hypot(x, y + (s.radius - s.markerInset)) < s.markerRadius)
        colour = kMarker;
    if (SpiralDistance(s, x, y) <= s.spiralHalfWidth)
        colour = kSpiral;

    // The hand shows the minutes of the last hour: a quarter, as the spiral's last turn.
    const double handAngle = 2 * kPi * kTurns;
    const double depth =
        HandDepth(s, x, y, s.handLength * std::sin(handAngle), -s.handLength * std::cos(handAngle));
    if (depth >= 0)
        colour = s.handOutline == 0 || depth < s.handOutline ? kHandOutline : kHandFill;
    return colour;
}

// The icon as RGBA rows, top row first.
std::vector<uint8_t> DrawIcon(int size) {
    const Shape s = ShapeFor(size);
    std::vector<uint8_t> pixels(size_t(size) * size * 4);
    const int n = s.samples;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0; // premultiplied sums
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double x = px + (sx + 0.5) / n - s.centre;
                    const double y = py + (sy + 0.5) / n - s.centre;
                    const Rgba c = SampleColour(s, x, y);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            uint8_t* out = &pixels[(size_t(py) * size + px) * 4];
            const double alpha = a / (n * n);
            out[0] = a > 0 ? uint8_t(std::lround(r / a)) : 0;
            out[1] = a > 0 ? uint8_t(std::lround(g / a)) : 0;
            out[2] = a > 0 ? uint8_t(std::lround(b / a)) : 0;
            out[3] = uint8_t(std::lround(alpha));
        }
    }
    return pixels;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icons OUTDIR\n");
        return 2;
    }
    try {
        const std::filesystem::path dir(argv[1]);
        std::filesystem::create_directories(dir);
        for (const int size : kIconSizes) {
            const std::string name = "icon-" + std::to_string(size) + ".png";
            WritePngFile((dir / name).string(), size, size, 4, DrawIcon(size));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
