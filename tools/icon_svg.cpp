#include "icon_svg.h"

#include <cmath>
#include <cstdio>

#include "icon_design.h"

namespace {

struct Point {
    double x, y;
};

// Two decimals are far below a pixel at any size the icon is shown; "-0.00" would make the
// file differ between machines for nothing.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string(text) == "-0.00" ? "0.00" : text;
}

std::string Colour(Rgba c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(c.r), int(c.g), int(c.b));
    return text;
}

std::string Circle(Point centre, double radius) {
    return "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" +
           Number(radius) + "\"/>";
}

std::string At(Point p) {
    return Number(p.x) + " " + Number(p.y);
}

// The spiral's point and its derivative after turning by angle from twelve o'clock.
Point SpiralAt(const Shape& s, double angle) {
    const double r = s.spiralOuter - s.spiralPitch * angle / (2 * kPi);
    return {s.centre + r * std::sin(angle), s.centre - r * std::cos(angle)};
}

Point SpiralSlope(const Shape& s, double angle) {
    const double r = s.spiralOuter - s.spiralPitch * angle / (2 * kPi);
    const double dr = -s.spiralPitch / (2 * kPi);
    return {dr * std::sin(angle) + r * std::cos(angle),
            -dr * std::cos(angle) + r * std::sin(angle)};
}

// The spiral's centre line as cubic curves of ten degrees each, which stay within a
// hundredth of a pixel of the true curve at 256 px.
std::string SpiralPath(const Shape& s) {
    constexpr int kSteps = 36; // per turn
    const int steps = int(std::lround(kSteps * kTurns));
    const double step = 2 * kPi * kTurns / steps;
    std::string path = "M" + At(SpiralAt(s, 0));
    for (int i = 0; i < steps; ++i) {
        const double a0 = i * step;
        const double a1 = a0 + step;
        const Point p0 = SpiralAt(s, a0), d0 = SpiralSlope(s, a0);
        const Point p1 = SpiralAt(s, a1), d1 = SpiralSlope(s, a1);
        path += "C" + At({p0.x + d0.x * step / 3, p0.y + d0.y * step / 3}) + " " +
                At({p1.x - d1.x * step / 3, p1.y - d1.y * step / 3}) + " " + At(p1);
    }
    return path;
}

// The hand, a bar from the centre that narrows to a third of its width at a round tip,
// over a round hub; inset shrinks every piece by that much, for the fill inside the outline.
std::string Hand(const Shape& s, double inset, Rgba colour) {
    const Point u{std::sin(kHandAngle), -std::cos(kHandAngle)};
    const Point v{-u.y, u.x};
    const Point c{s.centre, s.centre};
    const Point tip{c.x + u.x * s.handLength, c.y + u.y * s.handLength};
    const double root = s.handHalfWidth - inset;
    const double end = s.handHalfWidth * 0.35 - inset;
    const Point corners[] = {{c.x + v.x * root, c.y + v.y * root},
                             {tip.x + v.x * end, tip.y + v.y * end},
                             {tip.x - v.x * end, tip.y - v.y * end},
                             {c.x - v.x * root, c.y - v.y * root}};
    std::string points;
    for (const Point& p : corners)
        points += (points.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
    return "  <g fill=\"" + Colour(colour) + "\">\n    <polygon points=\"" + points + "\"/>\n    " +
           Circle(tip, end) + "\n    " + Circle(c, s.hubRadius - inset) + "\n  </g>\n";
}

} // namespace

std::string IconSvg(int size) {
    const Shape s = ShapeFor(size);
    const Point c{s.centre, s.centre};
    const std::string n = std::to_string(size);
    // The sheen runs from kFaceLight to kFaceShade across the face's diagonal.
    const double reach = s.radius / std::numbers::sqrt2;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      n + "\" height=\"" + n + "\" viewBox=\"0 0 " + n + " " + n + "\">\n";
    svg += "  <title>Tarnbell</title>\n  <defs>\n    <linearGradient id=\"sheen\" "
           "gradientUnits=\"userSpaceOnUse\" x1=\"" +
           Number(c.x - reach) + "\" y1=\"" + Number(c.y - reach) + "\" x2=\"" +
           Number(c.x + reach) + "\" y2=\"" + Number(c.y + reach) + "\">\n" +
           "      <stop offset=\"0\" stop-color=\"" + Colour(kFaceLight) + "\"/>\n" +
           "      <stop offset=\"1\" stop-color=\"" + Colour(kFaceShade) + "\"/>\n" +
           "    </linearGradient>\n  </defs>\n";
    svg += "  <g fill=\"" + Colour(kRim) + "\">" + Circle(c, s.radius) + "</g>\n";
    svg += "  <g fill=\"url(#sheen)\">" + Circle(c, s.radius - s.rimWidth) + "</g>\n";
    if (s.dots > 0) {
        svg += "  <g fill=\"" + Colour(kDot) + "\">\n";
        const double r = s.radius - s.dotInset;
        for (int i = 1; i < s.dots; ++i) {
            const double a = 2 * kPi * i / s.dots;
            svg += "    " +
                   Circle({c.x + r * std::sin(a), c.y - r * std::cos(a)}, DotRadius(s, i)) + "\n";
        }
        svg += "  </g>\n";
    }
    if (s.markerRadius > 0)
        svg += "  <g fill=\"" + Colour(kMarker) + "\">" +
               Circle({c.x, c.y - (s.radius - s.markerInset)}, s.markerRadius) + "</g>\n";
    svg += "  <path fill=\"none\" stroke=\"" + Colour(kSpiral) + "\" stroke-width=\"" +
           Number(2 * s.spiralHalfWidth) + "\" stroke-linecap=\"round\" d=\"" + SpiralPath(s) +
           "\"/>\n";
    svg += Hand(s, 0, kHandOutline);
    if (s.handOutline > 0)
        svg += Hand(s, s.handOutline, kHandFill);
    return svg + "</svg>\n";
}
