#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "util/ThreadClock.h"

// Counts only `work` towards this iteration of a case that uses manual time, by the wall clock.
// For what the rasteriser's threads share.
template <class Work>
void Timed(benchmark::State& state, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The same by this thread's processor time, which another program on a shared machine does not
// stretch, for work that stays on this thread.
template <class Work>
void TimedOnThisThread(benchmark::State& state, Work work) {
  const auto start = ThreadClock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(ThreadClock::now() - start).count());
}

// A case and its floor run the same number of times, so they do the very same work.
#define POBRIX_BENCH(function, iterations, unit) \
  BENCHMARK(function)->UseManualTime()->Iterations(iterations)->Unit(benchmark::unit)
