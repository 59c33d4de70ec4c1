// What keeping the timers costs each command: formatting and parsing five timers, and
// writing timers.dat through a temporary file that replaces it (QSaveFile, which syncs the
// file to the disk before the rename). The write runs in TMPDIR.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/timersfile.h"

namespace {

using namespace std::chrono;

std::vector<TKeptSlot> FiveTimers() {
    const TWallTime deadline = TWallTime(sys_days(year(2026) / 12 / 16)) + hours(5);
    return {
        {TKeptState::Running, 0, 25, 0, 0, deadline, "Tea", false, 1, {}},
        {TKeptState::Paused, 1, 0, 0, 1520, {}, "Bread", false, 1, {}},
        {TKeptState::Stopped, 0, 5, 0, 0, {}, "???", false, 1, {}},
        {TKeptState::Ringing, 0, 0, 30, 0, deadline - minutes(3), "Eggs", false, 1, {}},
        {TKeptState::Stopped, 5, 0, 0, 0, {}, "Laundry \\ 18 chars", false, 1, {}},
    };
}

void BM_FormatTimers(benchmark::State& state) {
    const std::vector<TKeptSlot> timers = FiveTimers();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatTimers(timers));
}
BENCHMARK(BM_FormatTimers);

void BM_ParseTimers(benchmark::State& state) {
    const std::string text = FormatTimers(FiveTimers());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseTimers(text));
}
BENCHMARK(BM_ParseTimers);

void BM_WriteTimersFile(benchmark::State& state) {
    const std::vector<TKeptSlot> timers = FiveTimers();
    QTemporaryDir dir;
    const std::string path = dir.filePath("timers.dat").toStdString();
    for (auto _ : state)
        WriteTimersFile(path, timers);
}
BENCHMARK(BM_WriteTimersFile)->Unit(benchmark::kMicrosecond);

} // namespace
