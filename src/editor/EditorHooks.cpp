// GameManager: what the level editor asks of the built level.

#include <algorithm>

#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "elements/Element.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

// One past the last for a record that is not in the list.
template <class Record>
int IndexOf(const SharedRecords<Record>& records, const Record& record) {
  const auto match = std::ranges::find(records, &record, &std::shared_ptr<Record>::get);
  return static_cast<int>(match - records.begin());
}

}  // namespace

void GameManager::EditModeBegan() {
  Log::Debug("Broadcast EditModebegan");
  BroadcastToLevel(&Element::EditModeBegan);
  PausePhysics();
}

void GameManager::EditModeEnded() {
  BroadcastToLevel(&Element::EditModeEnded);
  LevelEditor::instance->CleanUpLevelHandles();
  ResumePhysics();
}

ObstacleScript* GameManager::FindObstacleInstance(const Obstacle& obstacle) const {
  return FindObstacle(IndexOf(levelData->obstacles, obstacle));
}

BallScript* GameManager::FindBallInstance(const BallItem& ball) const {
  return FindBall(IndexOf(levelData->ballItems, ball));
}

}  // namespace Pobrix
