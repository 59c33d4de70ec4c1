// TImageControl: a control that shows a TBitmap at its top-left corner, unscaled, and
// reports the mouse over it.
//
// The control paints from a copy of the picture in Qt's layout, made again only after
// Invalidate or Refresh (or when the picture's size or memory changed), so a face redrawn
// 25 times a second is converted once per drawing, not once per expose. Both calls repaint
// at the next pass of the event loop, before any further input is handled.
//
// A transparent control leaves out every pixel of its picture's key colour, the colour of
// the picture's bottom-left pixel.
#pragma once

#include <QImage>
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

    void Invalidate() override;
    void Refresh() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void convertPicture();

    bool transparent_ = false;
    bool stale_ = true;
    const uint8_t* shownBits_ = nullptr;
    QImage shown_;
};
