/*
 * Draws the two menus that add a ball or an obstacle to the level. Both give false until a button
 * is pressed; then they look for a free spot, add the record to the level data, select it and
 * update the scene. The window closes the panel when it gets true.
 */
#include "editor/panels/Choosers.h"

#include "core/GameManager.h"
#include "editor/FreeSpots.h"
#include "editor/LevelEditor.h"
#include "editor/panels/PanelLayout.h"
#include "engine/widgets/Gui.h"

namespace {

// Stands in for the last ball while the level has none, so that the first ball and cup go near
// these points.
constexpr BallItem kFirstBall{.startPos = {20.0f, 60.5f}, .basketPos = {20.0f, 40.0f}};
constexpr float kRoomForBall = 1.0f;  // radius
constexpr float kRoomForObstacle = 2.0f;

struct Choice {
  std::string_view label;
  Obstacle obstacle;
  bool adminsOnly = false;  // these come last
};

constexpr int kColumns = 5;
constexpr Choice kChoices[] = {
    {"Wall", {.type = ObstacleType::Wall, .length = 8}},
    {"Board", {.type = ObstacleType::Board, .length = 8}},
    {"Box", {.type = ObstacleType::Box}},
    {"Stone", {.type = ObstacleType::StoneBall}},
    {"StoneBox", {.type = ObstacleType::StoneBox}},
    {"Trapdoor", {.type = ObstacleType::Trapdoor, .length = 10}},
    {"Peg", {.type = ObstacleType::Peg}},
    {"Bomb", {.type = ObstacleType::Bomb}},
    {"Turbine", {.type = ObstacleType::Turbine}},
    {"Bumper", {.type = ObstacleType::Bumper}},
    {"See-Saw", {.type = ObstacleType::SeeSaw, .length = 12, .offset = 0.5f}},
    {"Cross", {.type = ObstacleType::Cross, .length = 14}},
    {"Arc-wall", {.type = ObstacleType::ArcWall, .length = 90, .rotation = 90, .radius = 8}},
    {"Hole", {.type = ObstacleType::CutHole, .length = 8, .radius = 3}},
    {"Balloon", {.type = ObstacleType::Balloon, .special = true, .version = 3}},
    {"Hammer", {.type = ObstacleType::Sledgehammer, .length = 12}},
    {"Accelerator", {.type = ObstacleType::Accelerator, .version = 2}},
    {"Pink Ball", {.type = ObstacleType::PinkBall}},
    {"SpikeBall", {.type = ObstacleType::SpikeBall}},
    {"SpikeWall", {.type = ObstacleType::SpikeWall}},
    {"Nail", {.type = ObstacleType::Nails}, true},
    {"Hinge", {.type = ObstacleType::Hinge}, true},
};

void ShowAdded(EditTarget added) {
  // Selected before the update, so that the scene is updated with the new record already selected.
  LevelEditor::instance->selected = std::move(added);
  LevelEditor::instance->UpdateScene(true);
}

}  // namespace

bool SetupChooseBallMenu() {
  Gui::Text("Choose color:");
  // Must keep the order of BallColor, as the index of the pressed button is cast to it.
  constexpr std::string_view kColors[] = {"Green", "Yellow", "Blue"};
  const std::optional<int> picked = ButtonRow(kColors);
  if (!picked) return false;

  SharedRecords<BallItem>& items = Game().levelData->ballItems;
  const BallItem& last = items.empty() ? kFirstBall : *items.back();
  ShowAdded(
      {.ball = items.Add({.ballColor = static_cast<BallColor>(*picked),
                          .startPos = FreeSpots::FindFreePosNear(last.startPos, kRoomForBall),
                          .basketPos = FreeSpots::FindFreePosNear(last.basketPos, kRoomForBall)})});
  return true;
}

bool SetupChooseObstacleMenu() {
  Gui::Text("Choose obstacle:");
  std::vector<std::string_view> labels;
  for (const Choice& choice : kChoices) {
    if (!choice.adminsOnly || Game().localDB->isAdmin) labels.push_back(choice.label);
  }
  const std::optional<int> picked = ButtonGrid(labels, kColumns);
  if (!picked) return false;

  // The index counts the labels shown, and fits the table only because the entries left out stand
  // at its end. Without admin rights there are labels 0 to 19 for the first 20 of 22 entries; an
  // admin entry further up would shift those after it.
  Obstacle obstacle = kChoices[*picked].obstacle;
  obstacle.pos = FreeSpots::FindFreePos(kRoomForObstacle);
  ShowAdded({.obstacle = Game().levelData->obstacles.Add(obstacle)});
  return true;
}
