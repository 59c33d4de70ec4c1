// TFocusMark: the mark around a control that has the keyboard focus, drawn in the margin
// around it and never on the control's own pixels. It is a sibling of the control; it
// paints only a frame of the highlight colour, lets the mouse through, and follows the
// control when that moves or changes size.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

class TFocusMark : public QWidget {
    Q_OBJECT

  public:
    explicit TFocusMark(QWidget* parent);

    // Shows a frame width pixels wide, gap pixels away from target's edges, or hides it
    // for no target.
    void Mark(QWidget* target, int32_t gap, int32_t width);
    QWidget* Target() const { return target_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void follow();

    QPointer<QWidget> target_;
    int32_t gap_ = 0;
    int32_t width_ = 0;
};
