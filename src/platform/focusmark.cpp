#include "platform/focusmark.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

TFocusMark::TFocusMark(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TFocusMark::Mark(QWidget* target, int32_t gap, int32_t width) {
    if (target_ && target_ != target)
        target_->removeEventFilter(this);
    target_ = target;
    gap_ = gap;
    width_ = width;
    if (!target) {
        hide();
        return;
    }
    target->installEventFilter(this);
    follow();
}

bool TFocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
            type == QEvent::Hide)
            follow();
    }
    return QWidget::eventFilter(watched, event);
}

// The mark covers the target's box grown by gap and width, and its mask leaves out all
// but the frame: the target's pixels are never painted over.
void TFocusMark::follow() {
    if (!target_ || target_->isHidden() || target_->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    const int32_t out = gap_ + width_;
    const QRect box = target_->geometry().adjusted(-out, -out, out, out);
    setGeometry(box);
    const QRect outer = rect();
    setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(width_, width_, -width_, -width_))));
    stackUnder(target_); // controls raised above the target stay above its mark too
    show();
    update();
}

void TFocusMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}
