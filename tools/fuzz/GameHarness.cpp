/*
 * Gives the harnesses a repeatable player to start the game with, the ids of the levels to draw
 * seeds from, and a check to call after a run. The last two read the running game through Game(),
 * so the game must be up before they are called.
 */
#include "fuzz/GameHarness.h"

#include <fmt/core.h>

#include <cmath>

#include "core/GameManager.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "engine/physics/Body.h"
#include "fuzz/Harness.h"
#include "records/GameGlobals.h"
#include "util/Dates.h"

namespace {

bool IsFinite(const SceneObject& object) {
  return std::isfinite(object.xy().x) && std::isfinite(object.xy().y) &&
         std::isfinite(object.angle());
}

}  // namespace

PlayerDef FuzzedGame(Options options) {
  // The four fields set below replace what Detect found on this machine.
  DeviceInfo info = DeviceInfo::Detect();
  info.model = "Fuzz Model";
  info.uniqueId = "0123456789abcdef0123456789abcdef";
  info.language = "en";
  info.country = "US";
  return {.options = std::move(options),
          .info = std::move(info),
          .start = *Dates::Parse("2024-06-12 12:00:00", Dates::Zone::Utc)};
}

std::vector<int> ShippedLevels() {
  const LocalDB& db = *Game().localDB;
  std::vector<int> ids{GameGlobals::mainMenuLevelID};
  for (const int track : {Rows::kMainTrack, Rows::kInsaneTrack}) {
    for (const LocalDB::Stage& stage : db.GetStages(track)) {
      for (const LocalDB::Level& level : db.GetStageLevels(stage.id)) ids.push_back(level.id);
    }
  }
  return ids;
}

void RequireFiniteField() {
  const GameManager& game = Game();
  for (const Handle<BallScript>& ball : game.ballList) {
    if (ball && !IsFinite(ball->object())) throw FuzzFault("a ball stands nowhere");
  }
  if (!game.levelData) return;
  // i is the index in the level's data; an obstacle that FindObstacle does not return is passed
  // over.
  for (int i = 0; i < std::ssize(game.levelData->obstacles); ++i) {
    const ObstacleScript* obstacle = game.FindObstacle(i);
    if (!obstacle) continue;
    // An obstacle that has a body is judged by the body's object, otherwise by its own.
    const SceneObject& part = obstacle->body() ? obstacle->body()->object() : obstacle->object();
    if (!IsFinite(part)) throw FuzzFault(fmt::format("obstacle {} stands nowhere", i));
  }
}
