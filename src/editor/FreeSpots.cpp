/*
 * Looks for room in the built level by testing circles against its colliders and against the cups
 * in its record. Both searches share IsFree, but one walks in a fixed direction while the other
 * draws random spots.
 */
#include "editor/FreeSpots.h"

#include <algorithm>

#include "core/Field.h"
#include "core/GameManager.h"
#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "util/Log.h"
#include "util/TQRandom.h"

namespace FreeSpots {
namespace {

constexpr LayerMask kOccupying =
    LayerMask::Of(LayerNumber::Ball, LayerNumber::Basket, LayerNumber::Obstacle, LayerNumber::Drag);
// Taken off the radius, so that things which merely touch do not count as overlapping.
constexpr float kAllowedTouch = 0.01f;  // world units
constexpr float kCupRadius = 3.5f;

constexpr Vec2 kMiddle{20.0f, 30.0f};
constexpr int kLastTry = 20;

// Climbs through the parents, as a collider may sit on a child of the object. With a null `whole`
// the climb ends at null too and gives false, so nothing is exempt.
bool IsPartOf(const SceneObject* part, const SceneObject* whole) {
  while (part && part != whole) part = part->parent();
  return part != nullptr;
}

// A cup is hollow, so its shape alone would let a second one land inside it.
bool IsFree(Vec2 pos, float radius) {
  const auto nearCup = [&](const auto& item) {
    return glm::distance(item->basketPos, pos) < kCupRadius + radius;
  };
  return !CheckCircularIntersect(nullptr, pos, radius) &&
         std::ranges::none_of(Game().levelData->ballItems, nearCup);
}

}  // namespace

bool CheckCircularIntersect(const SceneObject* own, Vec2 pos, float radius) {
  return std::ranges::any_of(
      Game().engine().physics().OverlapCircle(pos, radius - kAllowedTouch, kOccupying),
      [own](const Collider* hit) { return !IsPartOf(&hit->object(), own); });
}

Vec2 FindFreePosNear(Vec2 pos, float radius) {
  // With a radius of 2 the spot moves by 4, the circle's full width.
  const float step = 2 * radius;
  for (int tryNum = 0;; ++tryNum) {
    Log::Debug("FindFreePosNear {},{} try:{}", pos.x, pos.y, tryNum);
    if (IsFree(pos, radius)) return pos;
    (pos.x + step < Field::kWidth - radius ? pos.x : pos.y) += step;
  }
}

Vec2 FindFreePos(float radius) {
  for (int tryNum = 0;; ++tryNum) {
    const Vec2 draw{TQRandom::value(), TQRandom::value()};
    // The first try is the middle itself, and the square then grows by 1 to each side: try 5 draws
    // x from 15 to 25 and y from 25 to 35. After try 20 the next draw is returned untested.
    const Vec2 pos = kMiddle + (draw - 0.5f) * (2.0f * tryNum);
    if (tryNum > kLastTry || IsFree(pos, radius)) return pos;
  }
}

}  // namespace FreeSpots
