/*
 * Watches a loose ball for the step on which it comes to rest, and if it then lies in a cup, marks
 * that cup as full and tells the game, once.
 */
#include "elements/solids/IronBallScript.h"

#include "core/GameManager.h"
#include "elements/ball/BallScript.h"
#include "engine/physics/Body.h"
#include "util/Log.h"

namespace {
constexpr float kRestingSpeed = 0.02f;   // units/s
constexpr float kInCupDistance = 0.15f;  // from the seat
}  // namespace

void IronBallScript::OnStep() {
  const Body& body = *object().Get<Body>();
  if (inBasket_ || body.frozen()) return;
  // True only for a ball that moved on the last step counted, so the cups are searched once per
  // stop. A ball that has not moved yet is not looked at.
  const bool wasMoving = std::exchange(moving_, body.speed() > kRestingSpeed);
  if (moving_ || !wasMoving) return;

  for (const auto& cup : Game().levelData->ballItems) {
    if (glm::distance(object().xy(), cup->basketPos + BallScript::kSeat) >= kInCupDistance) {
      continue;
    }
    inBasket_ = true;
    Log::Debug("iron ball lands in cup");
    cup->isFull = true;
    Game().IronBallEnteredCup();
  }
}
