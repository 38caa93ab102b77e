/*
 * Turns the speed of an impact into a stretch of the object's scale that bounces back to normal.
 * Hit filters out soft and crowded impacts, then leaves the motion to a routine.
 */
#include "elements/Squish.h"

#include "util/TQLerp.h"
#include "util/TQMath.h"

namespace {
constexpr double kRestTime = 0.3;  // seconds
constexpr float kDuration = 1.0f;
constexpr float kHardestImpact = 40.0f;  // units/s
constexpr float kDeepestSquish = 0.1f;   // of the object's size
}  // namespace

bool Squish::Hit(float speed) {
  if (speed <= def_.softestImpact || (lastSquish_ && time().now <= *lastSquish_ + kRestTime)) {
    return false;
  }
  lastSquish_ = time().now;

  // Speed 20 at softness 1 is half of the hardest impact; cubed, that gives a depth of 0.0125 and
  // a first scale of 0.9875 by 1.0125.
  const float force =
      TQMath::ProgressInIntervall(speed * std::abs(def_.softness), 0, kHardestImpact);
  const float depth =
      std::copysign(TQLerp::EaseInCubic(0, kDeepestSquish, force, 1), def_.softness);
  const auto wobble = [this, depth](float t) {
    // Exactly zero at the end, so that the scale finishes at 1.
    const float left = t < kDuration ? TQLerp::EaseOutBounce(depth, 0, t, kDuration) : 0.0f;
    object().SetLocalScale({1 - left, 1 + left, 1});
  };
  StartRoutine("Squish_CR", Over(kDuration, wobble, def_.pace));
  return true;
}
