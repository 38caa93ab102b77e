/*
 * Keeps a tappable box over one cell of the sand. Each late frame it projects the cell through the
 * camera to set its place and size, and reads the level again for its colour and tick, so it
 * follows the camera and the other edits without being told. A tap flips the cell in the level
 * data and updates the scene.
 */
#include "editor/panels/WireframeSandScript.h"

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEdits.h"
#include "engine/render/Camera.h"
#include "records/GameGlobals.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kBoxSize = 5.6f;  // world units; the gaps are for dragging the field by
constexpr Color kFilled = WithAlpha(kWhite, 0.3f);
constexpr Color kEmpty = WithAlpha(Palette::kNight, 0.25f);

}  // namespace

void WireframeSandScript::OnCreate() {
  onClick = [this] { SandGridTapped(); };
  box_ = object().Add<RoundedRect>(RoundedRectDef{.radius = 10.0f, .border = {2.0f, kWhite}});
  tick_ =
      Kit::AddPicture(object(), "Icons/Check", {.anchorMin = Vec2(0.28f), .anchorMax = Vec2(0.72f)})
          .object();
  // Lays the box out at once, without waiting for its first late frame.
  OnLateFrame();
}

void WireframeSandScript::OnLateFrame() {
  const Camera& camera = CameraScript::instance->camera();
  // Half a cell is added to reach the middle: cell (2, 3) has its centre at (2.5, 3.5) cell sizes.
  const Vec2 centre = (Vec2(px_, py_) + 0.5f) * GameGlobals::soilCellSize;
  const Vec2 middle = camera.WorldToScreen({centre, 0.0f});
  const Vec2 corner = camera.WorldToScreen({centre + kBoxSize / 2, 0.0f});
  // Centre to corner is half the box, hence the doubling. Dividing by the object's scale makes up
  // for the scale applied to the size.
  rect().SetSize(2.0f * (corner - middle) / object().scale().x);
  rect().SetScreenPosition(middle);

  box_->SetColor(HasSand() ? kFilled : kEmpty);
  tick_->SetActive(HasSand());
}

// For a frame it can lie over another, lower level.
bool WireframeSandScript::HasSand() const {
  const LevelData& level = *Game().levelData;
  // The row is checked first, so that a cell past the last row counts as empty and is not looked
  // up.
  return py_ < level.rows() && LevelEdits::HasSand(level, px_, py_);
}

void WireframeSandScript::SandGridTapped() const {
  LevelEdits::SetSand(*Game().levelData, px_, py_, !HasSand());
  LevelEditor::instance->UpdateScene(true);
}
