// Writes 8-bit RGB or RGBA PNG files for the project's generators and renderers.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "myimage/pixelbuffer.h"

// pixels: height rows of width pixels, top row first, 3 (RGB) or 4 (RGBA) bytes each.
// Raises std::runtime_error with the reason when the file cannot be written.
void WritePngFile(const std::string& path, int32_t width, int32_t height, int channels,
                  std::span<const uint8_t> pixels);

// Writes a 24- or 32-bit pixel buffer as an RGB PNG (alpha is left out).
void WritePixelBufferPng(const std::string& path, const myimage::TPixelBuffer& buffer);
