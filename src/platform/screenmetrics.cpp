/*
 * Reads screen and frame sizes from Qt on each call, except the menu height, and serves them
 * through one pointer that can be redirected to other metrics.
 */
#include "platform/screenmetrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace {

QScreen* Primary() {
    return QGuiApplication::primaryScreen();
}

int32_t StyleMetric(QStyle::PixelMetric metric) {
    return QApplication::style()->pixelMetric(metric);
}

const TQtScreenMetrics kQtMetrics;
const TScreenMetrics* current = &kQtMetrics;

} // namespace

TRect TQtScreenMetrics::WorkArea() const {
    if (!Primary())
        return {};
    const QRect area = Primary()->availableGeometry();
    // The far edges are exclusive, where QRect::right() would be one less: left 0 and width 1920
    // give 1920, not 1919.
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

TPoint TQtScreenMetrics::ScreenOrigin() const {
    if (!Primary())
        return {};
    const QPoint origin = Primary()->geometry().topLeft();
    return {origin.x(), origin.y()};
}

int32_t TQtScreenMetrics::ScreenWidth() const {
    return Primary() ? Primary()->geometry().width() : 0;
}

int32_t TQtScreenMetrics::ScreenHeight() const {
    return Primary() ? Primary()->geometry().height() : 0;
}

int32_t TQtScreenMetrics::CaptionHeight() const {
    return StyleMetric(QStyle::PM_TitleBarHeight);
}

int32_t TQtScreenMetrics::FrameHeight() const {
    return StyleMetric(QStyle::PM_DefaultFrameWidth);
}

int32_t TQtScreenMetrics::MenuHeight() const {
    // Measured on the first call and kept, so later style or font changes do not show.
    static const int32_t height = [] {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("Timer"));
        return int32_t(bar.sizeHint().height());
    }();
    return height;
}

const TScreenMetrics& ScreenMetrics() {
    return *current;
}

const TScreenMetrics* ReplaceScreenMetrics(const TScreenMetrics* metrics) {
    const TScreenMetrics* previous = current;
    // Only the pointer is kept, so metrics must outlive its use here.
    current = metrics ? metrics : &kQtMetrics;
    // The system's metrics are answered as nullptr, so passing the answer back restores them too.
    return previous == &kQtMetrics ? nullptr : previous;
}
