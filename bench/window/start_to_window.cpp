// Start-up to a window on screen: the real program against a minimal Qt window with a
// menu bar built the same way (minimal_window.cpp). Each run starts a program, waits for
// the X server to report a top-level window of it mapped, and kills it; the two programs
// take turns, each going first every other time, so a busy moment of the machine falls on
// both alike. Reports each one's median and their ratio.
//
//   window_start_bench PROGRAM MINIMAL_WINDOW [RUNS]   (needs a display, see README.md)
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string ProgramPath, MinimalPath;
int Runs = 15;

// Watches the root window for windows being mapped.
class MapWatch {
  public:
    MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        ok_ = true;
    }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;
    ~MapWatch() { xcb_disconnect(connection_); }

    bool ok() const { return ok_; }

    // Drops whatever arrived before.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits up to the deadline for a top-level (not override-redirect) window to be mapped.
    bool waitForMap(Clock::time_point deadline) {
        const int fd = xcb_get_file_descriptor(connection_);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped =
                    (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
        }
        return false;
    }

  private:
    xcb_connection_t* connection_;
    bool ok_ = false;
};

// Milliseconds from starting the program to its window being mapped; negative on failure.
double StartToWindow(MapWatch& watch, const std::string& program) {
    watch.drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = pid > 0 && watch.waitForMap(start + std::chrono::seconds(20));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    usleep(100000); // let the server forget the window before the next start
    return mapped ? ms : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_StartToWindow(benchmark::State& state) {
    MapWatch watch;
    if (!watch.ok()) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        std::vector<double> program, minimal;
        for (int run = 0; run < Runs; ++run) {
            // Each goes first every other time: a start just after another one is slower
            // (by about 5 % here, the killed program's resources still being freed).
            if (run % 2 == 0) {
                program.push_back(StartToWindow(watch, ProgramPath));
                minimal.push_back(StartToWindow(watch, MinimalPath));
            } else {
                minimal.push_back(StartToWindow(watch, MinimalPath));
                program.push_back(StartToWindow(watch, ProgramPath));
            }
            if (program.back() < 0 || minimal.back() < 0) {
                state.SkipWithError("a window did not appear");
                return;
            }
        }
        const double programMs = Median(program), minimalMs = Median(minimal);
        state.SetIterationTime(programMs / 1000);
        state.counters["program_ms"] = programMs;
        state.counters["minimal_ms"] = minimalMs;
        state.counters["ratio"] = programMs / minimalMs;
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM MINIMAL_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    ProgramPath = argv[1];
    MinimalPath = argv[2];
    if (argc > 3)
        Runs = std::max(1, std::atoi(argv[3]));
    benchmark::RegisterBenchmark("BM_StartToWindow", BM_StartToWindow)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
