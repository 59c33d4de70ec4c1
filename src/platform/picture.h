// TPictureHolder: something that shows a bitmap, such as an image control, or a hidden
// holder that only keeps a picture for the drawing code.
#pragma once

#include "platform/bitmap.h"

class TPictureHolder {
  public:
    virtual ~TPictureHolder() = default;

    TBitmap& Picture() { return picture_; }
    const TBitmap& Picture() const { return picture_; }

    // The picture changed: repaint when convenient.
    virtual void Invalidate() {}
    // The picture changed: repaint now.
    virtual void Refresh() {}

  private:
    TBitmap picture_;
};
