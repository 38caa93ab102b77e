// A hole in the sand with a pool of drops in it.

#include <algorithm>

#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "elements/Catalogue.h"
#include "elements/ObstacleScript.h"
#include "elements/water/WaterDropScript.h"
#include "util/TQRandom.h"

namespace {

constexpr float kMostDrops = 600.0f;
constexpr int kMostDropsInALevel = 2000;
constexpr float kDropDepth = -2.0f;  // from the pool

// The pool counts as a rectangle of length + r by height + r whose four square corners are swapped
// for quarter circles, at one drop per unit of area. Length 10, height 4 and r 1 give 55 + 3.14 -
// 4 = 54.14, so 55 drops. A negative measure gives none, and the cap comes before the cast, so a
// huge pool cannot overflow the int.
int DropCount(const Obstacle& pool) {
  const float r = pool.radius;
  if (std::min({pool.length, pool.height(), r}) < 0) return 0;
  const float area = (pool.length + r) * (pool.height() + r) + kPi * r * r - 4 * r * r;
  return static_cast<int>(std::ceil(std::min(area, kMostDrops)));
}

// Somewhere in the pool's lower half, in its own axes.
Vec2 RandomSpot(const Obstacle& pool) {
  // Each draw has its own statement because the order in which arguments are evaluated is
  // unspecified, and the order of draws decides where the drops land.
  const float turn = TQRandom::Value(1);
  const float distance = TQRandom::Value(1) * pool.radius;
  const float x = TQRandom::Range(-pool.length, pool.length);
  const float y = TQRandom::Range(-pool.height(), 0.0f);
  return Vec2(x, y) / 2.0f + distance * Direction(360 * turn);
}

// The drops stand outside the level's roots, where no message reaches them.
class WaterHoleScript : public Component {
  void OnFirstFrame() override {
    const Obstacle& pool = object().Get<ObstacleScript>()->record();
    // Signed on purpose: with more drops about than the limit, room is negative and the loop does
    // not run. With 1900 there already, a pool that wants 300 gets 100.
    const int room = kMostDropsInALevel - std::ssize(scene().FindAll<WaterDropScript>());
    for (int i = 0, count = std::min(DropCount(pool), room); i < count; ++i) {
      const Vec3 offset(Rotated(RandomSpot(pool), object().angle()), kDropDepth);
      SceneObject& drop = PrefabManager::Spawn("WaterDrop", object().position() + offset);
      drops_.emplace_back(drop.Get<WaterDropScript>())->Setup(i);
    }
  }

  void OnStep() override {
    // The exchange stores the new state and yields the old, so drops are told only on the step
    // where it changes, and the loop below already reads the new value.
    if (std::exchange(paused_, Game().IsHeldForHint()) == Game().IsHeldForHint()) return;
    for (const Handle<WaterDropScript>& drop : drops_) {
      if (drop) paused_ ? drop->Pause() : drop->Resume();
    }
  }

  void OnDisable() override {
    for (; !drops_.empty(); drops_.pop_back()) {
      if (drops_.back()) drops_.back()->object().DestroyNow();
    }
  }

  std::vector<Handle<WaterDropScript>> drops_;
  bool paused_ = false;
};

void BuildWaterHole(SceneObject& hole) {
  hole.Add<ObstacleScript>(ObstacleDef{.place = [](const Placement& at) { at.CutRoundedHole(); }});
  hole.Add<WaterHoleScript>();
}

}  // namespace

void RegisterWater(Templates& templates) {
  templates.Register("Obstacles/WaterHole", BuildWaterHole);
  templates.Register("WaterDrop", [](SceneObject& drop) { drop.Add<WaterDropScript>(); });
}
