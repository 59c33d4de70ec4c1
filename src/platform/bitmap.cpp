#include "platform/bitmap.h"

// Windows has no page advice: there the pages come as they are touched.
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

TBitmap::TBitmap(int32_t width, int32_t height, TPixelFormat format)
    : width_(width), height_(height), format_(format) {
    reallocate();
}

TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), format_(other.format_) {
    reallocate();
    if (!bits_)
        return;
    MapAllPixels();
    std::memcpy(bits_.get(), other.bits_.get(), size_t(Stride()) * size_t(height_));
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other)
        *this = TBitmap(other);
    return *this;
}

void TBitmap::SetWidth(int32_t width) {
    if (width == width_)
        return;
    width_ = width;
    reallocate();
}

void TBitmap::SetHeight(int32_t height) {
    if (height == height_)
        return;
    height_ = height;
    reallocate();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == format_)
        return;
    format_ = format;
    reallocate();
}

TBitmapInfo TBitmap::GetObject() const {
    TBitmapInfo info;
    info.bmWidth = width_;
    info.bmHeight = height_;
    // The system reports rows padded to 2 bytes, although the memory pads them to 4.
    info.bmWidthBytes = (width_ * BytesPerPixel() + 1) & ~1;
    info.bmBitsPixel = BytesPerPixel() * 8;
    info.bmBits = bits_.get();
    return info;
}

void TBitmap::MapAllPixels() {
#ifdef MADV_POPULATE_WRITE
    // Only whole pages inside the block: the rest belongs to the allocator too. Small
    // pictures are not worth the call.
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    constexpr uintptr_t kFewestPages = 16;
    const auto start = reinterpret_cast<uintptr_t>(bits_.get());
    const uintptr_t from = (start + page - 1) & ~(page - 1);
    const uintptr_t to = (start + size_t(Stride()) * size_t(height_)) & ~(page - 1);
    if (bits_ && to >= from + kFewestPages * page)
        // Older kernels refuse the advice; the pages then come as they are touched.
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
}

void TBitmap::reallocate() {
    if (width_ < 0 || height_ < 0)
        throw std::invalid_argument("TBitmap: negative size");
    bits_.reset();
    const size_t bytes = size_t(Stride()) * size_t(height_);
    if (bytes == 0)
        return;
    // calloc rather than a zeroing new: memory fresh from the system is zero already, so
    // the pages a picture never draws on (most of the hand layer) are never touched.
    bits_.reset(static_cast<uint8_t*>(std::calloc(bytes, 1)));
    if (!bits_)
        throw std::bad_alloc();
}

void TBitmap::FreeBits::operator()(uint8_t* bits) const noexcept {
    std::free(bits);
}
