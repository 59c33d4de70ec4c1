#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "myimage/rows.h"

namespace rows = myimage::rows;

namespace {

// A pixel rectangle with exclusive right and bottom, already clipped to the bitmap.
struct Box {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// 64-bit arguments keep extreme coordinates plus the pen's reach from overflowing.
Box clipToBitmap(int64_t left, int64_t top, int64_t right, int64_t bottom, const TBitmap& bitmap) {
    return Box{int32_t(std::clamp<int64_t>(left, 0, bitmap.Width())),
               int32_t(std::clamp<int64_t>(top, 0, bitmap.Height())),
               int32_t(std::clamp<int64_t>(right, 0, bitmap.Width())),
               int32_t(std::clamp<int64_t>(bottom, 0, bitmap.Height()))};
}

QColor toQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int32_t penWidth(const TPen& pen) {
    return std::max<int32_t>(pen.Width, 1);
}

// Where a path through pixel p runs. Qt draws a one-pixel pen on pixel c for the
// coordinate c, but centres a wide pen on the coordinate itself: through the pixel's
// centre for an odd width and along its top-left corner for an even one, the pen then
// covers whole pixels on both sides.
double pixelOffset(int32_t width) {
    return width > 1 && width % 2 == 1 ? 0.5 : 0.0;
}

QBrush toQBrush(const TBrush& brush) {
    if (brush.Style == TBrushStyle::bsClear)
        return QBrush(Qt::NoBrush);
    return QBrush(toQColor(brush.Color));
}

QPen toQPen(const TPen& pen) {
    return QPen(toQColor(pen.Color), penWidth(pen), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A shape's box (x1, y1)-(x2, y2) with its corners in order; right and bottom excluded.
struct Corners {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int64_t width() const { return int64_t(x2) - x1; }
    int64_t height() const { return int64_t(y2) - y1; }
    bool empty() const { return x1 == x2 || y1 == y2; }
};

Corners ordered(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return Corners{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The path of a shape whose outline, drawn with a one-pixel pen, lies on columns x1 and
// x2 - 1 and rows y1 and y2 - 1. A wide pen is centred on it; an even one cannot be
// centred on a pixel, so its path runs half a pixel further in on every side, which keeps
// the shape symmetric and makes it reach as far out as an odd pen one pixel narrower.
QRectF outlineRect(const Corners& c, int32_t width) {
    if (width % 2 == 0)
        return QRectF(c.x1 + 1.0, c.y1 + 1.0, std::max<double>(0, c.width() - 2),
                      std::max<double>(0, c.height() - 2));
    const double offset = pixelOffset(width);
    return QRectF(c.x1 + offset, c.y1 + offset, double(c.width() - 1), double(c.height() - 1));
}

// Everything a pen of this width can touch around the box, clipped to the bitmap.
Box reachOf(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int32_t width, const TBitmap& bitmap) {
    const int64_t reach = width / 2 + 2;
    return clipToBitmap(x1 - reach, y1 - reach, x2 + reach, y2 + reach, bitmap);
}

Box intersect(const Box& box, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return Box{int32_t(std::clamp<int64_t>(left, box.left, box.right)),
               int32_t(std::clamp<int64_t>(top, box.top, box.bottom)),
               int32_t(std::clamp<int64_t>(right, box.left, box.right)),
               int32_t(std::clamp<int64_t>(bottom, box.top, box.bottom))};
}

QRect toQRect(const Box& box) {
    return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

int64_t floorHalf(int64_t value) {
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

// A one-pixel round rectangle built as GDI builds it: each corner is the matching quarter
// of the ellipse in a corner box cw x ch, and straight sides join them.
void drawThinRoundRect(QPainter& painter, const Box& box, const Corners& c, int64_t cw,
                       int64_t ch) {
    const QRectF outline(c.x1, c.y1, double(c.width() - 1), double(c.height() - 1));
    if (cw < 2 || ch < 2) {
        painter.drawRect(outline);
        return;
    }
    // A quarter takes the corner ellipse's middle column or row too when it has one.
    const int64_t qx = (cw + 1) / 2, qy = (ch + 1) / 2;
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner & 1, bottom = corner & 2;
        const int64_t qleft = right ? c.x2 - qx : c.x1, qtop = bottom ? c.y2 - qy : c.y1;
        const Box part = intersect(box, qleft, qtop, qleft + qx, qtop + qy);
        if (part.empty())
            continue;
        painter.setClipRect(toQRect(part));
        painter.drawEllipse(QRectF(double(right ? c.x2 - cw : c.x1),
                                   double(bottom ? c.y2 - ch : c.y1), double(cw - 1),
                                   double(ch - 1)));
    }
    // The rectangle between the corners: a band across the middle and the two straight
    // stretches of the top and bottom rows.
    const Box bands[] = {intersect(box, c.x1, c.y1 + qy, c.x2, c.y2 - qy),
                         intersect(box, c.x1 + qx, c.y1, c.x2 - qx, c.y1 + qy),
                         intersect(box, c.x1 + qx, c.y2 - qy, c.x2 - qx, c.y2)};
    for (const Box& band : bands) {
        if (band.empty())
            continue;
        painter.setClipRect(toQRect(band));
        painter.drawRect(outline);
    }
}

// The angle of a ray on the screen, counter-clockwise from 3 o'clock, in degrees.
double rayAngle(int64_t dx, int64_t dy) {
    return std::atan2(-double(dy), double(dx)) * 180 / std::numbers::pi;
}

// The region swept counter-clockwise on the screen from the ray at `start` degrees by
// `sweep` degrees, out to beyond `radius`.
QPainterPath wedge(QPointF apex, double start, double sweep, double radius) {
    QPainterPath path(apex);
    const int steps = int(std::ceil(sweep / 45));
    for (int i = 0; i <= steps; ++i) {
        const double angle = (start + sweep * i / steps) * std::numbers::pi / 180;
        path.lineTo(apex + 2 * radius * QPointF(std::cos(angle), -std::sin(angle)));
    }
    path.closeSubpath();
    return path;
}

// Pixel size of a font of that many points at 96 pixels per inch, rounded as MulDiv does.
int pixelSize(int32_t points) {
    const int64_t pixels = (int64_t(std::abs(int64_t(points))) * 96 + 36) / 72;
    return int(std::clamp<int64_t>(pixels, 1, 4096));
}

using DrawFunction = std::function<void(QPainter&)>;

// A piece of text drawn once, kept to be copied wherever the same text, font and colour
// are asked for again: the faces draw the same twelve numerals many times a second.
struct TextTile {
    QImage image;  // premultiplied: the rectangle the glyphs' ink covers
    QPoint origin; // where the text's cell starts, from the image's corner (may lie outside)
};

// What every canvas on this thread shares. Canvases are made per drawing and used one
// at a time, so one drawing layer serves them all and is not reallocated per frame.
struct Scratch {
    // Top-down drawing layer, at least as large as every box drawn in so far.
    QImage layer;
    // Where a symmetric shape's top-left quarter is drawn before it is mirrored, and one
    // row of the whole shape put together from it.
    QImage quarter;
    std::vector<QRgb> row;
    // The QFont and metrics made from the last TFont asked for.
    TFont fontKey;
    QFont font;
    std::optional<QFontMetrics> metrics;
    std::unordered_map<std::string, TextTile> tiles;
    // Advances of texts in the current font; shaping text is slow.
    std::unordered_map<std::string, int32_t> advances;

    const QFont& fontFor(const TFont& wanted);
    const QFontMetrics& metricsFor(const TFont& wanted);
    int32_t advanceOf(const TFont& wanted, const std::string& text);
    void paint(TBitmap& bitmap, const Box& box, const DrawFunction& draw);
    void paintSymmetric(TBitmap& bitmap, const Box& box, const Corners& c,
                        const DrawFunction& draw);
    const TextTile& tileFor(const TFont& font, const std::string& text);
    static void cropToInk(TextTile& tile);
    // Opaque pixels of the image take the drawn colour exactly; partly covered ones (the
    // edges of text) blend over what the bitmap holds. Alpha bytes and padding stay.
    static void composite(TBitmap& bitmap, const Box& box, const QImage& image, QPoint offset);
    // The same for one row of pixels, laid at (left, y).
    static void compositeRow(TBitmap& bitmap, int32_t y, int32_t left,
                             std::span<const QRgb> pixels);

  private:
    bool prepare(const Box& box);
};

Scratch& shared() {
    thread_local Scratch scratch;
    return scratch;
}

const QFont& Scratch::fontFor(const TFont& wanted) {
    if (!metrics || wanted.Name != fontKey.Name || wanted.Size != fontKey.Size ||
        wanted.Bold != fontKey.Bold) {
        font = QFont(QString::fromStdString(wanted.Name));
        font.setPixelSize(pixelSize(wanted.Size));
        font.setWeight(wanted.Bold ? QFont::Bold : QFont::Normal);
        metrics.emplace(font);
        advances.clear();
        fontKey = wanted;
    }
    return font;
}

const QFontMetrics& Scratch::metricsFor(const TFont& wanted) {
    fontFor(wanted);
    return *metrics;
}

int32_t Scratch::advanceOf(const TFont& wanted, const std::string& text) {
    const QFontMetrics& m = metricsFor(wanted);
    if (auto found = advances.find(text); found != advances.end())
        return found->second;
    constexpr size_t kMostAdvances = 512; // bounds the memory; the faces use twelve
    if (advances.size() >= kMostAdvances)
        advances.clear();
    const int32_t advance = m.horizontalAdvance(QString::fromStdString(text));
    advances.emplace(text, advance);
    return advance;
}

const TextTile& Scratch::tileFor(const TFont& wanted, const std::string& text) {
    std::string key = wanted.Name + '\n' + std::to_string(wanted.Size) + '\n' +
                      (wanted.Bold ? "b" : "r") + std::to_string(wanted.Color) + '\n' + text;
    if (auto found = tiles.find(key); found != tiles.end())
        return found->second;
    constexpr size_t kMostTiles = 512; // far more than the faces use; bounds the memory
    if (tiles.size() >= kMostTiles)
        tiles.clear();
    const QFont& qfont = fontFor(wanted);
    const QFontMetrics& m = *metrics;
    const QString string = QString::fromStdString(text);
    const int advance = m.horizontalAdvance(string);
    // Glyphs may reach past their cell (bearings, accents): the tile takes in their ink.
    const QRect ink = m.boundingRect(string).translated(0, m.ascent());
    const int left = std::min(0, ink.left()) - 1, top = std::min(0, ink.top()) - 1;
    const int right = std::max(advance, ink.right() + 1) + 1;
    const int bottom = std::max(m.height(), ink.bottom() + 1) + 1;
    TextTile tile{QImage(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied),
                  QPoint(-left, -top)};
    tile.image.fill(Qt::transparent);
    {
        QPainter painter(&tile.image);
        painter.setFont(qfont);
        painter.setPen(toQColor(wanted.Color));
        painter.drawText(QPoint(tile.origin.x(), tile.origin.y() + m.ascent()), string);
    }
    cropToInk(tile);
    return tiles.emplace(std::move(key), std::move(tile)).first->second;
}

// Clear pixels leave the bitmap as it is, so the tile keeps only the rectangle its ink
// lies in: the faces copy the numerals' tiles many times a second.
void Scratch::cropToInk(TextTile& tile) {
    const QImage& image = tile.image;
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    }
    if (left >= right) {
        tile = {QImage(), QPoint(0, 0)};
        return;
    }
    tile.image = image.copy(left, top, right - left, bottom - top);
    tile.origin -= QPoint(left, top);
}

// Draws the box's part into the layer's corner, then copies what was drawn into the bitmap.
void Scratch::paint(TBitmap& bitmap, const Box& box, const DrawFunction& draw) {
    if (bitmap.Bits() == nullptr || !prepare(box))
        return;
    {
        QPainter painter(&layer);
        painter.setClipRect(QRect(0, 0, box.right - box.left, box.bottom - box.top));
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A whole-pixel shift, which Qt renders exactly as the unshifted shape.
        painter.translate(-double(box.left), -double(box.top));
        draw(painter);
    }
    composite(bitmap, box, layer, QPoint(box.left, box.top));
}

// Qt's aliased rasteriser is not symmetric: a pixel on the edge of a wide outline may be
// in at the top and out at the bottom. So only the quarter above and left of the centre
// of the box c is drawn; the other three are its mirror images. Pixel x mirrors to
// x1 + x2 - 1 - x; a middle column or row belongs to both halves. Nor does it draw a
// circle the same across the diagonal: in a square box the eighth next to 12 o'clock is
// also mirrored onto the eighth next to 9 o'clock, pixel (x1 + i, y1 + j) taking the
// colour of (x1 + j, y1 + i).
void Scratch::paintSymmetric(TBitmap& bitmap, const Box& box, const Corners& c,
                             const DrawFunction& draw) {
    if (box.empty() || bitmap.Bits() == nullptr)
        return;
    const int64_t sumX = int64_t(c.x1) + c.x2, sumY = int64_t(c.y1) + c.y2;
    const int64_t lastLeft = floorHalf(sumX - 1), lastTop = floorHalf(sumY - 1);
    struct Part {
        Box target;
        bool right;
        bool bottom;
    };
    std::vector<Part> parts;
    // The source of all parts in the top-left quarter; never larger than the box.
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    for (int q = 0; q < 4; ++q) {
        const Part part{intersect(box, q & 1 ? sumX - 1 - lastLeft : box.left,
                                  q & 2 ? sumY - 1 - lastTop : box.top,
                                  q & 1 ? box.right : lastLeft + 1,
                                  q & 2 ? box.bottom : lastTop + 1),
                        bool(q & 1), bool(q & 2)};
        if (part.target.empty())
            continue;
        parts.push_back(part);
        left = std::min(left, part.right ? sumX - part.target.right : part.target.left);
        right = std::max(right, part.right ? sumX - part.target.left : part.target.right);
        top = std::min(top, part.bottom ? sumY - part.target.bottom : part.target.top);
        bottom = std::max(bottom, part.bottom ? sumY - part.target.top : part.target.bottom);
    }
    if (parts.empty())
        return;
    // The eighth next to 9 o'clock comes from the one next to 12, so that must be drawn
    // too; a circle clipped so far that this would not fit the bitmap stays as drawn.
    const int64_t skew = int64_t(c.x1) - c.y1;
    const bool transpose =
        c.width() == c.height() &&
        std::max(right, bottom + skew) - std::min(left, top + skew) <= bitmap.Width() &&
        std::max(bottom, right - skew) - std::min(top, left - skew) <= bitmap.Height();
    if (transpose) {
        const int64_t wideLeft = std::min(left, top + skew), wideTop = std::min(top, left - skew);
        right = std::max(right, bottom + skew);
        bottom = std::max(bottom, right - skew);
        left = wideLeft;
        top = wideTop;
    }
    const int width = int(right - left), height = int(bottom - top);
    if (quarter.width() < width || quarter.height() < height) {
        // Only as large as drawn: fresh memory costs a page fault a page.
        quarter = QImage(std::max(width, quarter.width()), std::max(height, quarter.height()),
                         QImage::Format_ARGB32_Premultiplied);
        if (quarter.isNull())
            return;
    }
    for (int y = 0; y < height; ++y)
        std::memset(quarter.scanLine(y), 0, size_t(width) * 4);
    {
        QPainter painter(&quarter);
        painter.setClipRect(QRect(0, 0, width, height));
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A whole-pixel shift, which Qt renders exactly as the unshifted shape.
        painter.translate(-double(left), -double(top));
        draw(painter);
    }
    if (transpose)
        for (int64_t y = top; y < bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(quarter.scanLine(int(y - top)));
            // Pixels left of the diagonal through the box's top-left corner.
            for (int64_t x = left; x < std::min(right, y + skew); ++x)
                row[x - left] = reinterpret_cast<const QRgb*>(
                    quarter.constScanLine(int(x - skew - top)))[y + skew - left];
        }
    // The parts tile the box, so each of its rows is put together from the quarter and
    // laid straight onto the bitmap: no layer the size of the bitmap to clear and fill.
    row.resize(size_t(box.right - box.left));
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (const Part& part : parts) {
            if (y < part.target.top || y >= part.target.bottom)
                continue;
            const int64_t sourceY = (part.bottom ? sumY - 1 - y : y) - top;
            const auto* src = reinterpret_cast<const QRgb*>(quarter.constScanLine(int(sourceY)));
            for (int32_t x = part.target.left; x < part.target.right; ++x)
                row[size_t(x - box.left)] = src[(part.right ? sumX - 1 - x : x) - left];
        }
        compositeRow(bitmap, y, box.left, row);
    }
}

// Makes sure the layer is as large as the box and clear over its size.
bool Scratch::prepare(const Box& box) {
    if (box.empty())
        return false;
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (layer.width() < width || layer.height() < height) {
        // Only as large as drawn: fresh memory costs a page fault a page.
        layer = QImage(std::max(layer.width(), width), std::max(layer.height(), height),
                       QImage::Format_ARGB32_Premultiplied);
        if (layer.isNull())
            return false;
    }
    for (int y = 0; y < height; ++y)
        std::memset(layer.scanLine(y), 0, size_t(width) * 4);
    return true;
}

// The pixel (x, y) of the bitmap takes the image's pixel (x - offset.x, y - offset.y).
void Scratch::composite(TBitmap& bitmap, const Box& box, const QImage& image, QPoint offset) {
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y - offset.y())) +
                          (box.left - offset.x());
        compositeRow(bitmap, y, box.left, {src, size_t(box.right - box.left)});
    }
}

void Scratch::compositeRow(TBitmap& bitmap, int32_t y, int32_t left, std::span<const QRgb> pixels) {
    const int32_t bpp = bitmap.BytesPerPixel();
    uint8_t* dst =
        bitmap.Bits() + intptr_t(bitmap.Height() - 1 - y) * bitmap.Stride() + intptr_t(left) * bpp;
    rows::Composite(dst, bpp, reinterpret_cast<const uint8_t*>(pixels.data()),
                    int32_t(pixels.size()));
}

// floor and ceil of a value already clamped to a small range, without a call into libm.
int64_t floorOf(double v) {
    const auto i = int64_t(v);
    return i - (double(i) > v ? 1 : 0);
}
int64_t ceilOf(double v) {
    const auto i = int64_t(v);
    return i + (double(i) < v ? 1 : 0);
}

// Where a wide pen's path runs between the pixels from and to. An odd pen is centred on
// the pixels' centres. An even pen cannot cover whole pixels that way: its path runs half
// a pixel to the right of the direction of travel, which is inwards on an outline drawn
// clockwise on the screen, where Ellipse and Arc put it too; so a polygon's sides meet
// an arc of the same pen without a step. A segment of no length keeps to the corner.
std::pair<QPointF, QPointF> wideSegment(TPoint from, TPoint to, int32_t width) {
    QPointF shift(pixelOffset(width), pixelOffset(width));
    const double dx = double(to.X) - from.X, dy = double(to.Y) - from.Y;
    if (width % 2 == 0 && (dx != 0 || dy != 0)) {
        const double half = 0.5 / std::hypot(dx, dy);
        shift = QPointF(0.5 - dy * half, 0.5 + dx * half);
    }
    return {QPointF(from.X, from.Y) + shift, QPointF(to.X, to.Y) + shift};
}

// A wide pen with round ends and joins covers every pixel whose centre lies within half
// the width of the path: the union of a capsule per segment. Drawn straight into the
// bitmap, row by row, which is several times faster than stroking through QPainter for
// the long spiral of a large face. Neighbouring capsules overlap a great deal: each row
// remembers the span last written on it, and only what a new span adds to that is
// written, segment after segment, while those rows are still in the cache.
void StrokeWide(TBitmap& bitmap, std::span<const TPoint> points, int32_t width, TColor colour) {
    if (bitmap.Bits() == nullptr)
        return;
    const int32_t bpp = bitmap.BytesPerPixel();
    const uint32_t word =
        uint32_t(colour >> 16 & 0xFF) | uint32_t(colour & 0xFF00) | uint32_t(colour & 0xFF) << 16;
    const auto fill = [&](int64_t y, int64_t from, int64_t to) {
        uint8_t* p = bitmap.Bits() + intptr_t(bitmap.Height() - 1 - y) * bitmap.Stride() +
                     intptr_t(from) * bpp;
        if (bpp == 3) {
            rows::Fill24(p, int32_t(to - from + 1), word);
            return;
        }
        for (int64_t x = from; x <= to; ++x, p += bpp) {
            p[0] = uint8_t(word);
            p[1] = uint8_t(word >> 8);
            p[2] = uint8_t(word >> 16);
        }
    };
    // The span last written on each row; none yet where from > to.
    const auto height = size_t(bitmap.Height());
    std::vector<int64_t> lastFrom(height, 1), lastTo(height, 0);
    std::vector<double> los(height), his(height);
    const double r = width / 2.0;
    const double right = double(bitmap.Width());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto [a, b] = wideSegment(points[i], points[i + 1], width);
        const rows::TCapsule capsule = rows::CapsuleOf(a.x(), a.y(), b.x(), b.y(), r);
        const double top = std::min(a.y(), b.y()) - r, bottom = std::max(a.y(), b.y()) + r;
        const int64_t firstRow = std::max<int64_t>(int64_t(std::ceil(top - 0.5)), 0);
        const int64_t lastRow =
            std::min<int64_t>(int64_t(std::floor(bottom - 0.5)), bitmap.Height() - 1);
        if (firstRow > lastRow)
            continue;
        rows::CapsuleRows(capsule, double(firstRow) + 0.5, int32_t(lastRow - firstRow + 1),
                          los.data(), his.data());
        for (int64_t y = firstRow; y <= lastRow; ++y) {
            const double lo = los[size_t(y - firstRow)], hi = his[size_t(y - firstRow)];
            if (!(lo <= hi))
                continue;
            // Pixel x is in when its centre x + 0.5 lies in [lo, hi]; clamped to just
            // outside the bitmap first, which leaves the cut the same.
            const int64_t from = std::max<int64_t>(ceilOf(std::max(lo - 0.5, -1.0)), 0);
            const int64_t to =
                std::min<int64_t>(floorOf(std::min(hi - 0.5, right)), bitmap.Width() - 1);
            if (from > to)
                continue;
            int64_t& before = lastFrom[size_t(y)];
            int64_t& after = lastTo[size_t(y)];
            if (before > after || to + 1 < before || from > after + 1) {
                fill(y, from, to);
                before = from;
                after = to;
                continue;
            }
            if (from < before)
                fill(y, from, before - 1);
            if (to > after)
                fill(y, after + 1, to);
            before = std::min(before, from);
            after = std::max(after, to);
        }
    }
}

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == TBrushStyle::bsClear || bitmap_.Bits() == nullptr)
        return;
    const Box box = clipToBitmap(rect.Left, rect.Top, rect.Right, rect.Bottom, bitmap_);
    if (box.empty())
        return;
    const int32_t bpp = bitmap_.BytesPerPixel();
    const auto blue = uint8_t(Brush.Color >> 16), green = uint8_t(Brush.Color >> 8),
               red = uint8_t(Brush.Color);
    auto rowStart = [&](int32_t y) {
        return bitmap_.Bits() + intptr_t(bitmap_.Height() - 1 - y) * bitmap_.Stride() +
               intptr_t(box.left) * bpp;
    };
    uint8_t* first = rowStart(box.top);
    for (uint8_t* p = first; p < first + intptr_t(box.right - box.left) * bpp; p += bpp) {
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    }
    // A 32-bit bitmap keeps each pixel's own alpha, so only 24-bit rows can be copied.
    const size_t rowBytes = size_t(box.right - box.left) * size_t(bpp);
    for (int32_t y = box.top + 1; y < box.bottom; ++y) {
        uint8_t* row = rowStart(y);
        if (bpp == 3) {
            std::memcpy(row, first, rowBytes);
            continue;
        }
        for (uint8_t* p = row; p < row + rowBytes; p += bpp) {
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
}

void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Corners c = ordered(x1, y1, x2, y2);
    if (c.empty())
        return;
    const int32_t width = penWidth(Pen);
    const QRectF rect = outlineRect(c, width);
    shared().paintSymmetric(bitmap_, reachOf(c.x1, c.y1, c.x2, c.y2, width, bitmap_), c,
                            [&](QPainter& painter) {
                                painter.setPen(toQPen(Pen));
                                painter.setBrush(toQBrush(Brush));
                                painter.drawEllipse(rect);
                            });
}

