#include "platform/imagecontrol.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "myimage/rows.h"

namespace {

// Three bytes blue, green, red as the 32-bit value 0x00RRGGBB.
inline uint32_t LoadBgr(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// One row of 24-bit pixels to opaque 32-bit ones.
void ConvertOpaqueRow(const uint8_t* src, uint32_t* dst, int32_t width) {
    myimage::rows::ToOpaque32(src, reinterpret_cast<uint8_t*>(dst), width);
}

// Any row, leaving out the pixels of the key colour (none when key has bits above 24).
void ConvertKeyedRow(const uint8_t* src, int32_t bytesPerPixel, uint32_t key, uint32_t* dst,
                     int32_t width) {
    for (int32_t x = 0; x < width; ++x, src += bytesPerPixel) {
        const uint32_t rgb = LoadBgr(src);
        dst[x] = rgb == key ? 0u : 0xFF000000u | rgb;
    }
}

constexpr uint32_t kNoKey = 0xFFFFFFFFu;

void ConvertRow(const uint8_t* src, int32_t bytesPerPixel, uint32_t key, uint32_t* dst,
                int32_t width) {
    if (key == kNoKey && bytesPerPixel == 3)
        ConvertOpaqueRow(src, dst, width);
    else
        ConvertKeyedRow(src, bytesPerPixel, key, dst, width);
}

TMouseInfo MouseInfo(const QMouseEvent& event, Qt::MouseButton button) {
    const QPoint at = event.position().toPoint();
    return {button, event.modifiers(), at.x(), at.y()};
}

} // namespace

TImageControl::TImageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true); // moves without a button pressed are reported too
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImageControl::SetTransparent(bool on) {
    transparent_ = on;
    // An opaque control paints all of itself, so Qt need not paint the parent beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    Invalidate();
}

void TImageControl::SetPictureRatio(qreal ratio) {
    pictureRatio_ = ratio;
    Invalidate();
}

void TImageControl::Invalidate() {
    stale_ = true;
    if (Picture().Width() == 0)
        shown_ = QImage(); // the picture's memory was released: so is the copy's
    update();
}

void TImageControl::Refresh() {
    Invalidate();
}

void TImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const TBitmap& picture = Picture();
    const bool empty = picture.Width() <= 0 || picture.Height() <= 0 || !picture.Bits();
    if (!transparent_ && (empty || picture.Width() < width() * pictureRatio_ ||
                          picture.Height() < height() * pictureRatio_))
        painter.fillRect(rect(), palette().window()); // what the picture leaves uncovered
    if (empty)
        return;
    if (!transparent_ && writeToDevice(painter, event->region()))
        return;
    if (stale_ || shownBits_ != picture.Bits() || shown_.width() != picture.Width() ||
        shown_.height() != picture.Height())
        convertPicture();
    painter.drawImage(0, 0, shown_);
}

// Converts the picture straight into the image being painted (the window's backing store)
// when that is a plain 32-bit image without scaling, for a picture of logical pixels: a ringing
// face is shown 25 times a second, and a copy through a converted image and drawImage cost more
// than drawing it. Answers false, having written nothing, for any other device.
bool TImageControl::writeToDevice(QPainter& painter, const QRegion& region) {
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    if ((target->format() != QImage::Format_RGB32 &&
         target->format() != QImage::Format_ARGB32_Premultiplied) ||
        target->devicePixelRatio() != 1.0 || pictureRatio_ != 1.0)
        return false;
    const QTransform& transform = painter.deviceTransform();
    const QPoint offset(int(transform.dx()), int(transform.dy()));
    if (transform.type() > QTransform::TxTranslate || offset.x() != transform.dx() ||
        offset.y() != transform.dy())
        return false;

    const TBitmap& picture = Picture();
    const QRect pictureRect(0, 0, picture.Width(), picture.Height());
    const QRect targetRect = target->rect().translated(-offset);
    // One detach for the whole paint: scanLine() checks for sharing on every row.
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    for (const QRect& dirty : region) {
        const QRect part = dirty & pictureRect & targetRect;
        for (int32_t y = part.top(); y <= part.bottom(); ++y) {
            const uint8_t* src = picture.Bits() +
                                 intptr_t(picture.Height() - 1 - y) * picture.Stride() +
                                 intptr_t(part.left()) * picture.BytesPerPixel();
            auto* dst = reinterpret_cast<uint32_t*>(targetBits + (y + offset.y()) * targetStride) +
                        part.left() + offset.x();
            ConvertRow(src, picture.BytesPerPixel(), kNoKey, dst, part.width());
        }
    }
    return true;
}

// Turns the bottom-up BGR rows into a top-down QImage; a transparent control keys out the
// colour of the bottom-left pixel, which is the first pixel in memory.
void TImageControl::convertPicture() {
    const TBitmap& picture = Picture();
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    const int32_t bytesPerPixel = picture.BytesPerPixel();
    const int32_t stride = picture.Stride();
    const uint8_t* bits = picture.Bits();
    const bool keyed = transparent_;

    const QImage::Format format =
        keyed ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (shown_.width() != width || shown_.height() != height || shown_.format() != format)
        shown_ = QImage(width, height, format);
    shown_.setDevicePixelRatio(pictureRatio_); // painted unscaled on a screen of that ratio
    const uint32_t key = keyed ? LoadBgr(bits) : kNoKey;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = bits + intptr_t(height - 1 - y) * stride;
        ConvertRow(src, bytesPerPixel, key, reinterpret_cast<uint32_t*>(shown_.scanLine(y)), width);
    }
    shownBits_ = bits;
    stale_ = false;
}

void TImageControl::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(this, MouseInfo(*event, event->button()));
}

void TImageControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(this, MouseInfo(*event, Qt::NoButton));
}

void TImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp)
        OnMouseUp(this, MouseInfo(*event, event->button()));
}
