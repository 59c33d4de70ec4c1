// TBitmap: a device-independent bitmap that owns one block of pixel memory.
//
// Data contract:
// - pixel formats: pf24bit (bytes blue, green, red) or pf32bit (blue, green, red, alpha);
// - rows are stored bottom-up: the first row in memory is the bottom row of the picture;
// - every stored row takes Stride() bytes: the row's length in bytes rounded up to a
//   multiple of 4; the padding bytes are never drawn;
// - the memory is zeroed when allocated and stays at the same address until the
//   width, height or pixel format changes.
#pragma once

#include <cstdint>
#include <memory>

enum class TPixelFormat { pf24bit, pf32bit };

// What the system reports about a bitmap's memory (the BITMAP record).
struct TBitmapInfo {
    int32_t bmWidth = 0;
    int32_t bmHeight = 0;
    int32_t bmWidthBytes = 0; // row length rounded up to a multiple of 2 only
    int32_t bmBitsPixel = 0;
    uint8_t* bmBits = nullptr;
};

class TBitmap {
  public:
    TBitmap() = default;
    TBitmap(int32_t width, int32_t height, TPixelFormat format);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    TBitmap(TBitmap&&) noexcept = default;
    TBitmap& operator=(TBitmap&&) noexcept = default;

    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    void SetPixelFormat(TPixelFormat format);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    TPixelFormat PixelFormat() const { return format_; }
    int32_t BytesPerPixel() const { return format_ == TPixelFormat::pf32bit ? 4 : 3; }
    int32_t Stride() const { return (width_ * BytesPerPixel() + 3) & ~3; }
    uint8_t* Bits() { return bits_.get(); }
    const uint8_t* Bits() const { return bits_.get(); }

    // Answers what GetObjectA answers for a DIB section.
    TBitmapInfo GetObject() const;

    // Has the system map every page of the pixel memory now, for a picture about to be
    // painted whole: it maps them together several times faster than one at a time as
    // the painting first touches each. The pixels stay as they are.
    void MapAllPixels();

  private:
    void reallocate();

    struct FreeBits {
        void operator()(uint8_t* bits) const noexcept;
    };

    int32_t width_ = 0;
    int32_t height_ = 0;
    TPixelFormat format_ = TPixelFormat::pf24bit;
    std::unique_ptr<uint8_t[], FreeBits> bits_;
};
