/*
 * Swaps a new 24-bit bitmap into a holder; NewPicture24 builds on NewLayer24, then maps every
 * pixel, while repainting is requested separately.
 */
#include "myimage/picture.h"

namespace myimage {

void NewPicture24(TPictureHolder& image, int32_t width, int32_t height) {
    NewLayer24(image, width, height);
    image.Picture().MapAllPixels();
}

void NewLayer24(TPictureHolder& image, int32_t width, int32_t height) {
    image.Picture() = TBitmap(width, height, TPixelFormat::pf24bit);
}

void InvalidatePicture(TPictureHolder& image) {
    image.Invalidate();
}

} // namespace myimage
