// Draws the program icon (tools/icon_design.h) at every size the desktop asks for and
// writes icon-SIZE.png (RGBA) into OUTDIR, creating it if needed, and beside them icon.svg,
// the design of the largest size as vector shapes, for any other size.
//
//   make-icons OUTDIR
//
// Every pixel of a PNG is the mean of a grid of samples, so edges are smooth at any size.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "icon_design.h"
#include "icon_svg.h"
#include "png_writer.h"

namespace {

constexpr std::array kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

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
    Rgba colour = Mix(kFaceLight, kFaceShade, std::clamp(Sheen(s, x, y), 0.0, 1.0));

    for (int i = 0; i < s.dots; ++i) {
        const double a = 2 * kPi * i / s.dots;
        const double r = s.radius - s.dotInset;
        if (i != 0 && std::hypot(x - r * std::sin(a), y + r * std::cos(a)) <= DotRadius(s, i))
            colour = kDot;
    }
    if (std::hypot(x, y + (s.radius - s.markerInset)) < s.markerRadius)
        colour = kMarker;
    if (SpiralDistance(s, x, y) <= s.spiralHalfWidth)
        colour = kSpiral;

    const double depth = HandDepth(s, x, y, s.handLength * std::sin(kHandAngle),
                                   -s.handLength * std::cos(kHandAngle));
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

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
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
        WriteTextFile((dir / "icon.svg").string(), IconSvg(kIconSizes.back()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