void TCanvas::RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
    const Corners c = ordered(x1, y1, x2, y2);
    if (c.empty())
        return;
    const int32_t width = penWidth(Pen);
    const Box box = reachOf(c.x1, c.y1, c.x2, c.y2, width, bitmap_);
    const int64_t cw = std::min(std::abs(int64_t(x3)), c.width());
    const int64_t ch = std::min(std::abs(int64_t(y3)), c.height());
    if (width == 1) {
        shared().paint(bitmap_, box, [&](QPainter& painter) {
            painter.setPen(toQPen(Pen));
            painter.setBrush(toQBrush(Brush));
            drawThinRoundRect(painter, box, c, cw, ch);
        });
        return;
    }
    // The corner's path shrinks from its box as the whole outline's does.
    const QRectF rect = outlineRect(c, width);
    const double shrink = double(c.width()) - rect.width();
    const double rx = std::max(0.0, (double(cw) - shrink) / 2);
    const double ry = std::max(0.0, (double(ch) - shrink) / 2);
    shared().paintSymmetric(bitmap_, box, c, [&](QPainter& painter) {
        painter.setPen(toQPen(Pen));
        painter.setBrush(toQBrush(Brush));
        painter.drawRoundedRect(rect, rx, ry);
    });
}

void TCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                  int32_t x4, int32_t y4) {
    const Corners c = ordered(x1, y1, x2, y2);
    if (c.empty())
        return;
    const int32_t width = penWidth(Pen);
    const Box box = reachOf(c.x1, c.y1, c.x2, c.y2, width, bitmap_);
    const QRectF rect = outlineRect(c, width);
    // Rays from the centre of the ellipse, (x1 + x2) / 2 between pixels, to the centres of
    // the pixels (x3, y3) and (x4, y4), doubled so that they stay integral. Aiming at the
    // pixel's centre makes an arc end next to its pixel at every angle.
    const int64_t sumX = int64_t(c.x1) + c.x2, sumY = int64_t(c.y1) + c.y2;
    const int64_t sx = 2 * int64_t(x3) + 1 - sumX, sy = 2 * int64_t(y3) + 1 - sumY;
    const int64_t ex = 2 * int64_t(x4) + 1 - sumX, ey = 2 * int64_t(y4) + 1 - sumY;
    const bool sameRay = double(sx) * double(ey) == double(sy) * double(ex) &&
                         double(sx) * double(ex) + double(sy) * double(ey) >= 0;
    if (sameRay) {
        shared().paintSymmetric(bitmap_, box, c, [&](QPainter& painter) {
            painter.setPen(toQPen(Pen));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(rect);
        });
        return;
    }
    shared().paint(bitmap_, box, [&](QPainter& painter) {
        painter.setPen(toQPen(Pen));
        painter.setBrush(Qt::NoBrush);
        if (width == 1) {
            // The pixels of the whole one-pixel ellipse that lie between the rays.
            const double start = rayAngle(sx, sy);
            const double sweep = std::fmod(rayAngle(ex, ey) - start + 720, 360.0);
            const QPointF centre(double(sumX) / 2, double(sumY) / 2);
            painter.setClipPath(wedge(centre, start, sweep, double(c.width()) + double(c.height())),
                                Qt::IntersectClip);
            painter.drawEllipse(rect);
            return;
        }
        // Qt measures arc angles on the circle that is then stretched to the ellipse, so
        // each ray is squeezed back onto that circle; a wide arc gets round ends.
        const auto squeezed = [&](int64_t dx, int64_t dy) {
            return std::atan2(-double(dy) * rect.width(), double(dx) * rect.height()) * 180 /
                   std::numbers::pi;
        };
        const double from = squeezed(sx, sy);
        const double sweep = std::fmod(squeezed(ex, ey) - from + 720, 360.0);
        QPainterPath path;
        path.arcMoveTo(rect, from);
        path.arcTo(rect, from, sweep);
        painter.drawPath(path);
    });
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    penPos_ = TPoint{x, y};
}

