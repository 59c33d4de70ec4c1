#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Alarms sit 3 dB under full scale; the tick is quieter, it only confirms a drag.
constexpr double kAlarmPeakDbfs = -3.0;
constexpr double kClickPeakDbfs = -6.0;

// One sine component of a sound: its frequency as a multiple of the note's, its level,
// and the time constant of its exponential decay in seconds.
struct Partial {
    double Ratio;
    double Amplitude;
    double Decay;
};

size_t SampleCount(double seconds) {
    return size_t(std::lround(seconds * kWavSampleRate));
}

// Rises from 0 at x = 0 to 1 at x = 1 along half a cosine: no corner at either end.
double SmoothRise(double x) {
    return x >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * x);
}

// Adds a struck note from `start` to the end of the signal: every partial starts at
// once and dies away at its own rate, after an attack of `attack` seconds.
void AddStrike(std::vector<double>& signal, double start, double frequency,
               std::span<const Partial> partials, double attack) {
    for (size_t i = SampleCount(start); i < signal.size(); ++i) {
        const double t = double(i) / kWavSampleRate - start;
        double v = 0;
        for (const Partial& p : partials)
            v += p.Amplitude * std::exp(-t / p.Decay) * std::sin(2 * kPi * p.Ratio * frequency * t);
        signal[i] += SmoothRise(t / attack) * v;
    }
}

// Adds a held tone from `start` for `length` seconds with soft attack and release.
void AddBeep(std::vector<double>& signal, double start, double length, double frequency,
             std::span<const Partial> partials, double attack, double release) {
    const size_t first = SampleCount(start);
    if (first >= signal.size())
        return;
    const size_t count = std::min(SampleCount(length), signal.size() - first);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kWavSampleRate;
        const double envelope = SmoothRise(t / attack) * SmoothRise((length - t) / release);
        double v = 0;
        for (const Partial& p : partials)
            v += p.Amplitude * std::exp(-t / p.Decay) * std::sin(2 * kPi * p.Ratio * frequency * t);
        signal[first + i] += envelope * v;
    }
}

// Pulls the first and last samples to exactly zero over the given times, so that a
// looped sound joins itself without a step.
void FadeEdges(std::vector<double>& signal, double fadeIn, double fadeOut) {
    const size_t n = signal.size();
    const size_t in = std::min(SampleCount(fadeIn), n);
    const size_t out = std::min(SampleCount(fadeOut), n);
    for (size_t i = 0; i < in; ++i)
        signal[i] *= SmoothRise(double(i) / double(in));
    for (size_t i = 0; i < out; ++i)
        signal[n - 1 - i] *= SmoothRise(double(i) / double(out));
}

// Removes the mean with a Hann-shaped correction: the edges stay at zero and the
// correction is a slow swell far below hearing.
void RemoveDc(std::vector<double>& signal) {
    const size_t n = signal.size();
    if (n < 3)
        return;
    double sum = 0;
    for (double v : signal)
        sum += v;
    std::vector<double> window(n);
    double windowSum = 0;
    for (size_t i = 0; i < n; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n - 1));
        windowSum += window[i];
    }
    for (size_t i = 0; i < n; ++i)
        signal[i] -= sum * window[i] / windowSum;
}

std::vector<int16_t> Finish(std::vector<double> signal, double fadeIn, double fadeOut,
                            double peakDbfs) {
    FadeEdges(signal, fadeIn, fadeOut);
    RemoveDc(signal);
    return ToPcm16(signal, peakDbfs);
}

} // namespace

std::vector<int16_t> ToPcm16(std::span<const double> signal, double peakDbfs) {
    double peak = 0;
    for (double v : signal)
        peak = std::max(peak, std::abs(v));
    std::vector<int16_t> pcm(signal.size(), 0);
    if (peak == 0)
        return pcm;
    const double scale = 32767.0 * std::pow(10.0, std::min(peakDbfs, 0.0) / 20.0) / peak;
    for (size_t i = 0; i < signal.size(); ++i)
        pcm[i] = int16_t(std::clamp(std::lround(signal[i] * scale), -32767L, 32767L));
    return pcm;
}

