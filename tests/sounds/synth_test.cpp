#include "synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "wav.h"

namespace {

// ---- ToPcm16 ----

struct PcmCase {
    const char* Name;
    std::vector<double> Signal;
    double PeakDbfs;
    std::vector<int16_t> Expected;
};

void PrintTo(const PcmCase& c, std::ostream* os) {
    *os << c.Name;
}

class ToPcm16Test : public ::testing::TestWithParam<PcmCase> {};

TEST_P(ToPcm16Test, ScalesToThePeak) {
    EXPECT_EQ(ToPcm16(GetParam().Signal, GetParam().PeakDbfs), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToPcm16Test,
    ::testing::Values(
        PcmCase{"FullScale", {0.0, 0.5, -1.0}, 0.0, {0, 16384, -32767}},
        PcmCase{"NegativePeakSetsTheScale", {-4.0, 2.0, 1.0}, 0.0, {-32767, 16384, 8192}},
        // -6.0206 dB is one half: the peak lands on 16383.5, which rounds away from zero.
        PcmCase{"HalfScale", {2.0, -1.0}, -20 * std::log10(2.0), {16384, -8192}},
        // A positive target would clip; it is held at full scale.
        PcmCase{"AboveFullScaleIsHeld", {1.0, -1.0}, 6.0, {32767, -32767}},
        PcmCase{"SilenceStaysSilent", {0.0, 0.0, 0.0}, -3.0, {0, 0, 0}},
        PcmCase{"Empty", {}, -3.0, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The project's sounds ----

struct SoundCase {
    const char* Name;
    std::string_view FileName;
    double MinSeconds, MaxSeconds;
    double PeakDbfs; // the level the sound is scaled to
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.FileName;
}

const SoundFile* FindSound(std::string_view fileName) {
    for (const SoundFile& s : ProjectSounds())
        if (s.FileName == fileName)
            return &s;
    return nullptr;
}

// Facts that any sound played by the program must hold, checked on the samples.
class SoundTest : public ::testing::TestWithParam<SoundCase> {
  protected:
    void SetUp() override {
        const SoundFile* sound = FindSound(GetParam().FileName);
        ASSERT_NE(sound, nullptr) << GetParam().FileName << " is not made";
        samples_ = sound->Synth();
        ASSERT_FALSE(samples_.empty());
    }

    std::vector<int16_t> samples_;
};

TEST_P(SoundTest, LastsItsIntendedTime) {
    const double seconds = double(samples_.size()) / kWavSampleRate;
    EXPECT_GE(seconds, GetParam().MinSeconds);
    EXPECT_LE(seconds, GetParam().MaxSeconds);
}

TEST_P(SoundTest, PeaksAtItsLevelBelowClipping) {
    int peak = 0;
    for (int16_t s : samples_)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767);
    EXPECT_NEAR(peak, 32767 * std::pow(10.0, GetParam().PeakDbfs / 20), 1.0);
}

TEST_P(SoundTest, HasNoDcOffset) {
    double sum = 0;
    for (int16_t s : samples_)
        sum += s;
    EXPECT_LT(std::abs(sum / double(samples_.size())), 0.5);
}

// A loop joins the last sample to the first: both must be silent and reached smoothly,
// or the loop clicks.
TEST_P(SoundTest, StartsAndEndsInSilence) {
    EXPECT_EQ(samples_.front(), 0);
    EXPECT_EQ(samples_.back(), 0);
    constexpr size_t kEdge = 22; // half a millisecond
    for (size_t i = 0; i < kEdge; ++i) {
        EXPECT_LT(std::abs(int(samples_[i])), 2000) << "sample " << i;
        EXPECT_LT(std::abs(int(samples_[samples_.size() - 1 - i])), 200) << "from the end " << i;
    }
}

TEST_P(SoundTest, IsTheSameEveryTime) {
    EXPECT_EQ(FindSound(GetParam().FileName)->Synth(), samples_);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest,
                         ::testing::Values(SoundCase{"Beeps", "alarm01.wav", 2.0, 3.0, -3.0},
                                           SoundCase{"Chime", "alarm02.wav", 2.5, 3.5, -3.0},
                                           SoundCase{"Bell", "alarm03.wav", 3.0, 4.0, -3.0},
                                           SoundCase{"Click", "sethand.wav", 0.03, 0.06, -6.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ProjectSounds, OffersAlarmsAndTheHandClick) {
    std::vector<std::string> names;
    for (const SoundFile& s : ProjectSounds())
        names.emplace_back(s.FileName);
    EXPECT_EQ(names, (std::vector<std::string>{"alarm01.wav", "alarm02.wav", "alarm03.wav",
                                               "sethand.wav"}));
}

// The beep alarm must read as a pattern, not one long tone: count the bursts of sound
// separated by silence in 5 ms windows.
TEST(BeepAlarm, IsTwoGroupsOfThreeBeeps) {
    const std::vector<int16_t> samples = SynthBeepAlarm();
    constexpr size_t kWindow = kWavSampleRate / 200;
    std::vector<double> onsets;
    bool sounding = false;
    for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        int peak = 0;
        for (size_t i = at; i < at + kWindow; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        const bool loud = peak > 1000;
        if (loud && !sounding)
            onsets.push_back(double(at) / kWavSampleRate);
        sounding = loud;
    }
    ASSERT_EQ(onsets.size(), 6u);
    // The pause after each group is longer than the gaps between beeps.
    const double inGroup = onsets[1] - onsets[0];
    EXPECT_NEAR(onsets[2] - onsets[1], inGroup, 0.01);
    EXPECT_GT(onsets[3] - onsets[2], 2 * inGroup);
    const double loopPause = samples.size() / double(kWavSampleRate) - onsets[5] + onsets[0];
    EXPECT_NEAR(loopPause, onsets[3] - onsets[2], 0.01);
}

} // namespace
