// Whole clock-face frames, as a counting face draws once a second and a ringing face
// 25 times a second: their frames tick through the seconds (and so come from the kept
// pictures). A stopped face is drawn on and on at the same time left, as a resting face
// is: its first two frames step by step, every later one from the picture its third keeps.
#include <benchmark/benchmark.h>

#include <string>

#include "app/sizepictures.h"
#include "face/clockface.h"
#include "face/dotsprites.h"
#include "face/faceskin.h"
#include "layout/metrics.h"
#include "myimage/png.h"
#include "ratio.h"

namespace {

struct FaceState {
    const char* name;
    int32_t remaining;
    bool counting;
    int32_t blink;
};

constexpr FaceState kStates[] = {
    {"stopped", 0, false, 0},
    {"longest_spiral", 4 * 3600 + 59 * 60 + 59, true, 0},
    {"ringing", -7, true, 50},
};

size_t FaceBytes(int32_t size) {
    return size_t((size * 3 + 3) & ~3) * size_t(size);
}

void BM_DrawClockFace(benchmark::State& state, const FaceState& face) {
    const int32_t size = int32_t(state.range(0));
    if (DotSheet.Width == 0) {
        BuildDotSprites();
        myimage::LoadPngResource(DotSheet, kDotSheetResourceId);
    }
    TPictureHolder hand, white, alarm, digits, clock;
    RebuildSizePictures({hand, white, alarm, digits}, size, size);
    myimage::TPixelBuffer buffer;
    PrepareImageBuffer(clock, buffer, size);
    THandPoints points{};
    BlinkLevel = face.blink;
    int32_t tick = 0;
    for (auto _ : state) {
        const int32_t remaining = face.counting ? face.remaining - tick : face.remaining;
        tick ^= 1;
        DrawClockFace({buffer, remaining, face.counting, points, &clock});
        benchmark::ClobberMemory();
    }
    ForgetAlarmSkin(); // its picture goes with this function
    Compare(state, MemsetBaseline(FaceBytes(size)), size == 1000 ? 8 : 0);
}

// Start-up draws the pictures every face shares once, at the window's size.
void BM_RebuildSizePictures(benchmark::State& state) {
    const int32_t size = int32_t(state.range(0));
    TPictureHolder hand, white, alarm, digits;
    for (auto _ : state) {
        RebuildSizePictures({hand, white, alarm, digits}, size, size);
        benchmark::ClobberMemory();
    }
    ForgetAlarmSkin();
}
BENCHMARK(BM_RebuildSizePictures)->Arg(406)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] const bool kRegistered = [] {
    for (int64_t size : {172, 388, 1000}) {
        RegisterBaselines(FaceBytes(int32_t(size)));
        for (const FaceState& face : kStates)
            benchmark::RegisterBenchmark((std::string("BM_DrawClockFace/") + face.name).c_str(),
                                         BM_DrawClockFace, face)
                ->Arg(size);
    }
    return true;
}();

} // namespace
