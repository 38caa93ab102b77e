/*
 * Reads the running game through its global manager and writes a snapshot as JSON, changing
 * nothing in the game. Helpers build the lists of balls and obstacles, and StateReport joins them
 * with the score, the hint and what the UI shows. Keys keep the order in which they are written
 * here.
 */
#include "drive/StateReport.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/sand/Poly.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/widgets/UiSystem.h"
#include "ui/UIManager.h"

namespace {

using Json = nlohmann::ordered_json;

// Two decimals, worked out in double: 0.1f would otherwise print as 0.10000000149011612.
double Rounded(float value) { return std::round(value * 100.0) / 100.0; }

bool IsInPlay(const SceneObject& object) {
  return object.activeInScene() && object.layer() != LayerNumber::Hidden;
}

const char* HintState(const GameManager& game) {
  // The order matters: a hint that shows its stroke is still playing, so asking isPlayingSolution
  // first would hide "stroke".
  if (game.isRecordingSolution) return "recording";
  if (game.isShowingSolution) return "stroke";
  return game.isPlayingSolution ? "frames" : "none";
}

Json Balls(const GameManager& game) {
  // Made an array at once, so that a level without balls gives [] and not null.
  Json balls = Json::array();
  for (const Handle<BallScript>& ball : game.ballList) {
    const SceneObject& object = ball->object();
    balls.push_back({{"x", Rounded(object.xy().x)},
                     {"y", Rounded(object.xy().y)},
                     {"in_cup", ball->IsHome()},
                     {"in_play", IsInPlay(object)}});
  }
  return balls;
}

Json Obstacles(const GameManager& game) {
  Json obstacles = Json::array();
  for (int i = 0; i < std::ssize(game.levelData->obstacles); ++i) {
    const ObstacleScript* obstacle = game.FindObstacle(i);
    // Skipped obstacles leave gaps, so "index" is the place in the level's record and not in this
    // list.
    if (!obstacle) continue;
    // The body, where there is one, gives the place and the angle, but "in_play" below looks at
    // the obstacle's own object.
    const SceneObject& part = obstacle->body() ? obstacle->body()->object() : obstacle->object();
    obstacles.push_back({{"index", i},
                         {"type", NameOf(obstacle->record().type)},
                         {"x", Rounded(part.xy().x)},
                         {"y", Rounded(part.xy().y)},
                         {"angle", Rounded(part.angle())},
                         {"in_play", IsInPlay(obstacle->object())}});
  }
  return obstacles;
}

}  // namespace

float SandArea() {
  float area = 0.0f;
  for (const auto& piece : Game().soilParent->children()) {
    // Inactive pieces do not count. Each active child of soilParent must carry a Poly, since the
    // result of Get is used unchecked.
    if (piece->active()) area += piece->Get<Pobrix::Poly>()->area();
  }
  return area;
}

std::string StateReport(Engine& engine) {
  const GameManager& game = Game();
  Json buttons = Json::array();
  for (const VisibleControl& control : engine.ui().VisibleControls())
    buttons.push_back(control.name);
  const Json state{{"screen", NameOf(UIManager::state)},  {"level_id", game.level.id},
                   {"balls_left", game.ballsLeft},        {"score", game.playerData->score},
                   {"hints", game.playerData->solutions}, {"hint", HintState(game)},
                   {"sand_area", Rounded(SandArea())},    {"balls", Balls(game)},
                   {"obstacles", Obstacles(game)},        {"buttons", buttons},
                   {"texts", engine.ui().VisibleTexts()}};
  // An indent of -1 keeps the report on one line. Bytes that are not valid UTF-8 are replaced,
  // where the default handler would throw.
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}
