#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// For counters whose value can come from the server, and so can be anything.
constexpr int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}
