/*
 * Paints the shared pictures of one face size, either on the calling thread or ahead on a worker.
 * The worker draws into holders of its own, which are moved to the caller's only after a join;
 * there is no lock, so the functions here must be called from one thread. When RebuildSizePictures
 * finds a worker of the right size it only records the caller's holders, and TakeSizePictures must
 * follow to fill and bind them.
 */
#include "app/sizepictures.h"

#include "face/clockface.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "myimage/picture.h"

#include <optional>
#include <thread>

using namespace myimage;

namespace {

// The shared pictures of one face size, drawn on a thread of their own, and the holders
// that are to take them once they are finished.
struct TPicturesAhead {
    int32_t size = 0;
    TPictureHolder hand, white, digits;
    // Declared after the holders it draws into, so destruction joins the thread before they go.
    std::jthread drawing;
    // Holds references, so the caller's holders must outlive the wait.
    std::optional<TSizePictures> coming;
};

TPicturesAhead& Ahead() {
    static TPicturesAhead ahead;
    return ahead;
}

// Moves the picture of from into to, leaving from empty.
void MovePicture(TPictureHolder& from, TPictureHolder& to) {
    to.Picture() = std::move(from.Picture());
    from.Picture() = TBitmap();
}

// Gives pictures the ones drawn ahead, when they were drawn at faceSize.
bool TakePicturesAhead(const TSizePictures& pictures, int32_t faceSize) {
    TPicturesAhead& ahead = Ahead();
    if (!ahead.drawing.joinable())
        return false;
    // The join also makes the thread unjoinable, so one drawing is taken or dropped only once.
    ahead.drawing.join();
    TPictureHolder unused;
    const bool fits = ahead.size == faceSize;
    MovePicture(ahead.hand, fits ? pictures.DrawHand : unused);
    MovePicture(ahead.white, fits ? pictures.SkinFaceWhite : unused);
    MovePicture(ahead.digits, fits ? pictures.SkinDigitBkg : unused);
    if (!fits)
        return false;
    InvalidatePicture(pictures.SkinFaceWhite);
    InvalidatePicture(pictures.SkinDigitBkg);
    return true;
}

void BindSizePictures(const TSizePictures& pictures, int32_t faceSize) {
    AttachBitmap(pictures.DrawHand.Picture(), HandLayer);
    AttachBitmap(pictures.SkinFaceWhite.Picture(), FaceWhite);
    WaitWithAlarmSkin(pictures.SkinFaceAlarm, faceSize);
    AttachBitmap(pictures.SkinDigitBkg.Picture(), DigitBackground);
}

} // namespace

void DrawSizePicturesAhead(int32_t faceSize) {
    TPicturesAhead& ahead = Ahead();
    ahead.coming.reset();
    // The assignment below would join the old thread only after the new one had started, with both
    // drawing into the same holders.
    if (ahead.drawing.joinable())
        ahead.drawing.join();
    // A local copy goes to the thread, as RebuildSizePictures may rewrite the global metrics
    // meanwhile.
    TLayoutMetrics metrics;
    ComputeLayoutMetrics(metrics, faceSize);
    ahead.size = faceSize;
    ahead.drawing = std::jthread([&ahead, metrics] {
        NewLayer24(ahead.hand, metrics.Size, metrics.Size);
        DrawFaceSkin(ahead.white, metrics, false);
        DrawDigitBackground(ahead.digits, metrics);
    });
}

void PrepareImageBuffer(TPictureHolder& image, TPixelBuffer& buffer, int32_t side) {
    NewPicture24(image, side, side);
    AttachBitmap(image.Picture(), buffer);
}

void RebuildSizePictures(const TSizePictures& pictures, int32_t clockSize, int32_t faceSize) {
    ComputeLayoutMetrics(Metrics, clockSize);
    ComputeLayoutMetrics(FaceMetrics, faceSize);
    TPicturesAhead& ahead = Ahead();
    ahead.coming.reset();
    // A finished thread stays joinable until joined, so this branch is taken even when the drawing
    // is done.
    if (ahead.drawing.joinable() && ahead.size == faceSize) {
        ahead.coming.emplace(pictures);
        return;
    }
    // Any thread left here drew another size: the call waits for it and drops its pictures, then
    // all are drawn anew.
    if (!TakePicturesAhead(pictures, faceSize)) {
        NewLayer24(pictures.DrawHand, faceSize, faceSize);
        DrawFaceSkin(pictures.SkinFaceWhite, faceSize, false);
        DrawDigitBackground(pictures.SkinDigitBkg);
    }
    BindSizePictures(pictures, faceSize);
}

bool SizePicturesComing(int32_t faceSize) {
    const TPicturesAhead& ahead = Ahead();
    return ahead.coming && ahead.size == faceSize;
}

void TakeSizePictures() {
    TPicturesAhead& ahead = Ahead();
    if (!ahead.coming)
        return;
    const TSizePictures pictures = *ahead.coming;
    ahead.coming.reset();
    // This finds a fitting thread, because coming is set only beside one and is reset before the
    // thread or size changes.
    TakePicturesAhead(pictures, ahead.size);
    BindSizePictures(pictures, ahead.size);
}
