#pragma once

#include <cstddef>
#include <optional>
#include <random>

#include "util/Math.h"

// Random numbers of one thing's own, for what must take none from the level's sequence (TQRandom)
// because how often it draws is not the same in every run of a level: debris, whose amount
// follows the graphics quality; blinking and flicker, which draw by the frame; and sounds, which
// are picked only once the last has rung out, by the mixer's time.
class LocalRandom {
 public:
  explicit LocalRandom(std::minstd_rand::result_type seed) : generator_(seed) {}

  // Seeded by a place and the level, so that no two things nearby draw alike.
  static LocalRandom At(Vec2 place);

  float Range(float min, float max) {
    return std::uniform_real_distribution<float>()(generator_) * (max - min) + min;
  }
  float Value(float n) { return Range(0.0f, n); }
  Vec3 Within(Vec3 size) { return size * Vec3{Signed(), Signed(), Signed()} / 2.0f; }
  int Number(int last) { return std::uniform_int_distribution(1, last)(generator_); }

  // An index into a list of `count` entries, `count` above 0.
  std::size_t Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator_);
  }
  // The same, but not `last` again, unless the list has nothing else to offer.
  std::size_t IndexOtherThan(std::optional<std::size_t> last, std::size_t count) {
    if (!last || count == 1) return Index(count);
    return (*last + 1 + Index(count - 1)) % count;
  }

 private:
  float Signed() { return Range(-1.0f, 1.0f); }

  std::minstd_rand generator_;
};
