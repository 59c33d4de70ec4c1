/*
 * Encodes 8-bit pixels to PNG with libspng in memory and opens the target only once the encoded
 * bytes are complete, so a failed encoding leaves an existing file untouched. WritePixelBufferPng
 * repacks a pixel buffer into tight RGB rows and passes them to WritePngFile, which encodes,
 * writes and throws on failure.
 */
#include "png_writer.h"

#include <spng.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

void WritePngFile(const std::string& path, int32_t width, int32_t height, int channels,
                  std::span<const uint8_t> pixels) {
    if (size_t(width) * size_t(height) * size_t(channels) != pixels.size())
        throw std::runtime_error("WritePngFile: pixel data does not match the size");
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(width);
    ihdr.height = uint32_t(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = channels == 4 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx.get(), &ihdr);
    int err = spng_encode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
    if (err)
        throw std::runtime_error(std::string("PNG encoding failed: ") + spng_strerror(err));
    size_t size = 0;
    // The encoder hands over a malloc'd buffer that the caller must free. This call also
    // overwrites err, so the message below reports its own failure.
    std::unique_ptr<void, decltype(&free)> png(spng_get_png_buffer(ctx.get(), &size, &err), free);
    if (!png)
        throw std::runtime_error(std::string("PNG encoding failed: ") + spng_strerror(err));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(png.get()), std::streamsize(size));
    // Closing flushes the stream, so the check below also catches a write that fails only at the
    // end, as on a full disk.
    out.close();
    if (!out)
        throw std::runtime_error("Cannot write " + path);
}

void WritePixelBufferPng(const std::string& path, const myimage::TPixelBuffer& buffer) {
    std::vector<uint8_t> rgb(size_t(buffer.Width) * size_t(buffer.Height) * 3);
    uint8_t* out = rgb.data();
    for (int32_t y = 0; y < buffer.Height; ++y) {
        const uint8_t* p = myimage::RowAddress(buffer, y);
        // The bytes are stored blue first: 10 20 30 goes out as 30 20 10. Stepping by
        // BytesPerPixel skips a fourth byte.
        for (int32_t x = 0; x < buffer.Width; ++x, p += buffer.BytesPerPixel) {
            *out++ = p[2];
            *out++ = p[1];
            *out++ = p[0];
        }
    }
    WritePngFile(path, buffer.Width, buffer.Height, 3, rgb);
}
