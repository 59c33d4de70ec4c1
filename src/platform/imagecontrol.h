// TImageControl: a control that shows a TBitmap at its top-left corner, unscaled, and
// reports the mouse over it. A picture drawn at device pixels (SetPictureRatio) is shown
// at its size divided by the ratio, one picture pixel to one device pixel; the mouse is
// reported in logical pixels all the same.
//
// An opaque control converts its picture straight into the window's backing store as it
// paints. Elsewhere (a transparent control, a grab into a pixmap, a scaled screen) it paints
// a converted copy of the picture, made again only after Invalidate or Refresh or when the
// picture's size or memory changed. Both calls repaint at the next pass of the event loop,
// before any further input is handled.
//
// A transparent control leaves out every pixel of its picture's key colour, the colour of
// the picture's bottom-left pixel.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "platform/picture.h"

struct TMouseInfo {
    Qt::MouseButton Button = Qt::NoButton; // the button pressed or released; none on moves
    Qt::KeyboardModifiers Shift;
    int32_t X = 0;
    int32_t Y = 0;
};

class TImageControl : public QWidget, public TPictureHolder {
    Q_OBJECT
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)

  public:
    using TMouseHandler = std::function<void(QObject* sender, const TMouseInfo& mouse)>;

    explicit TImageControl(QWidget* parent = nullptr);

    TMouseHandler OnMouseDown;
    TMouseHandler OnMouseMove;
    TMouseHandler OnMouseUp;

    void SetTransparent(bool on);
    bool Transparent() const { return transparent_; }

    // How many device pixels the picture holds per logical pixel; 1 unless set.
    void SetPictureRatio(qreal ratio);

    void Invalidate() override;
    void Refresh() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool writeToDevice(QPainter& painter, const QRegion& region);
    void convertPicture();

    bool transparent_ = false;
    qreal pictureRatio_ = 1;
    bool stale_ = true;
    const uint8_t* shownBits_ = nullptr;
    QImage shown_;
};
