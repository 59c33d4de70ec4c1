#include "myimage/png.h"

#include <spng.h>

#include <cstddef>
#include <memory>
#include <sstream>

namespace myimage {

namespace {

// Bounds for untrusted data: a few bytes of header or a small compressed stream must
// not make us allocate gigabytes. The program's own pictures are far smaller.
constexpr uint32_t kMaxSide = 16384;
constexpr size_t kMaxDecodedBytes = size_t(64) << 20;
constexpr size_t kMaxChunkBytes = size_t(8) << 20;
constexpr size_t kMaxChunkCacheBytes = size_t(16) << 20;

struct SpngContextDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextDeleter>;

// Turns a libspng failure into an error that says which step of reading failed and why.
void check(int result, const char* what) {
    if (result != 0)
        throw PngError(std::string(what) + ": " + spng_strerror(result));
}

// The decoded picture, top row first, bytes red, green, blue (and alpha).
struct DecodedImage {
    uint32_t Width = 0;
    uint32_t Height = 0;
    bool HasAlpha = false;
    std::unique_ptr<uint8_t[]> Pixels;
};

// Whether the image has alpha: an alpha channel, or a palette whose entries carry alphas
// (a tRNS chunk). A grey or colour image without alpha channel stays opaque even with a
// tRNS key colour, as colour images without alpha load into 24-bit buffers.
bool hasAlpha(spng_ctx* ctx, const spng_ihdr& ihdr) {
    if (ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
        ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)
        return true;
    if (ihdr.color_type != SPNG_COLOR_TYPE_INDEXED)
        return false;
    spng_trns trns;
    const int result = spng_get_trns(ctx, &trns);
    if (result == SPNG_ECHUNKAVAIL)
        return false;
    check(result, "Cannot read the PNG chunks before the image data");
    return true;
}

// Feeds the decoder from the stream and notes whether it ever asked for more than was left.
struct StreamSource {
    std::istream& Stream;
    bool CutShort = false;
};

int readStream(spng_ctx*, void* user, void* target, size_t length) {
    auto& source = *static_cast<StreamSource*>(user);
    // An exception must not unwind through the C library.
    try {
        source.Stream.read(static_cast<char*>(target), std::streamsize(length));
        if (size_t(source.Stream.gcount()) == length)
            return 0;
    } catch (...) {
        return SPNG_IO_ERROR;
    }
    source.CutShort = true;
    return SPNG_IO_EOF;
}

DecodedImage decode(std::istream& stream) {
    SpngContext ctx(spng_ctx_new(0));
    if (!ctx)
        throw PngError("Cannot create a PNG decoder");
    check(spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide), "Cannot set up the PNG decoder");
    check(spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes),
          "Cannot set up the PNG decoder");
    StreamSource source{stream};
    check(spng_set_png_stream(ctx.get(), readStream, &source), "Cannot set up the PNG decoder");

    spng_ihdr ihdr;
    check(spng_get_ihdr(ctx.get(), &ihdr), "Cannot read the PNG image header");

    DecodedImage image;
    image.Width = ihdr.width;
    image.Height = ihdr.height;
    image.HasAlpha = hasAlpha(ctx.get(), ihdr);
    // Every colour type and bit depth converts to 8-bit RGB(A); 16-bit samples keep their
    // high byte.
    const int format = image.HasAlpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;

    size_t size = 0;
    check(spng_decoded_image_size(ctx.get(), format, &size), "Cannot read the PNG image header");
    if (size > kMaxDecodedBytes)
        throw PngError("PNG image of " + std::to_string(ihdr.width) + " x " +
                       std::to_string(ihdr.height) + " pixels is too large to load");
    // Left uninitialised: a header that promises more than the data holds costs no more
    // than the address space.
    image.Pixels = std::make_unique_for_overwrite<uint8_t[]>(size);
    check(spng_decode_image(ctx.get(), image.Pixels.get(), size, format, SPNG_DECODE_TRNS),
          "Cannot decode the PNG image data");
    // Reads on to IEND, so a file cut short after its image data is refused too. libspng
    // forgives a file that ends inside IEND's checksum; we do not.
    check(spng_decode_chunks(ctx.get()), "Cannot read the PNG chunks after the image data");
    if (source.CutShort)
        throw PngError("Cannot read the PNG image: the data ends inside its last chunk");
    return image;
}

} // namespace

void LoadPngStream(TPixelBuffer& buffer, std::istream& stream) {
    // Decode completely before touching the buffer, so that a bad file leaves it as it was.
    const DecodedImage image = decode(stream);

    const auto width = int32_t(image.Width);
    const auto height = int32_t(image.Height);
    if (image.HasAlpha)
        CreatePixelBuffer32(buffer, width, height);
    else
        CreatePixelBuffer24(buffer, width, height);

    const size_t channels = image.HasAlpha ? 4 : 3;
    const size_t rowBytes = size_t(width) * channels;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* source = image.Pixels.get() + size_t(y) * rowBytes;
        uint8_t* target = RowAddress(buffer, y);
        for (int32_t x = 0; x < width; ++x) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            if (image.HasAlpha)
                target[3] = source[3];
            source += channels;
            target += buffer.BytesPerPixel;
        }
    }
}

void LoadPngResource(TPixelBuffer& buffer, const TResourceName& name, const TResourceTable& table) {
    ClearPixelBuffer(buffer);
    const TResource* resource = table.Find("PNGIMAGE", name);
    if (!resource) {
        const std::string text = std::holds_alternative<int>(name)
                                     ? std::to_string(std::get<int>(name))
                                     : "\"" + std::get<std::string>(name) + "\"";
        throw PngError("Cannot load PNG image: resource PNGIMAGE " + text + " not found");
    }
    std::istringstream stream(std::string(resource->Data.begin(), resource->Data.end()));
    LoadPngStream(buffer, stream);
}

} // namespace myimage
