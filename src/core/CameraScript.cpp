/*
 * Places the camera so that the field's width fills the view, and on a tall level moves it towards
 * a point below the target height. Fit works out the resting place from the screen's shape and
 * keeps it in startPos_; ScrolledPos builds on that and on targetY_, so a fit has to come first.
 * OnStep closes the gap a little at a time, while SetupScroll and a refit jump straight there.
 */
#include "core/CameraScript.h"

#include "core/Field.h"
#include "core/GameManager.h"
#include "core/Layers.h"
#include "editor/AdminSettingsView.h"
#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "util/Log.h"

namespace {

constexpr float kDistancePerHeight = 2.25f;
constexpr float kBelowBall = 16.0f;         // keeps the followed ball in the top part of the view
constexpr float kCatchUp = 0.05f;           // of the way, each step
constexpr float kCloseEnough = 0.1f;        // world units
constexpr float kTilt = 20.0f;              // degrees
constexpr Vec3 kTiltShift{0, -0.5f, 1.1f};  // of the rest position

float FittedAspect(const Engine& engine) {
  return std::min(engine.screenAspect(), Field::kWidestAspect);
}

// The editor's window needs room below the field.
float EditorHeight(float distance, float aspect) {
  return aspect > 0.5f ? 160.0f - distance : 148.0f - 0.8f * distance;
}

}  // namespace

void CameraScript::OnCreate() {
  camera_ = object().Add<Camera>();
  camera_->SetDrawsLayer(LayerNumber::Hidden, false);
  object().SetInterpolated(true);
  Fit(false);
}

// A window, unlike a phone, can change its shape.
void CameraScript::OnFrame() { UpdateCameraAspect(false); }

void CameraScript::OnStep() {
  if (!scrollOn_ || LevelEditor::instance->IsEditing()) return;
  const Vec3 pos = object().position();
  const Vec3 goal = ScrolledPos();
  // A gap of 10 units shrinks to 9.5, then 9.025, and the camera rests once it is within 0.1.
  if (glm::distance(pos, goal) > kCloseEnough) object().SetPosition(glm::mix(pos, goal, kCatchUp));
}

void CameraScript::UpdateCameraAspect(bool force) {
  const LevelEditor& editor = *LevelEditor::instance;
  // A forced call refits even for an unchanged shape, but not in Edit mode. The exact comparison
  // works because aspect_ holds the result of the same capped calculation; two shapes wider than
  // the cap count as equal.
  if (force ? editor.IsEditing() : FittedAspect(engine()) == aspect_) return;
  Fit(editor.levelEditorEnabled);
  if (scrollOn_) object().SetPosition(ScrolledPos());
}

void CameraScript::SetupScroll(bool scrollOn, float y) {
  Log::Debug("SetupScroll:{}", scrollOn);
  scrollOn_ = scrollOn;
  targetY_ = y;
  const bool tilted = scrollOn && AdminSettingsView::instance->camTiltOn;
  object().SetRotation(Euler({tilted ? -kTilt : 0.0f, 0, 0}));
  object().SetPosition(scrollOn ? ScrolledPos() : startPos_);
}

void CameraScript::SetTargetY(float y) {
  // The target holds while a finger is down, though OnStep still travels to the last one.
  if (scrollOn_ && Game().GetTouchCount() == 0) targetY_ = y;
}

void CameraScript::Fit(bool forEditor) {
  aspect_ = FittedAspect(engine());
  // Width over aspect is the height to show, and half of it over the tangent of half the view
  // angle is the distance. With aspect 0.5 and 90 degrees that is exactly kWidth.
  const float distance =
      Field::kWidth / aspect_ / (2 * std::tan(Radians(camera_->fieldOfView() / 2)));
  const float height = forEditor ? EditorHeight(distance, aspect_) : distance;
  startPos_ = {Field::kWidth / 2, height / kDistancePerHeight, -distance};
  object().SetPosition(startPos_);
}

Vec3 CameraScript::ScrolledPos() const {
  // The camera does not sink below its resting height, however low the ball gets.
  const Vec3 pos{startPos_.x, std::max(targetY_ - kBelowBall, startPos_.y), startPos_.z};
  // Multiplies component by component: x stays, y drops by half the resting height, and z goes
  // from -d to -2.1d.
  return AdminSettingsView::instance->camTiltOn ? pos + startPos_ * kTiltShift : pos;
}
