// CPU load of the real main window while it runs its event loop: five timers ringing at
// the largest size whose window fits the screen, five ringing at the ladder's top (wider
// than a 1920-pixel screen), and the window idle with nothing counting. Each case
// builds TF_Main, arranges its timers through the same calls the tests use, shows the
// window, lets the loop run 20 seconds and reports the process's CPU time (user + system,
// all threads) as a share of one core.
//
// Run it on a real display, or under Xvfb as bench/README.md shows; the offscreen
// platform paints nothing and would flatter the figures.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "app/mainwindow.h"
#include "app/slotlist.h"
#include "app/timerslot.h"
#include "app/windowlayout.h"
#include "layout/metrics.h"
#include "platform/screenmetrics.h"

namespace {

constexpr int kSettleMs = 2500; // long enough for one-second timers to start ringing
constexpr int kMeasureMs = 20000;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

enum class TLoad { Idle, FiveRingingFitting, FiveRingingLadderTop };

// The largest step at which the window with its frame is no wider than the screen.
void FitToScreen(const TF_Main& form) {
    const TScreenMetrics& screen = ScreenMetrics();
    for (int32_t index = kSizeSteps - 1; index > 0; --index) {
        SetClockSize(SizeLadder[index], true, true);
        if (form.width() + 2 * screen.FrameHeight() <= screen.ScreenWidth())
            return;
    }
    SetClockSize(SizeLadder[0], true, true);
}

void BM_WindowCpu(benchmark::State& state, TLoad load) {
    for (auto _ : state) {
        auto form = std::make_unique<TF_Main>();
        form->P_Banner->hide(); // the same window on every run, whatever the draw
        SetClockSize(SizeLadder[kSizeSteps - 1], true, true);
        const bool ringing = load != TLoad::Idle;
        if (ringing) {
            while (SlotCount < kSlotCapacity)
                AddTimer();
            if (load == TLoad::FiveRingingFitting)
                FitToScreen(*form);
            for (int32_t k = 0; k < SlotCount; ++k) {
                SetSlotDigits(Slots[k], 0, 0, 1);
                ApplySlotCommand(Slots[k], scSet);
                ApplySlotCommand(Slots[k], scStart);
            }
        }
        form->show();
        RunLoop(kSettleMs);
        for (int32_t k = 0; k < SlotCount; ++k)
            if (ringing && !SlotRings(Slots[k]))
                state.SkipWithError("a timer did not ring");

        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = CpuSeconds();
        RunLoop(kMeasureMs);
        const double cpu = CpuSeconds() - cpuBefore;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * cpu / elapsed;
        state.counters["clock_size"] = ClockSize;
        state.counters["timers"] = SlotCount;
        state.counters["window_width"] = form->width();
        form.reset();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_WindowCpu/idle", BM_WindowCpu, TLoad::Idle)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_WindowCpu/five_ringing_fitting", BM_WindowCpu,
                                 TLoad::FiveRingingFitting)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_WindowCpu/five_ringing_ladder_top", BM_WindowCpu,
                                 TLoad::FiveRingingLadderTop)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
