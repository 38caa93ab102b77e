/*
 * Shows a gold coin with its value on it, sways it and lets it be collected once. Placing hands
 * the record's value to the coin script, which picks the matching texture. Swaying turns only the
 * model's child object, so the collider on the root stays still. Collecting ends by moving the
 * coin to the hidden layer, and that same layer is what turns a second collection away.
 */
#include "elements/pickups/CoinScript.h"

#include "core/GameManager.h"
#include "elements/Feedback.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/pickups/Pickups.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {

constexpr float kRadius = 1.2f;
constexpr Color kGold = Rgb(0xffd23f);

// It sways rather than spins, so that its worth can always be read.
constexpr float kSwayAngle = 32.0f;
constexpr double kSwayRate = 2.6;  // radians/s

void PlaceCoin(const Placement& at) {
  // The coin script must already be on the object. BuildCoin adds it after the obstacle script, so
  // placing has to wait until the build is done.
  at.object.Get<CoinScript>()->ShowWorth(at.record.coinValue());
  at.CutRound(kPickupPocket);
}

}  // namespace

void CoinScript::OnCreate() {
  coin_ = Looks::AddModel(
      object(),
      Looks::Shared(object(), "Coin", [] { return Meshes::Cylinder(kRadius, 0.4f, 0.1f); }),
      {.repeat = false, .gloss = 0.6f, .receiveShadows = false});
  coin_->object().SetLocalPosition({0, 0, kPickupForward});
}

void CoinScript::ShowWorth(int value) {
  coin_->material().mainTex = Looks::Picture(object(), "Coins/" + std::to_string(value));
}

void CoinScript::OnFrame() {
  // The position shifts the phase, so neighbours do not sway in step: coins whose x + y differ by
  // 5 are one radian apart. One sway takes about 2.4 seconds.
  const double phase = kSwayRate * time().now + 0.2f * (object().xy().x + object().xy().y);
  coin_->object().SetRotation(Euler({0, kSwayAngle * static_cast<float>(std::sin(phase)), 0}));
}

void CoinScript::Pickup() {
  // A hint only shows the way: what its balls pass on it is left for the player to collect.
  if (object().layer() == LayerNumber::Hidden || Game().isPlayingSolution) return;
  Game().TriggerCoin(*object().Get<ObstacleScript>());
  VanishInSparkles(object(), kGold, "Coin");
  Feedback::Vibrate(Haptic::Light);
}

void BuildCoin(SceneObject& coin) {
  coin.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Coin);
  coin.Add<CircleCollider>(CircleDef{.radius = kRadius, .trigger = true});
  coin.Add<ObstacleScript>(ObstacleDef{.place = PlaceCoin});
  coin.Add<CoinScript>();
}
