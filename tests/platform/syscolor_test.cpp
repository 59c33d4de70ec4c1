/*
 * Sets the application palette's button colour and checks the packed integer that ButtonFaceColor
 * answers for it.
 */
#include "platform/syscolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Guards against answering the colour as $00RRGGBB instead of $00BBGGRR.
TEST(ButtonFaceColorTest, AnswersThePaletteButtonColourRedInTheLowByte) {
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    QGuiApplication::setPalette(palette);
    // EXPECT rather than ASSERT, so that a mismatch still reaches the line restoring the
    // application-wide palette.
    EXPECT_EQ(ButtonFaceColor(), 0x563412);
    QGuiApplication::setPalette(saved);
}

TEST(ButtonFaceColorTest, IsAPlainColourValue) {
    EXPECT_EQ(ButtonFaceColor() & ~0xFFFFFF, 0);
}

} // namespace
