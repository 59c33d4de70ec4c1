// The pictures every timer shares at one clock size: the hand layer, the white and the
// alarm face and the digit background.
#pragma once

#include <cstdint>

#include "myimage/pixelbuffer.h"
#include "platform/picture.h"

struct TSizePictures {
    TPictureHolder& DrawHand;
    TPictureHolder& SkinFaceWhite;
    TPictureHolder& SkinFaceAlarm;
    TPictureHolder& SkinDigitBkg;
};

// Gives image a new side x side 24-bit picture and binds buffer to it.
void PrepareImageBuffer(TPictureHolder& image, myimage::TPixelBuffer& buffer, int32_t side);

// Starts drawing the shared pictures of faceSize (all but the alarm face, which waits) on
// a thread of their own, as start-up does while it makes the window. The next
// RebuildSizePictures takes them when it asks for that size, and draws its own otherwise.
void DrawSizePicturesAhead(int32_t faceSize);

// Computes Metrics for clockSize and FaceMetrics for faceSize, the clock size in device
// pixels, then repaints the shared pictures at faceSize and binds HandLayer, FaceWhite
// and DigitBackground to them; the alarm face waits for the first ringing face. Pictures
// still being drawn ahead at faceSize are left coming: TakeSizePictures binds them.
void RebuildSizePictures(const TSizePictures& pictures, int32_t clockSize, int32_t faceSize);

// Whether the last RebuildSizePictures left the pictures of faceSize coming.
bool SizePicturesComing(int32_t faceSize);

// Binds the pictures left coming, once their thread has finished them; nothing when none
// are. The layout measures its fonts first, while the pictures are being finished.
void TakeSizePictures();
