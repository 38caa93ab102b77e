// GameManager: the steps that every obstacle takes. Each type's own rule is beside its template.

#include "core/Field.h"
#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "elements/ObstacleScript.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

// The newest behaviour version that this app knows; nothing for a type that is never checked.
std::optional<int> VersionLimit(ObstacleType type) {
  // A type not named here falls to the default, so a newly added one counts as known up to version
  // 1.
  switch (type) {
    using enum ObstacleType;
    case HeavyButton:
    case Logo_po:
    case Logo_brix:
    case SpikeBall:
    case SpikeWall:
    case Nails:
    case Hinge:
      return std::nullopt;
    case ArcWall:
    case Accelerator:
    case PinkBall:
      return 2;
    case Balloon:
      return 3;
    default:
      return 1;
  }
}

// Version 2 asked for a balloon's string with a large radius.
void UpgradeBalloon(Obstacle& balloon) {
  // A version 2 balloon of radius 3 becomes version 3 with radius 1, while one of radius 2 keeps
  // both values.
  if (balloon.version != 2 || balloon.radius < 3) return;
  balloon.special = true;
  balloon.radius = 1;
  balloon.version = 3;
}

}  // namespace

// Null means that nothing was placed. An object without a script is still returned, but gets no
// entry in obstacleList_. `record` refers to the shared obstacle, so changes to its position or
// version outlast this call.
SceneObject* GameManager::SetupObstacle(int i, const std::shared_ptr<Obstacle>& obstacle, float dz,
                                        float padding, float main_dy) {
  Obstacle& record = *obstacle;
  std::string name = NameOf(record.type);
  if (IsChinaApp() && record.type == ObstacleType::Logo_brix) return nullptr;
  if (IsChinaApp() && record.type == ObstacleType::Logo_po) {
    record.pos.x = Field::kWidth / 2;
    name = "Logo_china";
  }
  // The upgrade has to run before the version check below, which then sees 3, still within the
  // balloon's limit.
  if (record.type == ObstacleType::Balloon && record.version > 1) {
    UpgradeBalloon(record);
    name = "Balloon2";
  }

  const Template* prefab = PrefabManager::getPrefab("Obstacles/" + name);
  if (!prefab) {
    Log::Warning("prefab not found:{}", name);
    return nullptr;
  }
  SceneObject& object = scene().Instantiate(*prefab, obstaclesParent.get());
  object.SetPosition({record.pos, Field::kObstacleDepth + dz}).SetAngle(record.rotation);
  levelObjects.emplace_back(object);

  ObstacleScript* script = object.Get<ObstacleScript>();
  if (!script) {
    Log::Error("obstacle not found!");
    return &object;
  }
  // With three entries and i = 5 the list grows to six; a smaller i leaves its size alone.
  if (i >= std::ssize(obstacleList_)) obstacleList_.resize(i + 1);
  obstacleList_[i] = script;
  script->Setup(obstacle, i);

  // Without a limit the version is compared with itself, so the test fails. An obstacle that is
  // too new is noted in updateInfo_ and still placed.
  if (record.version > VersionLimit(record.type).value_or(record.version)) {
    updateInfo_ = fmt::format("{} v{}", NameOf(record.type), record.version);
  }
  script->Place({object, record, padding, main_dy});
  if (physicsPaused) object.Broadcast(&Element::Pause);
  return &object;
}

}  // namespace Pobrix
