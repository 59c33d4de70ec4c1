// Giving a picture holder a fresh picture and asking it to repaint.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace myimage {

// Replaces the holder's picture with a new 24-bit one; bind buffers to it again after.
void NewPicture24(TPictureHolder& image, int32_t width, int32_t height);

void InvalidatePicture(TPictureHolder& image);

} // namespace myimage
