/*
 * Turns directions into angles, folds angles into one turn and measures progress through an
 * interval.
 */
#include "util/TQMath.h"

#include <algorithm>
#include <cmath>

#include "util/Math.h"

namespace TQMath {
namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

float GetAngle(float dx, float dy, bool upIsZero) {
  // Stands when dx is 0, where the slope does not exist; (0, 0) comes out as 270.
  float angle = dy > 0 ? 90.0f : 270.0f;
  if (dx != 0) {
    angle = std::atan(dy / dx) * kDegreesPerRadian;
    // atan covers only the right half, so (-1, -1) gives 45 and needs 180 more to become 225.
    if (dx < 0) {
      angle += 180;
    } else if (dy < 0) {
      angle += 360;
    }
  }
  return upIsZero ? 90 - angle : angle;
}

float FixAngle(float angle) {
  const float fixed = std::remainder(angle, 360.0f);
  // remainder can return either end: 540 gives -180, which becomes 180.
  return fixed <= -180 ? fixed + 360 : fixed;
}

float Sin(float a) { return std::sin(Radians(a)); }

float Cos(float a) { return std::cos(Radians(a)); }

float ProgressInIntervall(float value, float min, float max) {
  return min == max ? 1.0f : std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

}  // namespace TQMath
