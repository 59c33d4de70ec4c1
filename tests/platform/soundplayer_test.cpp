// The volume the sound module gives a sound as it fades in.
#include "platform/soundplayer.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

struct FadeCase {
    const char* name;
    // The full volume and the length of the fade up to it.
    TSoundLevel level;
    milliseconds elapsed;
    float volume;
};

class VolumeAfterTest : public ::testing::TestWithParam<FadeCase> {};

// The volume is the full one times elapsed over fade length, and never more than the full one:
// 0.75 after 5000 of 10000 ms gives 0.375. A fade of length 0 gives the full volume at once.
TEST_P(VolumeAfterTest, RisesEvenlyFromSilenceToTheVolume) {
    EXPECT_FLOAT_EQ(VolumeAfter(GetParam().level, GetParam().elapsed), GetParam().volume);
}

// The last argument names each test after its case, so the names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Levels, VolumeAfterTest,
    ::testing::Values(
        FadeCase{"NoFadeFullAtOnce", {1.0f, milliseconds(0)}, milliseconds(0), 1.0f},
        FadeCase{"NoFadeQuarterAtOnce", {0.25f, milliseconds(0)}, milliseconds(0), 0.25f},
        FadeCase{"FadeStartsSilent", {0.5f, milliseconds(10000)}, milliseconds(0), 0.0f},
        FadeCase{"FadeOneSecondIn", {1.0f, milliseconds(10000)}, milliseconds(1000), 0.1f},
        FadeCase{
            "FadeHalfWayToThreeQuarters", {0.75f, milliseconds(10000)}, milliseconds(5000), 0.375f},
        FadeCase{"FadeDone", {0.75f, milliseconds(10000)}, milliseconds(10000), 0.75f},
        FadeCase{"FadeLongDone", {0.25f, milliseconds(10000)}, milliseconds(600000), 0.25f}),
    [](const ::testing::TestParamInfo<FadeCase>& info) { return info.param.name; });

} // namespace
