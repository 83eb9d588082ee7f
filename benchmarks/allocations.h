#pragma once

#include <benchmark/benchmark.h>

/// Runs `step` for each iteration, and reports how many times on average it called `new`.
void RunCountingAllocations(benchmark::State& state, const std::function<void()>& step);
