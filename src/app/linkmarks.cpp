/*
 * Draws an arrow in the gap between neighbouring clock faces when the first is linked to the next.
 * MakeLinkMarks makes a hidden widget for each gap; ShowLinkMarks places, shows or hides them from
 * Slots. Nothing here watches the slots, so it has to be called again after faces move or links
 * change.
 */
#include "app/linkmarks.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <array>

#include "app/timerslot.h"
#include "layout/metrics.h"

namespace {

class TLinkMark : public QWidget {
  public:
    explicit TLinkMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override;
};

// TColor is 0x00BBGGRR.
QColor ColourOf(TColor colour) {
    // 0x886000 gives red 0, green 0x60 and blue 0x88.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// A shaft across the width and a head of a third of it, both as thick as the pen.
void TLinkMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const qreal pen = std::max<qreal>(2, h / 5);
    painter.setPen(QPen(ColourOf(kDigitColour), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Half a pen's width is kept free at both ends for the round caps. At 20 by 15 the pen is 3,
    // the shaft runs from 1.5 to 18.5 and the head is 17 / 3, about 5.7.
    const qreal y = h / 2, left = pen / 2, right = w - pen / 2;
    const qreal head = std::max<qreal>(pen * 1.5, (right - left) / 3);
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawPolyline(std::array<QPointF, 3>{QPointF(right - head, y - head), QPointF(right, y),
                                                QPointF(right - head, y + head)}
                             .data(),
                         3);
}

// One fewer than the slots, as the last has no next face. A QPointer turns null when the form
// deletes its mark.
std::array<QPointer<TLinkMark>, kSlotCapacity - 1> marks;

} // namespace

void MakeLinkMarks(QWidget& form) {
    for (QPointer<TLinkMark>& mark : marks) {
        mark = new TLinkMark(&form);
        mark->hide();
    }
}

void ShowLinkMarks() {
    for (int32_t i = 0; i < kSlotCapacity - 1; ++i) {
        TLinkMark* mark = marks[size_t(i)];
        if (!mark)
            continue;
        // The last timer in use shows no mark even when it is Linked.
        const bool shown =
            i + 1 < SlotCount && Slots[i].Linked && Slots[i].ClockImage && Slots[i + 1].ClockImage;
        if (!shown) {
            mark->hide();
            continue;
        }
        const QRect face = Slots[i].ClockImage->geometry();
        const QRect next = Slots[i + 1].ClockImage->geometry();
        // QRect::right() is the last pixel inside. A face ending at 99 and the next starting at
        // 110 leave 110 - 99 - 1 = 10 pixels, and a height of 7.
        const int32_t width = std::max(4, next.left() - face.right() - 1);
        const int32_t height = std::max(6, width * 3 / 4);
        mark->setGeometry(face.right() + 1, face.center().y() - height / 2, width, height);
        mark->show();
        mark->raise();
        mark->update();
    }
}

bool LinkMarkShown(int32_t index) {
    // Unlike isVisible, isHidden does not depend on whether the window itself is shown.
    return index >= 0 && index < kSlotCapacity - 1 && marks[size_t(index)] &&
           !marks[size_t(index)]->isHidden();
}
