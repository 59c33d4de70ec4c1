// Flood fill and gradients on a 1000 x 1000 24-bit picture, against memset of its bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "myimage/gradient.h"
#include "myimage/pixelbuffer.h"
#include "myimage/seedfill.h"
#include "ratio.h"

namespace {

using namespace myimage;

constexpr int32_t kSize = 1000;
constexpr size_t kBytes = size_t(kSize) * kSize * 3; // rows of 3000 bytes need no padding

[[maybe_unused]] const bool kBaselinesRegistered = (RegisterBaselines(kBytes), true);

constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kFuchsia = 0x00FF00FF;

// The stops of the round face.
const TGradientStop kFaceStops[] = {
    {0x00ECF0F0, 0}, {0x00FFFFFF, 25}, {0x00ECF0F0, 50}, {0x00FFFFFF, 75}, {0x00ECF0F0, 100}};

// Each iteration refills the whole buffer: the fill colours alternate, so every run
// starts from a buffer entirely of the other colour.
void BM_SeedFillWholeBuffer(benchmark::State& state) {
    TPixelBuffer buffer;
    CreatePixelBuffer24(buffer, kSize, kSize);
    TRect unused;
    bool white = true;
    for (auto _ : state) {
        SeedFill(buffer, kSize / 2, kSize / 2, white ? kWhite : 0, false, unused);
        white = !white;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
    Compare(state, MemsetBaseline(kBytes), 4);
    FreePixelBuffer(buffer);
}
BENCHMARK(BM_SeedFillWholeBuffer)->Unit(benchmark::kMicrosecond);

// A white disc on fuchsia filling the picture, as the face background is painted.
void paintDisc(TPixelBuffer& buffer) {
    const double centre = (kSize - 1) / 2.0, radius = kSize / 2.0 - 5;
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < kSize; ++x) {
            const double dx = x - centre, dy = y - centre;
            WritePixel(buffer, x, y, dx * dx + dy * dy <= radius * radius ? kWhite : kFuchsia);
        }
}

using Painter = void (*)(TPixelBuffer&, const TGradientStop*, int32_t, bool, TColor);

// The painted disc is restored outside the timed part of each iteration.
void paintFace(benchmark::State& state, Painter painter, double goal) {
    TPixelBuffer buffer;
    CreatePixelBuffer24(buffer, kSize, kSize);
    paintDisc(buffer);
    const std::vector<uint8_t> disc(buffer.Bits, buffer.Bits + buffer.ImageSize);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(buffer.Bits, disc.data(), disc.size());
        state.ResumeTiming();
        painter(buffer, kFaceStops, 5, true, kWhite);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
    Compare(state, MemsetBaseline(kBytes), goal);
    FreePixelBuffer(buffer);
}

void BM_LinearGradientDisc(benchmark::State& state) {
    paintFace(state, LinearGradient, 8);
}
BENCHMARK(BM_LinearGradientDisc)->Unit(benchmark::kMicrosecond);

void BM_ConicGradientDisc(benchmark::State& state) {
    paintFace(state, ConicGradient, 60);
}
BENCHMARK(BM_ConicGradientDisc)->Unit(benchmark::kMicrosecond);

} // namespace
