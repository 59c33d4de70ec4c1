// Writes 8-bit RGB or RGBA PNG files for the project's generators and renderers.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// pixels: height rows of width pixels, top row first, 3 (RGB) or 4 (RGBA) bytes each.
// Raises std::runtime_error with the reason when the file cannot be written.
void WritePngFile(const std::string& path, int32_t width, int32_t height, int channels,
                  std::span<const uint8_t> pixels);
