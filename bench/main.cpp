// Runs every benchmark, then prints each compared benchmark's ratio to its baseline.
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <hwy/targets.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ratio.h"

namespace {

void BM_Memset(benchmark::State& state) {
    std::vector<unsigned char> buffer(size_t(state.range(0)));
    for (auto _ : state) {
        std::memset(buffer.data(), 0x5A, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<unsigned char> from(size_t(state.range(0)), 1), to(size_t(state.range(0)));
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

// Label format written by Compare(): "vs <baseline> goal <ratio>".
struct Comparison {
    std::string baseline;
    double goal = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repeated runs (--benchmark_repetitions) are judged by their median: the
            // host's other tenants share the caches and memory, and the odd run they slow
            // down says nothing of the code.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.iterations == 0)
                continue;
            const std::string name = run.run_name.str();
            if (!seconds_.count(name))
                order_.push_back(name);
            if (median || !medians_.count(name))
                seconds_[name] = run.GetAdjustedRealTime() /
                                 benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (median)
                medians_.insert(name);
            char baseline[256] = {};
            double goal = 0;
            if (std::sscanf(run.report_label.c_str(), "vs %255s goal %lf", baseline, &goal) >= 1)
                comparisons_[name] = Comparison{baseline, goal};
        }
    }

    void PrintRatios() const {
        if (comparisons_.empty())
            return;
        std::printf("\n%-48s %12s %12s %8s %6s\n", "benchmark", "time", "baseline", "ratio",
                    "goal");
        // By name: repetitions shuffled together arrive in no useful order.
        std::vector<std::string> names = order_;
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            auto c = comparisons_.find(name);
            if (c == comparisons_.end())
                continue;
            auto base = seconds_.find(c->second.baseline);
            if (base == seconds_.end()) {
                std::printf("%-48s (baseline %s did not run)\n", name.c_str(),
                            c->second.baseline.c_str());
                continue;
            }
            const double ratio = seconds_.at(name) / base->second;
            char goal[32] = "-";
            if (c->second.goal > 0)
                std::snprintf(goal, sizeof goal, "%.1f%s", c->second.goal,
                              ratio <= c->second.goal ? "" : " !");
            std::printf("%-48s %12s %12s %8.2f %6s\n", name.c_str(),
                        formatTime(seconds_.at(name)).c_str(), formatTime(base->second).c_str(),
                        ratio, goal);
        }
    }

  private:
    static std::string formatTime(double ns) {
        char text[32];
        if (ns >= 1e6)
            std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
        else
            std::snprintf(text, sizeof text, "%.1f us", ns / 1e3);
        return text;
    }

    std::vector<std::string> order_;
    std::map<std::string, double> seconds_; // adjusted real time per iteration, in ns
    std::set<std::string> medians_;         // whose time is the median of repetitions
    std::map<std::string, Comparison> comparisons_;
};

// The compiled vector unit called `name` (as Highway names them: AVX2, AVX3, NEON ...),
// or 0.
int64_t unitNamed(const std::string& name) {
    for (int64_t bits = HWY_TARGETS; bits != 0; bits &= bits - 1) {
        const int64_t unit = bits & -bits;
        if (name == hwy::TargetName(unit))
            return unit;
    }
    return 0;
}

// Runs the row kernels on the unit TARNBELL_BENCH_UNIT names, every better one left out,
// so that one machine measures each unit it has; prints the unit that runs. False, with a
// message, for a unit not compiled or not offered by the processor.
bool chooseVectorUnit() {
    const char* wanted = std::getenv("TARNBELL_BENCH_UNIT");
    if (wanted != nullptr && *wanted != '\0') {
        const int64_t unit = unitNamed(wanted);
        if (unit == 0 || (hwy::SupportedTargets() & unit) == 0) {
            std::fprintf(stderr, "tarnbell_bench: vector unit %s is not available here\n", wanted);
            return false;
        }
        // Highway's better units have the lower bits.
        hwy::SetSupportedTargetsForTest(hwy::SupportedTargets() & ~(unit - 1));
    }
    const int64_t offered = hwy::SupportedTargets() & HWY_TARGETS;
    std::printf("Vector unit: %s\n", hwy::TargetName(offered & -offered));
    return true;
}

} // namespace

std::string MemsetBaseline(size_t bytes) {
    return "BM_Memset/" + std::to_string(bytes);
}
std::string MemcpyBaseline(size_t bytes) {
    return "BM_Memcpy/" + std::to_string(bytes);
}

void RegisterBaselines(size_t bytes) {
    static std::set<size_t> registered;
    if (!registered.insert(bytes).second)
        return;
    benchmark::RegisterBenchmark("BM_Memset", BM_Memset)->Arg(int64_t(bytes));
    benchmark::RegisterBenchmark("BM_Memcpy", BM_Memcpy)->Arg(int64_t(bytes));
}

void Compare(benchmark::State& state, const std::string& baseline, double goal) {
    state.SetLabel("vs " + baseline + " goal " + std::to_string(goal));
}

int main(int argc, char** argv) {
    // Faces draw text, which needs an application object but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!chooseVectorUnit())
        return 1;
    RatioReporter reporter;
    reporter.SetOutputStream(&std::cout);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
