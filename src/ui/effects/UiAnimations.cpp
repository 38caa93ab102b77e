/*
 * Builds an Animator whose states are functions from progress to scale and angle. Each one goes
 * through pose, which sets both values, so a state that only scales also straightens what "Alert"
 * had tilted.
 */
#include "ui/effects/UiAnimations.h"

#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "util/TQLerp.h"

namespace {

constexpr float kAlertSwell = 0.2f;
constexpr float kAlertShake = 16.0f;  // degrees
constexpr float kRewardSwell = 0.05f;
constexpr float kOvershoot = 2.2f;

float Hump(float progress) { return std::sin(kPi * progress); }

// From 0 to 1, by way of a little more.
float Overshooting(float progress) {
  const float left = progress - 1.0f;
  // Gives 0 at 0 and 1 at 1; halfway it is already 1 + 0.25 * 0.6 = 1.15.
  return 1.0f + left * left * ((kOvershoot + 1.0f) * left + kOvershoot);
}

}  // namespace

Animator& AddUiAnimator(SceneObject& object) {
  const auto pose = [&object](float scale, float angle = 0.0f) {
    object.SetLocalScale(scale).SetLocalAngle(angle);
  };
  const auto shake = [pose](float t) {
    // Three swings to and fro in a loop; the outer Hump is zero at both ends, so the loop closes
    // without a jump.
    pose(1.0f + kAlertSwell * Hump(t), kAlertShake * Hump(t) * Hump(6.0f * t));
  };
  const auto breathe = [pose](float t) { pose(1.0f + kRewardSwell * Hump(t) * Hump(t)); };
  const auto vanish = [pose](float t) { pose(TQLerp::EaseInCubic(1.0f, 0.0f, t, 1.0f)); };
  return object.Add<Animator>()
      .AddState("Idle", {.pose = [pose](float) { pose(1.0f); }})
      .AddState("Bounce", {.duration = 0.35f, .pose = [pose](float t) { pose(Overshooting(t)); }})
      .AddState("Hide", {.duration = 0.25f, .pose = vanish})
      .AddState("Alert", {.duration = 0.9f, .loop = true, .pose = shake})
      .AddState("Reward", {.duration = 1.2f, .loop = true, .pose = breathe});
}
