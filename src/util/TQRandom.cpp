#include "util/TQRandom.h"

#include <algorithm>
#include <cmath>

namespace TQRandom {
namespace {

constexpr std::uint32_t kMultiplier = 16807;
constexpr std::uint32_t kModulus = 2147483647;

// The generator can get stuck at 0, where every draw is the same.
constexpr int kMaxRedraws = 64;

std::uint32_t seed = 1;

}  // namespace

void SetSeed(std::uint32_t newSeed) {
  seed = newSeed == 0 ? 1 : newSeed;
  Generate();
}

void SetSeed(int newSeed) { SetSeed(static_cast<std::uint32_t>(newSeed)); }

std::uint32_t GetSeed() { return seed; }

// The product wraps at 32 bits on purpose: stored levels and hints were made with this sequence.
std::uint32_t Generate() { return seed = seed * kMultiplier % kModulus; }

float NextDouble() { return static_cast<float>(Generate()) * 0x1p-31f; }

float value() { return Value(1); }

float Value(float n) { return NextDouble() * n; }

float Range(float min, float max) { return min + (max - min) * NextDouble(); }

int Range(int min, int max, bool include) {
  const int span = max - min + (include ? 1 : 0);
  return min + static_cast<int>(std::floor(NextDouble() * static_cast<float>(span)));
}

std::size_t Index(std::size_t count) {
  return std::min(static_cast<std::size_t>(Range(0, static_cast<int>(count), false)), count - 1);
}

std::size_t IndexOtherThan(std::optional<std::size_t> last, std::size_t count) {
  for (int draw = 0; draw < kMaxRedraws; ++draw) {
    const std::size_t index = Index(count);
    if (index != last || count == 1) return index;
  }
  return (*last + 1) % count;
}

}  // namespace TQRandom