std::vector<int16_t> SynthBeepAlarm() {
    // A touch of second and third harmonic keeps the beep audible on small speakers; the
    // slow sag inside each beep takes the edge off a flat tone.
    constexpr Partial kTone[] = {{1, 1.0, 0.5}, {2, 0.18, 0.3}, {3, 0.05, 0.2}};
    constexpr double kFrequency = 880;
    constexpr double kBeep = 0.14, kGap = 0.08, kPeriod = 1.25, kLead = 0.02;
    std::vector<double> signal(SampleCount(2 * kPeriod), 0.0);
    for (int group = 0; group < 2; ++group)
        for (int beep = 0; beep < 3; ++beep)
            AddBeep(signal, kLead + group * kPeriod + beep * (kBeep + kGap), kBeep, kFrequency,
                    kTone, 0.01, 0.025);
    return Finish(std::move(signal), 0.005, 0.005, kAlarmPeakDbfs);
}

std::vector<int16_t> SynthChimeAlarm() {
    // Partials of a struck bar: the higher and the less harmonic, the sooner they fade.
    constexpr Partial kBar[] = {
        {1, 1.0, 0.55}, {2, 0.35, 0.35}, {3, 0.12, 0.2}, {4.16, 0.1, 0.12}, {5.43, 0.05, 0.08}};
    constexpr double kNotes[] = {783.99, 1046.50, 1318.51}; // G5, C6, E6
    constexpr double kSpacing = 0.29, kLead = 0.01;
    std::vector<double> signal(SampleCount(3.0), 0.0);
    for (size_t n = 0; n < std::size(kNotes); ++n)
        AddStrike(signal, kLead + double(n) * kSpacing, kNotes[n], kBar, 0.002);
    return Finish(std::move(signal), 0.005, 0.15, kAlarmPeakDbfs);
}

std::vector<int16_t> SynthBellAlarm() {
    // The partials of a church bell relative to its prime: hum an octave below, a minor
    // third (tierce), a fifth, the nominal an octave above, and slightly stretched upper
    // partials. Hum and prime come in close pairs whose slow beat makes the bell shimmer.
    constexpr Partial kBell[] = {
        {0.5, 0.3, 1.3},     {0.5018, 0.25, 1.2}, {1.0, 0.28, 1.0},    {1.0026, 0.22, 0.95},
        {1.183, 0.45, 0.8},  {1.506, 0.15, 0.6},  {2.0, 0.45, 0.6},    {2.514, 0.18, 0.4},
        {2.662, 0.12, 0.35}, {3.011, 0.1, 0.3},   {4.166, 0.05, 0.18},
    };
    constexpr double kPrime = 220; // A3: the hum sounds at 110 Hz
    std::vector<double> signal(SampleCount(4.0), 0.0);
    AddStrike(signal, 0.005, kPrime, kBell, 0.004);
    return Finish(std::move(signal), 0.005, 0.7, kAlarmPeakDbfs);
}

std::vector<int16_t> SynthHandClick() {
    // A knock of a few quickly damped tones, like a light wooden tick.
    constexpr Partial kTick[] = {{1, 0.6, 0.007}, {2, 1.0, 0.004}, {4.3, 0.25, 0.002}};
    std::vector<double> signal(SampleCount(0.04), 0.0);
    AddStrike(signal, 0.0005, 1200, kTick, 0.0006);
    return Finish(std::move(signal), 0.0005, 0.008, kClickPeakDbfs);
}

std::span<const SoundFile> ProjectSounds() {
    static constexpr SoundFile kSounds[] = {
        {"alarm01.wav", SynthBeepAlarm},
        {"alarm02.wav", SynthChimeAlarm},
        {"alarm03.wav", SynthBellAlarm},
        {"sethand.wav", SynthHandClick},
    };
    return kSounds;
}
