#include "platform/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

TImageControl::TImageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true); // moves without a button pressed are reported too
}

void TImageControl::SetTransparent(bool on) {
    transparent_ = on;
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

void TImageControl::paintEvent(QPaintEvent*) {
    const TBitmap& picture = Picture();
    if (picture.Width() <= 0 || picture.Height() <= 0 || !picture.Bits())
        return;
    if (stale_ || shownBits_ != picture.Bits() || shown_.width() != picture.Width() ||
        shown_.height() != picture.Height())
        convertPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

// Turns the bottom-up BGR rows into a top-down QImage; a transparent control keys out the
// colour of the bottom-left pixel, which is the first pixel in memory.
void TImageControl::convertPicture() {
    const TBitmap& picture = Picture();
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    const int32_t bpp = picture.BytesPerPixel();
    const int32_t stride = picture.Stride();
    const uint8_t* bits = picture.Bits();
    const uint32_t key = bits[0] | (bits[1] << 8) | (bits[2] << 16);

    const QImage::Format format =
        transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (shown_.width() != width || shown_.height() != height || shown_.format() != format)
        shown_ = QImage(width, height, format);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = bits + intptr_t(height - 1 - y) * stride;
        auto* dst = reinterpret_cast<uint32_t*>(shown_.scanLine(y));
        for (int32_t x = 0; x < width; ++x, src += bpp) {
            const uint32_t rgb = src[0] | (src[1] << 8) | (src[2] << 16);
            dst[x] = (transparent_ && rgb == key) ? 0u : 0xFF000000u | rgb;
        }
    }
    shownBits_ = bits;
    stale_ = false;
}

namespace {

TMouseInfo MouseInfo(const QMouseEvent& event, Qt::MouseButton button) {
    const QPoint at = event.position().toPoint();
    return {button, event.modifiers(), at.x(), at.y()};
}

} // namespace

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
