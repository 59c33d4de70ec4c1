/*
 * Packs the theme's button colour with red lowest and blue highest, dropping its alpha.
 */
#include "platform/syscolor.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

TColor ButtonFaceColor() {
    const QColor color = QGuiApplication::palette().color(QPalette::Button);
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}
