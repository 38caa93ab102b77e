/*
 * Draws the rows for the selected ball, cup or obstacle and writes what the player changes
 * straight into the level's shared records. The row functions report whether the level changed,
 * and SetupSelectionPanel then updates the scene once for the whole frame. Obstacle parameters are
 * edited in place by type, and a comparison with a copy made beforehand finds the change. Moving
 * the selection or switching the grid does not count as one.
 */
#include "editor/panels/SelectionPanel.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>

#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/handles/HandleShapes.h"
#include "editor/panels/PanelLayout.h"
#include "util/Log.h"

namespace {

constexpr double kSliderStep = 0.05;
constexpr float kFastestBelt = 10.0f;
constexpr float kGoldenRatio = 1.618034f;

// Several types ask for a wide pocket with a radius that they have no other use for.
constexpr float kLeastPocket = 2.0f;
constexpr float kPocket = 3.0f;

// What a hole gets when it changes its form.
constexpr float kLeastRoundHoleRadius = 6.0f;
constexpr float kOblongHoleLength = 8.0f;
constexpr float kOblongHoleRadius = 2.0f;
constexpr float kTallHoleHeight = 4.0f;
constexpr float kFlatHoleRadius = 3.0f;

LevelEditor& Editor() { return *LevelEditor::instance; }

// ---- The parameters of each type

std::string Number(std::string_view name, float value) {
  return fmt::format("{}:{:g}", name, value);
}
std::string Rot(const Obstacle& obstacle) { return Number("Rot", obstacle.rotation); }

std::string WidthAndRot(const Obstacle& obstacle) {
  return Number("Width", obstacle.length) + " " + Rot(obstacle);
}

// Whether it was switched.
bool PocketToggle(FlowRow& row, float& radius) {
  // A radius below 2, say 1.5, shows as no pocket. Switching on sets 3 and switching off sets 0,
  // so the old radius is not kept.
  bool on = radius >= kLeastPocket;
  if (!row.Toggle("Hole", on)) return false;
  radius = on ? kPocket : 0.0f;
  return true;
}

void BoxParameters(FlowRow& row, Obstacle& box) {
  row.Label(WidthAndRot(box));
  // Exact equality will do, because switching on sets the length to the height times 1.
  bool uniform = box.length == box.height();
  if (!row.Toggle("Uniform Scale", uniform)) return;
  // The shorter side becomes the height, and must be found before the length is overwritten. An 8
  // by 8 box switched off becomes about 12.94 long and 8 high; switched on again, it goes back to
  // 8 by 8.
  box.SetHeight(std::min(box.length, box.height()));
  box.length = box.height() * (uniform ? 1.0f : kGoldenRatio);
}

void HoleParameters(FlowRow& row, Obstacle& hole) {
  bool circular = hole.IsCircular();
  if (circular) row.Label(Number("Radius", hole.radius));
  row.Label(Number("Width", hole.length) + " " + Number("Height", hole.height()));

  // A fresh row starts on a new line, below the numbers.
  FlowRow forms;
  if (forms.Toggle("Circular", circular)) {
    hole.SetHeight(0.0f);
    // Toggle has already flipped the flag, so it tells the new form. A hole of radius 2 turned
    // circular gets length 0 and radius 6, while one of radius 9 keeps its 9; turned back, either
    // gets length 8 and radius 2.
    hole.length = circular ? 0.0f : kOblongHoleLength;
    hole.radius = circular ? std::max(hole.radius, kLeastRoundHoleRadius) : kOblongHoleRadius;
  }
  // Read after the change above, so that this toggle shows the form the hole has now.
  bool tall = HandleShapes::TypeOf(hole) == EditorHandleType::PosRotWidthHeightRadius;
  if (!circular && forms.Toggle("Height & Width", tall)) {
    hole.SetHeight(tall ? kTallHoleHeight : 0.0f);
    // Only the flat form gets a radius here; a hole made tall keeps the one it had.
    if (!tall) hole.radius = kFlatHoleRadius;
  }
}

void SetupParameters(Obstacle& obstacle) {
  FlowRow row;
  switch (obstacle.type) {
    using enum ObstacleType;
    case Wall:
    case Board:
    case Trapdoor:
    case StoneBox:
      return row.Label(WidthAndRot(obstacle));
    case Box:
    case IceBox:
      return BoxParameters(row, obstacle);
    case StoneBall:
    case Bomb:
    case FireBall:
      return row.Label(Number("Radius", obstacle.ballRadius()));
    case CutHole:
    case WaterHole:
      return HoleParameters(row, obstacle);
    case Turbine:
    case Bumper:
      return row.Label(Rot(obstacle));
    case SeeSaw:
      row.Slider("Offset", obstacle.offset, 0.0f, 1.0f, kSliderStep);
      return;
    case Belt:
      // A belt keeps its speed in the offset field, and the sign gives the direction.
      row.Slider("Speed", obstacle.offset, -kFastestBelt, kFastestBelt, kSliderStep);
      return;
    case Cross:
      row.Label(WidthAndRot(obstacle));
      PocketToggle(row, obstacle._ballRadius);
      // The temporary row puts the slider on a line of its own. A cross keeps its torque in the
      // offset field.
      FlowRow().Slider("Torque", obstacle.offset, -1.0f, 1.0f, kSliderStep);
      return;
    case ArcWall:
      row.Label(Rot(obstacle) + " " + Number("Length", obstacle.length) + " " +
                Number("Radius", obstacle.radius));
      // Either way of switching sets version 2, unlike the pink and spiked types below, whose
      // version goes back to 1 without a pocket.
      if (PocketToggle(row, obstacle._ballRadius)) obstacle.version = 2;
      return;
    case Balloon:
      row.Label(Number("Radius", obstacle.ballRadius()));
      // The balloon's size comes from ballRadius(), which leaves this field free for the pocket.
      PocketToggle(row, obstacle.radius);
      if (const bool was = obstacle.special; row.Toggle("Sticky", obstacle.special)) {
        Log::Debug("GUI.changed,special={} --> {}", was, obstacle.special);
      }
      return;
    case Accelerator:
      row.Label(Rot(obstacle));
      // Any version but 2 shows as off, and is left alone until the toggle is used.
      if (bool second = obstacle.version == 2; row.Toggle("Version 2", second)) {
        obstacle.version = second ? 2 : 1;
      }
      PocketToggle(row, obstacle.radius);
      return;
    case PinkBall:
    case SpikeBall:
    case SpikeWall:
      if (PocketToggle(row, obstacle.radius)) obstacle.version = obstacle.radius > 0.0f ? 2 : 1;
      return;
    default:
      return;
  }
}

// ---- The rows. Those that return something tell whether the level changed.

void SetupPositionRow(Vec2 pos) {
  FlowRow row;
  row.Label(fmt::format("Position x:{:g} y:{:g}", pos.x, pos.y));
  // Must name the same label as the toggle after it, or the toggle misses the right edge.
  row.AlignToggleRight("Snap to grid");
  // Snapping is a setting of the editor and not of the level, so this row reports no change.
  if (bool snap = Editor().snapToGrid(); row.Toggle("Snap to grid", snap)) {
    Editor().SetSnapToGrid(snap);
  }
}

bool SetupBallRows(const std::shared_ptr<BallItem>& item, bool cup) {
  bool changed = false;
  FlowRow row;
  row.Label(NameOf(item->ballColor) + (cup ? " Cup" : " Ball"));
  // The record stores the opposite of what the toggle shows. For a cup the test stops before the
  // toggle is drawn.
  if (bool hole = !item->noHole; !cup && row.Toggle("Hole", hole)) {
    item->noHole = !hole;
    changed = true;
  }
  row.AlignRight({"Remove"});
  if (row.Button("Remove")) {
    // Ball and cup are one record, so removing either takes both.
    std::erase(Game().levelData->ballItems, item);
    Editor().selected = {};
    changed = true;
  }
  SetupPositionRow(cup ? item->basketPos : item->startPos);
  return changed;
}

bool SetupObstacleRows(const std::shared_ptr<Obstacle>& obstacle) {
  constexpr float kDuplicateShift = 2.0f;  // world units
  SharedRecords<Obstacle>& all = Game().levelData->obstacles;
  const auto i = std::ranges::find(all, obstacle) - all.begin();
  bool listChanged = false;

  FlowRow row;
  // The button comes first in the test, so that it is drawn at the ends of the list too, where a
  // press does nothing.
  if (row.Button("<") && i > 0) Editor().selected = {.obstacle = all[i - 1]};
  if (row.Button(">") && i + 1 < std::ssize(all)) Editor().selected = {.obstacle = all[i + 1]};
  row.Label(fmt::format("{}. {}", i + 1, NameOf(obstacle->type)));
  row.AlignRight({"Duplicate", "Remove"});
  if (row.Button("Duplicate")) {
    Log::Debug("height of sel obj:{}", obstacle->height());
    const std::shared_ptr<Obstacle> copy = Editor().DuplicateObstacle(*obstacle);
    // Shifted so that the copy does not lie exactly over its original.
    copy->pos.x += kDuplicateShift;
    Log::Debug("height of dup:{}", copy->height());
    listChanged = true;
  }
  if (row.Button("Remove")) {
    std::erase(all, obstacle);
    Editor().selected = {};
    listChanged = true;
  }

  SetupPositionRow(obstacle->pos);
  // Taken after the buttons, so that it covers just the parameters; the buttons report through
  // listChanged.
  const Obstacle before = *obstacle;
  SetupParameters(*obstacle);
  return listChanged || *obstacle != before;
}

}  // namespace

void SetupSelectionPanel() {
  // A copy, which keeps the record alive while the rows clear or replace the editor's selection.
  // The rows hold references into it.
  const EditTarget target = Editor().selected;
  if (!target) return;
  ImGui::Separator();
  // The last argument marks a cup: without a ball in the target, the basket is shown.
  const bool changed = target.obstacle
                           ? SetupObstacleRows(target.obstacle)
                           : SetupBallRows(target.ball ? target.ball : target.basket, !target.ball);
  if (changed) Editor().UpdateScene(true);
}
