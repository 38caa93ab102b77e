#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Counts only `work` towards this iteration of a case that uses manual time.
template <class Work>
void Timed(benchmark::State& state, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// A case and its floor run the same number of times, so they do the very same work.
#define POBRIX_BENCH(function, iterations, unit) \
  BENCHMARK(function)->UseManualTime()->Iterations(iterations)->Unit(benchmark::unit)