void TCanvas::LineTo(int32_t x, int32_t y) {
    const TPoint points[] = {penPos_, TPoint{x, y}};
    Polyline(points);
    penPos_ = TPoint{x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.size() < 2)
        return;
    const int32_t width = penWidth(Pen);
    if (width > 1) {
        StrokeWide(bitmap_, points, width, Pen.Color);
        return;
    }
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    int64_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
    for (const TPoint& p : points) {
        polygon.append(QPointF(p.X, p.Y));
        left = std::min<int64_t>(left, p.X);
        top = std::min<int64_t>(top, p.Y);
        right = std::max<int64_t>(right, p.X);
        bottom = std::max<int64_t>(bottom, p.Y);
    }
    shared().paint(bitmap_, reachOf(left, top, right + 1, bottom + 1, width, bitmap_),
                   [&](QPainter& painter) {
                       painter.setPen(toQPen(Pen));
                       painter.drawPolyline(polygon);
                   });
}

int32_t TCanvas::TextWidth(const std::string& text) {
    return shared().advanceOf(Font, text);
}

int32_t TCanvas::TextHeight(const std::string& /*text*/) {
    return shared().metricsFor(Font).height();
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    Scratch& scratch = shared();
    const TextTile& tile = scratch.tileFor(Font, text);
    // Where the tile lands, worked out in 64 bits so far-off positions cannot overflow.
    const int64_t left = int64_t(x) - tile.origin.x(), top = int64_t(y) - tile.origin.y();
    if (bitmap_.Bits() == nullptr)
        return;
    if (Brush.Style == TBrushStyle::bsSolid) {
        const QFontMetrics& m = scratch.metricsFor(Font);
        const int advance = scratch.advanceOf(Font, text);
        FillRect({x, y, int32_t(std::min<int64_t>(int64_t(x) + advance, INT32_MAX)),
                  int32_t(std::min<int64_t>(int64_t(y) + m.height(), INT32_MAX))});
    }
    // The tile holds the ink only: a space has none and draws no more than its cell.
    const Box box =
        clipToBitmap(left, top, left + tile.image.width(), top + tile.image.height(), bitmap_);
    if (box.empty())
        return;
    Scratch::composite(bitmap_, box, tile.image, QPoint(int32_t(left), int32_t(top)));
}
