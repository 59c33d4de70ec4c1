// Giving a picture holder a fresh picture and asking it to repaint.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace myimage {

// Replaces the holder's picture with a new 24-bit one to be painted whole (its memory
// mapped at once); bind buffers to it again after.
void NewPicture24(TPictureHolder& image, int32_t width, int32_t height);
// The same for a layer drawn on in small parts, whose memory is mapped only where drawn.
void NewLayer24(TPictureHolder& image, int32_t width, int32_t height);

void InvalidatePicture(TPictureHolder& image);

} // namespace myimage
