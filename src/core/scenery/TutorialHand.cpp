/*
 * Shows a hand or tool at a given point and swings or shrinks it while pressed. OnCreate registers
 * one looping animator state per tool plus "Hidden"; ShowAt and Hide switch between them, and
 * SetPressed sets a flag that the poses read. The tool's name serves both as state name and as
 * texture name.
 */
#include "core/scenery/TutorialHand.h"

#include "editor/AdminSettingsView.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scene.h"
#include "records/GameGlobals.h"

namespace {

constexpr float kDepth = -1.5f;
constexpr float kSize = 16.0f;  // world units
// As the sprite's pivot, this point stays on the object's position while the picture turns and
// shrinks.
constexpr Vec2 kTip{0.5f, 0.94f};
constexpr float kBeat = 0.4f;  // seconds for one swing
constexpr float kPressedScale = 0.9f;

struct Tool {
  TutHand kind;
  float lean;   // degrees
  float swing;  // to either side, while it digs
};
constexpr Tool kTools[] = {{TutHand::hand, 25.0f, 0.0f},
                           {TutHand::pickaxe, 70.0f, 18.0f},
                           {TutHand::shovel, 140.0f, 10.0f}};

}  // namespace

void TutorialHand::OnCreate() {
  object().SetLocalPosition({0, 0, kDepth});
  animator_ = object().Add<Animator>();
  SceneObject& picture = object().AddChild("Picture");
  sprite_ = picture.Add<SpriteRenderer>(
      SpriteDef{.size = Vec2(kSize), .pivot = kTip, .sortOrder = 3, .alwaysOnTop = true});
  animator_->AddState("Hidden", {.pose = [&picture](float) { picture.SetActive(false); }});
  for (const Tool& tool : kTools) {
    const auto pose = [this, &picture, tool](float progress) {
      // Read on each call, so a press takes effect without a change of state. A pressed shovel
      // swings between 130 and 150 degrees; the hand has no swing and only shrinks.
      const bool pressed = animator_->flag("Pressed");
      picture.SetActive(true);
      picture.SetLocalScale(Vec3(pressed ? kPressedScale : 1.0f));
      picture.SetAngle(tool.lean + (pressed ? tool.swing * std::sin(2 * kPi * progress) : 0.0f));
    };
    animator_->AddState(std::string(NameOf(tool.kind)),
                        {.duration = kBeat, .loop = true, .pose = pose});
  }
  // Has to follow the AddState calls, since it plays "Hidden".
  Hide();
}

void TutorialHand::ShowAt(Vec2 position) {
  const TutHand tool = AdminSettingsView::instance->tutHand;
  if (tool == TutHand::off) return;
  object().SetXY(position);
  // While the finger moves with the same tool, only the position changes: the texture is not
  // loaded again and the swing does not restart.
  if (animator_->state() == NameOf(tool)) return;
  sprite_->SetTexture(engine().renderer().LoadTexture("Tutorial/" + std::string(NameOf(tool))));
  animator_->Play(NameOf(tool));
}

void TutorialHand::Hide() {
  animator_->Play("Hidden");
  SetPressed(false);
}

void TutorialHand::SetPressed(bool pressed) { animator_->SetFlag("Pressed", pressed); }

SceneObject& AddFingerMarker(SceneObject& parent) {
  SceneObject& marker = parent.AddChild("Marker").SetActive(false);
  // The size is twice the cut radius, so the picture spans the full width of a cut.
  marker.Add<SpriteRenderer>(
      SpriteDef{.texture = parent.scene().engine().renderer().LoadTexture("Hint/Marker"),
                .size = Vec2(2 * GameGlobals::cutRadius),
                .alwaysOnTop = true});
  return marker;
}
