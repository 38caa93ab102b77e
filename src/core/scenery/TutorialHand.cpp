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
}  // namespace

void TutorialHand::OnCreate() {
  object().SetLocalPosition({0, 0, kDepth});
  animator_ = object().Add<Animator>();
  for (const char* state : {"Hidden", "hand", "pickaxe", "shovel"}) {
    animator_->AddState(state, {.pose = [](float) {}});
  }
  Hide();
}

void TutorialHand::ShowAt(Vec2 position) {
  const TutHand tool = AdminSettingsView::instance->tutHand;
  if (tool == TutHand::off) return;
  object().SetXY(position);
  if (animator_->state() != NameOf(tool)) animator_->Play(NameOf(tool));
}

void TutorialHand::Hide() {
  animator_->Play("Hidden");
  SetPressed(false);
}

void TutorialHand::SetPressed(bool pressed) { animator_->SetFlag("Pressed", pressed); }

SceneObject& AddFingerMarker(SceneObject& parent) {
  SceneObject& marker = parent.AddChild("Marker").SetActive(false);
  marker.Add<SpriteRenderer>(
      SpriteDef{.texture = parent.scene().engine().renderer().LoadTexture("Effects/Ring"),
                .size = Vec2(2 * GameGlobals::cutRadius),
                .alwaysOnTop = true});
  return marker;
}
