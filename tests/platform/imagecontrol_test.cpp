#include "platform/imagecontrol.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture: top row red, green, blue; bottom row key fuchsia, white, key fuchsia.
// Stored bottom-up, so the bottom row comes first in memory.
void PaintFixture(TBitmap& picture) {
    picture = TBitmap(3, 2, TPixelFormat::pf24bit);
    auto put = [&picture](int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b) {
        uint8_t* p = picture.Bits() + (1 - y) * picture.Stride() + x * 3;
        p[0] = b;
        p[1] = g;
        p[2] = r;
    };
    put(0, 0, 255, 0, 0);
    put(1, 0, 0, 255, 0);
    put(2, 0, 0, 0, 255);
    put(0, 1, 255, 0, 255);
    put(1, 1, 255, 255, 255);
    put(2, 1, 255, 0, 255);
}

QImage Shown(QWidget& parent, TImageControl& image) {
    image.setGeometry(0, 0, 3, 2);
    return parent.grab(QRect(0, 0, 3, 2)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Guards against showing the picture upside down or with red and blue swapped.
TEST(TImageControlTest, ShowsThePictureTopRowUpInItsColours) {
    QWidget parent;
    parent.resize(3, 2);
    TImageControl image(&parent);
    PaintFixture(image.Picture());
    image.Invalidate();
    const QImage shown = Shown(parent, image);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(0, 1), qRgb(255, 0, 255));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(TImageControlTest, TransparentControlLeavesOutTheBottomLeftColour) {
    QWidget parent;
    parent.resize(3, 2);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(palette);
    TImageControl image(&parent);
    PaintFixture(image.Picture());
    image.SetTransparent(true);
    const QImage shown = Shown(parent, image);
    EXPECT_EQ(shown.pixel(0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(shown.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(TImageControlTest, ShowsTheNewPictureAfterRefresh) {
    QWidget parent;
    parent.resize(3, 2);
    TImageControl image(&parent);
    PaintFixture(image.Picture());
    Shown(parent, image);
    image.Picture().Bits()[1 * image.Picture().Stride() + 2] = 0; // top-left loses its red
    image.Refresh();
    EXPECT_EQ(Shown(parent, image).pixel(0, 0), qRgb(0, 0, 0));
}

// Rows are converted four pixels at a time; a width of 7 takes that path and the tail, and
// each pixel must keep its own colour.
TEST(TImageControlTest, WideRowsKeepEveryPixelsColour) {
    QWidget parent;
    parent.resize(7, 1);
    TImageControl image(&parent);
    image.Picture() = TBitmap(7, 1, TPixelFormat::pf24bit);
    for (int x = 0; x < 7; ++x) {
        uint8_t* p = image.Picture().Bits() + 3 * x;
        p[0] = uint8_t(10 * x + 1); // blue
        p[1] = uint8_t(10 * x + 2); // green
        p[2] = uint8_t(10 * x + 3); // red
    }
    image.setGeometry(0, 0, 7, 1);
    const QImage shown = parent.grab(QRect(0, 0, 7, 1)).toImage();
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(shown.pixel(x, 0), qRgb(10 * x + 3, 10 * x + 2, 10 * x + 1)) << "pixel " << x;
}

// An opaque control writes straight into a 32-bit image it is rendered into; at an offset
// inside its parent, every pixel must land in its place and nothing outside the control.
TEST(TImageControlTest, WritesIntoAnImageDeviceAtItsPlace) {
    QWidget parent;
    parent.resize(8, 6);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    parent.setPalette(palette);
    TImageControl image(&parent);
    PaintFixture(image.Picture());
    image.setGeometry(4, 3, 3, 2);

    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage device(8, 6, format);
        device.fill(Qt::black);
        parent.render(&device);
        EXPECT_EQ(device.pixel(4, 3), qRgb(255, 0, 0));
        EXPECT_EQ(device.pixel(5, 3), qRgb(0, 255, 0));
        EXPECT_EQ(device.pixel(6, 3), qRgb(0, 0, 255));
        EXPECT_EQ(device.pixel(4, 4), qRgb(255, 0, 255));
        EXPECT_EQ(device.pixel(5, 4), qRgb(255, 255, 255));
        EXPECT_EQ(device.pixel(3, 3), qRgb(1, 2, 3));
        EXPECT_EQ(device.pixel(7, 4), qRgb(1, 2, 3));
        EXPECT_EQ(device.pixel(4, 5), qRgb(1, 2, 3));
    }
}

// A device smaller than the control must not be written past its edges.
TEST(TImageControlTest, StaysInsideASmallerDevice) {
    TImageControl image;
    PaintFixture(image.Picture());
    image.resize(3, 2);
    QImage device(2, 1, QImage::Format_RGB32);
    device.fill(Qt::black);
    image.render(&device);
    EXPECT_EQ(device.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(device.pixel(1, 0), qRgb(0, 255, 0));
}

TEST(TImageControlTest, ReportsMouseEventsWithTheirPosition) {
    TImageControl image;
    image.resize(20, 20);
    std::vector<std::string> events;
    auto record = [&events](const char* kind) {
        return [&events, kind](QObject*, const TMouseInfo& mouse) {
            events.push_back(std::string(kind) + " " + std::to_string(mouse.X) + "," +
                             std::to_string(mouse.Y) + " " + std::to_string(int(mouse.Button)));
        };
    };
    image.OnMouseDown = record("down");
    image.OnMouseMove = record("move");
    image.OnMouseUp = record("up");
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseMove(&image, QPoint(7, 8));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(9, 10));
    const std::vector<std::string> expected = {"down 3,4 1", "move 7,8 0", "up 9,10 1"};
    EXPECT_EQ(events, expected);
}

} // namespace
