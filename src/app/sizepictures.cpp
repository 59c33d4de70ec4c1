#include "app/sizepictures.h"

#include "face/clockface.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "myimage/picture.h"

#include <thread>

using namespace myimage;

namespace {

struct TWhiteFaceAhead {
    int32_t size = 0;
    TPictureHolder picture;
    std::jthread drawing;
};

TWhiteFaceAhead& Ahead() {
    static TWhiteFaceAhead ahead;
    return ahead;
}

// Gives image the white face drawn ahead, when one was drawn at faceSize.
bool TakeWhiteFaceAhead(TPictureHolder& image, int32_t faceSize) {
    TWhiteFaceAhead& ahead = Ahead();
    if (!ahead.drawing.joinable())
        return false;
    ahead.drawing.join();
    TBitmap drawn = std::move(ahead.picture.Picture());
    ahead.picture.Picture() = TBitmap();
    if (ahead.size != faceSize)
        return false;
    image.Picture() = std::move(drawn);
    InvalidatePicture(image);
    return true;
}

} // namespace

void DrawWhiteFaceAhead(int32_t faceSize) {
    TWhiteFaceAhead& ahead = Ahead();
    if (ahead.drawing.joinable())
        ahead.drawing.join();
    TLayoutMetrics metrics;
    ComputeLayoutMetrics(metrics, faceSize);
    ahead.size = faceSize;
    ahead.drawing = std::jthread([&ahead, faceSize, pen = metrics.FacePenWidth] {
        DrawFaceSkin(ahead.picture, faceSize, false, pen);
    });
}

void PrepareImageBuffer(TPictureHolder& image, TPixelBuffer& buffer, int32_t side) {
    NewPicture24(image, side, side);
    AttachBitmap(image.Picture(), buffer);
}

void RebuildSizePictures(const TSizePictures& pictures, int32_t clockSize, int32_t faceSize) {
    ComputeLayoutMetrics(Metrics, clockSize);
    ComputeLayoutMetrics(FaceMetrics, faceSize);
    PrepareImageBuffer(pictures.DrawHand, HandLayer, faceSize);
    if (!TakeWhiteFaceAhead(pictures.SkinFaceWhite, faceSize))
        DrawFaceSkin(pictures.SkinFaceWhite, faceSize, false);
    AttachBitmap(pictures.SkinFaceWhite.Picture(), FaceWhite);
    WaitWithAlarmSkin(pictures.SkinFaceAlarm, faceSize);
    DrawDigitBackground(pictures.SkinDigitBkg);
    AttachBitmap(pictures.SkinDigitBkg.Picture(), DigitBackground);
}
