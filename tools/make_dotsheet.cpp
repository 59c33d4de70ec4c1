// Draws the dot sprite sheet: the minute dots and the current-minute markers in all
// fourteen sizes, laid out as the sprite table says, and writes it as an RGBA PNG.
//
//   make-dotsheet OUT.png
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "face/dotsprites.h"
#include "png_writer.h"

namespace {

struct Rgb {
    double r, g, b;
};

struct Palette {
    Rgb light, base, dark;
};

constexpr Palette kDotColours{{162, 197, 212}, {0, 96, 136}, {0, 67, 95}};
constexpr Palette kMarkerColours{{248, 205, 181}, {234, 114, 46}, {163, 80, 32}};

class Sheet {
  public:
    Sheet() : pixels_(size_t(kDotSheetWidth) * kDotSheetHeight * 4, 0) {}

    void Set(int x, int y, Rgb c, int alpha) {
        uint8_t* p = &pixels_[(size_t(y) * kDotSheetWidth + x) * 4];
        p[0] = uint8_t(std::lround(c.r));
        p[1] = uint8_t(std::lround(c.g));
        p[2] = uint8_t(std::lround(c.b));
        p[3] = uint8_t(alpha);
    }

    const std::vector<uint8_t>& Pixels() const { return pixels_; }

  private:
    std::vector<uint8_t> pixels_; // RGBA, top row first
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Light towards the upper left, the base colour in the middle, dark towards the lower
// right, following the diagonal through the disc's centre.
Rgb BallShade(const Palette& p, double nx, double ny) {
    const double s = std::clamp((nx + ny) / std::sqrt(2.0), -1.0, 1.0);
    const double t = std::abs(s);
    const double eased = t * t * (3 - 2 * t);
    return s < 0 ? Mix(p.base, p.light, eased) : Mix(p.base, p.dark, eased);
}

// A disc filling the d x d cell at (left, top), its edge anti-aliased by coverage.
void Disc(Sheet& sheet, int left, int top, int d, const Palette& p, bool shaded) {
    constexpr int kSamples = 8;
    const double r = d / 2.0;
    for (int y = 0; y < d; ++y) {
        for (int x = 0; x < d; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double px = x + (sx + 0.5) / kSamples - r;
                    const double py = y + (sy + 0.5) / kSamples - r;
                    inside += px * px + py * py <= r * r;
                }
            const int alpha = int(std::lround(255.0 * inside / (kSamples * kSamples)));
            if (alpha == 0)
                continue;
            const double nx = (x + 0.5 - r) / r, ny = (y + 0.5 - r) / r;
            sheet.Set(left + x, top + y, shaded ? BallShade(p, nx, ny) : p.base, alpha);
        }
    }
}

// The 2 x 2 dots are too small for a disc: a dark corner and three light pixels read as
// a round dot at that size.
void TinyDot(Sheet& sheet, int left, int top) {
    const Rgb silver{192, 192, 192};
    sheet.Set(left, top, kDotColours.base, 255);
    sheet.Set(left + 1, top, silver, 255);
    sheet.Set(left, top + 1, silver, 255);
    sheet.Set(left + 1, top + 1, silver, 255);
}

// The 3 x 3 marker: an opaque middle column, softer sides.
void TinyMarker(Sheet& sheet, int left, int top) {
    const int sideAlpha[3] = {132, 243, 132};
    for (int y = 0; y < 3; ++y) {
        sheet.Set(left, top + y, kMarkerColours.base, sideAlpha[y]);
        sheet.Set(left + 1, top + y, kMarkerColours.base, 255);
        sheet.Set(left + 2, top + y, kMarkerColours.base, sideAlpha[y]);
    }
}

// Red guides along rows 0 and 15 and column 0 mark the cell rows when editing the sheet.
void GuideLines(Sheet& sheet) {
    const Rgb red{255, 0, 0};
    for (int x = 0; x <= 246; ++x) {
        sheet.Set(x, 0, red, 255);
        sheet.Set(x, 15, red, 255);
    }
    for (int y = 0; y <= 25; ++y)
        sheet.Set(0, y, red, 255);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-dotsheet OUT.png\n");
        return 2;
    }
    Sheet sheet;
    GuideLines(sheet);
    for (const TDotSprite& s : MakeDotSprites()) {
        if (s.Diameter == 2)
            TinyDot(sheet, s.SheetX, kDotSheetY);
        else
            Disc(sheet, s.SheetX, kDotSheetY, s.Diameter, kDotColours, s.Index >= 6);
        if (s.Index == 1)
            TinyMarker(sheet, s.MarkerSheetX, kMarkerSheetY);
        else
            Disc(sheet, s.MarkerSheetX, kMarkerSheetY, s.MarkerDiameter, kMarkerColours,
                 s.Index >= 5);
    }
    try {
        WritePngFile(argv[1], kDotSheetWidth, kDotSheetHeight, 4, sheet.Pixels());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-dotsheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
