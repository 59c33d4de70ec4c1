/*
 * Paints each picture in three layers: a key-coloured ground, a rimmed white shape drawn through a
 * canvas, then a gradient written through a pixel buffer attached to the same picture. The alarm
 * face can be put off: its image and size are kept until the first request, which draws it and
 * binds its buffer.
 */
#include "face/faceskin.h"

#include <iterator>

#include "layout/metrics.h"
#include "myimage/draw.h"
#include "myimage/gradient.h"
#include "myimage/picture.h"
#include "platform/canvas.h"

using namespace myimage;

TPixelBuffer FaceWhite;
TPixelBuffer FaceAlarm;
TPixelBuffer DigitBackground;

namespace {

constexpr TColor kPaleGrey = 0xECF0F0;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kPink = 0xA8A8FF;
constexpr TColor kBlush = 0xECECFF;
constexpr TColor kNearWhite = 0xFDFDFD;

// Darkest at 12 and 6 o'clock, lightest at 3 and 9: a soft sheen.
constexpr TGradientStop kWhiteFaceStops[] = {
    {kPaleGrey, 0}, {kWhite, 25}, {kPaleGrey, 50}, {kWhite, 75}, {kPaleGrey, 100}};
constexpr TGradientStop kAlarmFaceStops[] = {
    {kPink, 0}, {kBlush, 25}, {kPink, 50}, {kBlush, 75}, {kPink, 100}};
// Grey ends and highlights under the hours, minutes and seconds.
constexpr TGradientStop kDigitStops[] = {{kPaleGrey, 0},   {kPaleGrey, 3},   {kNearWhite, 17},
                                         {kPaleGrey, 33},  {kNearWhite, 50}, {kPaleGrey, 67},
                                         {kNearWhite, 83}, {kPaleGrey, 97},  {kPaleGrey, 100}};

// A wide pen is centred on the outline; these keep the whole rim inside the picture.
struct RimInsets {
    int32_t half;
    int32_t inset;
};

// Pen width 5 gives half 2 and inset 2; width 6 gives half 3 and inset 2, because an even pen has
// no middle pixel to centre on the outline.
RimInsets InsetsFor(int32_t penWidth) {
    const int32_t half = penWidth / 2;
    return {half, penWidth % 2 == 0 ? half - 1 : half};
}

struct WaitingSkin {
    TPictureHolder* image = nullptr;
    int32_t size = 0;
};
// The image pointer is borrowed and stays here after drawing, so ForgetAlarmSkin must run before
// the image goes.
WaitingSkin AlarmSkin;

// A fresh fuchsia picture with a canvas ready to draw the rimmed white shape.
void BeginSkin(TPictureHolder& image, TPixelBuffer& buffer, TCanvas& canvas, int32_t penWidth) {
    AttachBitmap(image.Picture(), buffer);
    FillRectangle(buffer, 0, 0, buffer.Width, buffer.Height, kKeyColour);
    canvas.Pen.Color = kRimColour;
    canvas.Pen.Width = penWidth;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kShapeColour;
}

void DrawSkin(TPictureHolder& image, int32_t size, bool alarm, int32_t penWidth) {
    const TGradientStop* stops = alarm ? kAlarmFaceStops : kWhiteFaceStops;
    const RimInsets rim = InsetsFor(penWidth);
    NewPicture24(image, size, size);
    TPixelBuffer buffer;
    TCanvas canvas(image.Picture());
    BeginSkin(image, buffer, canvas, penWidth);
    canvas.Ellipse(rim.inset, rim.inset, size - rim.inset, size - rim.inset);
    // The gradient comes last because it finds its pixels by the white fill. Both face tables have
    // five stops, so the white table's count serves either; keep their lengths equal.
    ConicGradient(buffer, stops, int32_t(std::size(kWhiteFaceStops)), true, kShapeColour);
    InvalidatePicture(image);
}

} // namespace

void DrawFaceSkin(TPictureHolder& image, const TLayoutMetrics& metrics, bool alarm) {
    DrawSkin(image, metrics.Size, alarm, metrics.FacePenWidth);
}

void DrawFaceSkin(TPictureHolder& image, int32_t size, bool alarm) {
    DrawSkin(image, size, alarm, FaceMetrics.FacePenWidth);
}

void WaitWithAlarmSkin(TPictureHolder& image, int32_t size) {
    FaceAlarm = {};
    AlarmSkin = {&image, size};
}

void DrawWaitingAlarmSkin() {
    // Bits is set once the face is bound, so later calls return here until a new wait.
    if (FaceAlarm.Bits || !AlarmSkin.image)
        return;
    // The size is the one recorded by the wait, but the pen width comes from FaceMetrics as it is
    // now, so both must belong to the same layout.
    DrawFaceSkin(*AlarmSkin.image, AlarmSkin.size, true);
    AttachBitmap(AlarmSkin.image->Picture(), FaceAlarm);
}

void ForgetAlarmSkin() {
    FaceAlarm = {};
    AlarmSkin = {};
}

void DrawDigitBackground(TPictureHolder& image, const TLayoutMetrics& metrics) {
    const int32_t w = metrics.Size;
    const int32_t h = metrics.DigitBkgHeight;
    const int32_t r = metrics.DigitBkgCorner;
    const RimInsets rim = InsetsFor(metrics.FacePenWidth);
    NewPicture24(image, w, h);
    TPixelBuffer buffer;
    TCanvas canvas(image.Picture());
    BeginSkin(image, buffer, canvas, metrics.FacePenWidth);
    // The corner arguments are full ellipse axes, hence twice the radius.
    canvas.RoundRect(rim.half, rim.half, w - rim.inset, h - rim.inset, 2 * r, 2 * r);
    LinearGradient(buffer, kDigitStops, int32_t(std::size(kDigitStops)), true, kShapeColour);
    InvalidatePicture(image);
}

void DrawDigitBackground(TPictureHolder& image) {
    DrawDigitBackground(image, FaceMetrics);
}
