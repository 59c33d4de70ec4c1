// Lines, rectangles and blits on a 1000 x 1000 picture, each against memset or memcpy of
// the picture's bytes.
#include <benchmark/benchmark.h>

#include "myimage/draw.h"
#include "ratio.h"

using namespace myimage;

namespace {

constexpr int32_t kSide = 1000;
constexpr TColor kKey = 0x00FF00FF;

size_t PictureBytes() {
    TPixelBuffer probe;
    CreatePixelBuffer24(probe, kSide, kSide);
    const size_t bytes = size_t(probe.ImageSize);
    FreePixelBuffer(probe);
    return bytes;
}

// A face template: a disc of colour on fuchsia, the disc covering half the picture, so
// rows through it hold a key run, a colour run and a key run.
void PaintFace(TPixelBuffer& buffer) {
    const int64_t centre = kSide / 2, radius = 399; // pi * 399^2 is half of 1000^2
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            const int64_t dx = x - centre, dy = y - centre;
            const TColor colour = MakeColor(x & 0xFF, y & 0xFF, (x + y) & 0xFF);
            WritePixel(buffer, x, y, dx * dx + dy * dy < radius * radius ? colour : kKey);
        }
}

// Alternating key and colour pixels: half the pixels are the key, every run is one long.
void PaintAlternating(TPixelBuffer& buffer) {
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x)
            WritePixel(buffer, x, y, (x + y) % 2 ? kKey : MakeColor(x & 0xFF, y & 0xFF, 99));
}

void BM_FillRectangle(benchmark::State& state) {
    TPixelBuffer buffer;
    CreatePixelBuffer24(buffer, kSide, kSide);
    for (auto _ : state) {
        FillRectangle(buffer, 0, 0, kSide, kSide, 0x00336699);
        benchmark::DoNotOptimize(buffer.Bits);
        benchmark::ClobberMemory();
    }
    Compare(state, MemsetBaseline(size_t(buffer.ImageSize)), 1.3);
    FreePixelBuffer(buffer);
}

void KeyedCopyOf(benchmark::State& state, void (*paint)(TPixelBuffer&), double goal) {
    TPixelBuffer src, dst;
    CreatePixelBuffer24(src, kSide, kSide);
    CreatePixelBuffer24(dst, kSide, kSide);
    paint(src);
    for (auto _ : state) {
        KeyedCopy(dst, 0, 0, kSide, kSide, src, 0, 0, kKey);
        benchmark::DoNotOptimize(dst.Bits);
        benchmark::ClobberMemory();
    }
    Compare(state, MemcpyBaseline(size_t(dst.ImageSize)), goal);
    FreePixelBuffer(src);
    FreePixelBuffer(dst);
}

void BM_KeyedCopyFace(benchmark::State& state) {
    KeyedCopyOf(state, PaintFace, 2);
}
void BM_KeyedCopyAlternating(benchmark::State& state) {
    KeyedCopyOf(state, PaintAlternating, 3);
}

void BM_BlendPercent50(benchmark::State& state) {
    TPixelBuffer src, dst;
    CreatePixelBuffer24(src, kSide, kSide);
    CreatePixelBuffer24(dst, kSide, kSide);
    PaintFace(src);
    for (auto _ : state) {
        BlendPercent(dst, src, 50, kKey);
        benchmark::DoNotOptimize(dst.Bits);
        benchmark::ClobberMemory();
    }
    Compare(state, MemcpyBaseline(size_t(dst.ImageSize)), 2.5);
    FreePixelBuffer(src);
    FreePixelBuffer(dst);
}

// A 32-bit source whose alpha runs through every value along each row.
void BM_CopyAreaAlpha(benchmark::State& state) {
    TPixelBuffer src, dst;
    CreatePixelBuffer32(src, kSide, kSide);
    CreatePixelBuffer24(dst, kSide, kSide);
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            WritePixel(src, x, y, MakeColor(x & 0xFF, y & 0xFF, 200));
            PixelAddress(src, x, y)[3] = uint8_t(x * 255 / (kSide - 1));
        }
    TClipRect clip;
    InitClipRect(clip, 0, 0, kSide, kSide);
    for (auto _ : state) {
        CopyArea(dst, 0, 0, kSide, kSide, src, 0, 0, kSide, kSide, clip);
        benchmark::DoNotOptimize(dst.Bits);
        benchmark::ClobberMemory();
    }
    Compare(state, MemcpyBaseline(size_t(dst.ImageSize)), 8);
    FreePixelBuffer(src);
    FreePixelBuffer(dst);
}

const bool registered = [] {
    RegisterBaselines(PictureBytes());
    benchmark::RegisterBenchmark("BM_FillRectangle", BM_FillRectangle);
    benchmark::RegisterBenchmark("BM_KeyedCopyFace", BM_KeyedCopyFace);
    benchmark::RegisterBenchmark("BM_KeyedCopyAlternating", BM_KeyedCopyAlternating);
    benchmark::RegisterBenchmark("BM_BlendPercent50", BM_BlendPercent50);
    benchmark::RegisterBenchmark("BM_CopyAreaAlpha", BM_CopyAreaAlpha);
    return true;
}();

} // namespace
