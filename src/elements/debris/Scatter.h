#pragma once

#include <random>

#include "util/Math.h"
#include "util/TQRandom.h"

// Random numbers for debris. How much of it there is depends on the graphics quality, so it must
// take none from the level's sequence.
class Scatter {
 public:
  explicit Scatter(Vec2 place)
      : generator_(TQRandom::GetSeed() ^ std::hash<float>()(place.x + 64.0f * place.y)) {}

  float Range(float min, float max) {
    return std::uniform_real_distribution<float>()(generator_) * (max - min) + min;
  }
  Vec3 Within(Vec3 size) { return size * Vec3{Signed(), Signed(), Signed()} / 2.0f; }
  int Number(int last) { return std::uniform_int_distribution(1, last)(generator_); }

 private:
  float Signed() { return Range(-1.0f, 1.0f); }

  std::minstd_rand generator_;
};
