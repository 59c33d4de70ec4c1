#include "app/sizepictures.h"

#include "face/clockface.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "myimage/picture.h"

using namespace myimage;

void PrepareImageBuffer(TPictureHolder& image, TPixelBuffer& buffer, int32_t side) {
    NewPicture24(image, side, side);
    AttachBitmap(image.Picture(), buffer);
}

void RebuildSizePictures(const TSizePictures& pictures, int32_t clockSize, int32_t faceSize) {
    ComputeLayoutMetrics(Metrics, clockSize);
    ComputeLayoutMetrics(FaceMetrics, faceSize);
    PrepareImageBuffer(pictures.DrawHand, HandLayer, faceSize);
    DrawFaceSkin(pictures.SkinFaceWhite, faceSize, false);
    AttachBitmap(pictures.SkinFaceWhite.Picture(), FaceWhite);
    WaitWithAlarmSkin(pictures.SkinFaceAlarm, faceSize);
    DrawDigitBackground(pictures.SkinDigitBkg);
    AttachBitmap(pictures.SkinDigitBkg.Picture(), DigitBackground);
}
