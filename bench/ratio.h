// Ties a benchmark to the baseline it is judged against.
//
// Every benchmark that calls Compare() is printed, after the usual table, with its time
// divided by the time of its baseline from the same run (memset for writes, memcpy for
// copies) and the goal for that ratio, if any.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

// Name of the baseline benchmark that sets (memset) or copies (memcpy) that many bytes.
std::string MemsetBaseline(size_t bytes);
std::string MemcpyBaseline(size_t bytes);

// Registers the baselines for that many bytes (once per size).
void RegisterBaselines(size_t bytes);

// goal <= 0: report the ratio without a goal.
void Compare(benchmark::State& state, const std::string& baseline, double goal);
