/*
 * Moves the game's camera by wheel, pinch and drag, frame by frame, while levelEditorEnabled is
 * set. Zooming in heads for the point under the pointer or between the fingers, and zooming out
 * heads back to the camera's start position. One finger drags the field only in Edit mode, and
 * draggingField_ remembers from the start of that touch whether it may.
 */
#include "editor/EditorCamera.h"

#include "core/CameraScript.h"
#include "core/Field.h"
#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/handles/LevelHandles.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiSystem.h"
#include "platform/Input.h"
#include "util/Log.h"

namespace {

// The camera's z is negative and grows towards 0 as it comes closer. ZoomIn drops a step that
// would reach this depth, rather than shortening it.
constexpr float kNearestDepth = -16.0f;

constexpr float kZoomSpeed = 450.1f;  // world units a second, at a wheel axis of 1
constexpr float kAxisPerNotch = 0.4f;

constexpr float kSmallestPinch = 3.0f;  // pixels in a frame; less is a pan
constexpr float kPinchSpeed = 8.0f;     // world units a second, for each of those pixels
constexpr float kPanPerPixel = 0.01f;   // world units

// How far the level can be dragged past its ends, to get it out from under the window and buttons.
constexpr float kRoomBelow = 24.0f;  // world units
constexpr float kRoomAbove = 8.0f;

Camera& MainCamera() { return CameraScript::instance->camera(); }

// The step is capped at the distance left, so the camera stops at the goal and does not swing past
// it.
Vec3 StepTowards(Vec3 goal, float step) {
  const Vec3 from = MainCamera().object().position();
  return from + Unit(goal - from) * std::min(step, glm::distance(from, goal));
}

void ZoomIn(Vec2 screenPos, float step) {
  const Vec3 closer = StepTowards(MainCamera().ScreenToWorld(screenPos), step);
  if (closer.z < kNearestDepth) MainCamera().object().SetPosition(closer);
}

// Heading for the start position also takes back the panning, bit by bit.
void ZoomOut(float step) {
  MainCamera().object().SetPosition(StepTowards(CameraScript::instance->startPos(), step));
}

}  // namespace

void EditorCamera::OnFrame() {
  if (!LevelEditor::instance->levelEditorEnabled) return;
  Zoom();
  const std::span<const Touch> touches = engine().input().touches();
  if (touches.size() == 2) PinchZoom(touches[0], touches[1]);
  if (touches.size() == 1 && LevelEditor::instance->IsEditing()) {
    DragField(touches[0]);
  } else {
    // A second finger ends the drag. When it lifts, the remaining finger does not resume it, since
    // only a touch that begins can set the flag.
    draggingField_ = false;
  }
}

void EditorCamera::Zoom() {
  const Input& input = engine().input();
  // Scaled by the frame's time: a scroll of 1 in a frame of 1/60 s gives 0.4 * 450.1 / 60, about 3
  // units, which is doubled below to 6.
  const float step = input.scroll() * kAxisPerNotch * kZoomSpeed * time().delta;
  if (step == 0.0f || engine().ui().IsPointerOverWindow(input.pointer())) return;
  const Vec3 target = MainCamera().ScreenToWorld(input.pointer());
  Log::Debug(" scrollWheel:{} srcollTo:({}, {})", input.scroll(), target.x, target.y);
  step > 0.0f ? ZoomIn(input.pointer(), 2 * step) : ZoomOut(-2 * step);
}

void EditorCamera::PinchZoom(const Touch& first, const Touch& second) {
  if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
  const Vec2 curDist = first.position - second.position;
  // Undoes this frame's movement of both fingers. If they are 200 pixels apart after moving 5 each
  // away from the other, they were 190 apart, so touchDelta is 10.
  const Vec2 prevDist = curDist - first.delta + second.delta;
  const float touchDelta = glm::length(curDist) - glm::length(prevDist);
  const float step = std::abs(touchDelta) * kPinchSpeed * time().delta;

  if (std::abs(touchDelta) < kSmallestPinch) {
    SceneObject& camera = MainCamera().object();
    camera.SetXY(camera.xy() - kPanPerPixel * (first.delta + second.delta));
  } else if (touchDelta > 0.0f) {
    ZoomIn((first.position + second.position) / 2.0f, step);
  } else {
    ZoomOut(step);
  }
}

// A mouse has no second finger to pan with.
void EditorCamera::DragField(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // Decided once, at the start of the touch, so a drag that begins on the field goes on when it
    // passes over a button.
    draggingField_ = !engine().ui().IsPointerOverUi(touch.position) &&
                     !LevelEditor::instance->handles().IsDragging();
  }
  if (!draggingField_ || touch.phase != TouchPhase::Moved) return;

  const Camera& camera = MainCamera();
  const Vec2 from = camera.object().xy();
  // The pull is measured in the world, not in pixels, so the field keeps up with the finger at
  // different zoom depths.
  const Vec2 pull =
      camera.ScreenToWorld(touch.position) - camera.ScreenToWorld(touch.position - touch.delta);
  const Vec2 halfView = Vec2(camera.ViewportToWorld({1.0f, 1.0f})) - from;
  const float top = Game().levelData->rows() * GameGlobals::soilCellSize;
  const Vec2 lowest = Vec2(0.0f, -kRoomBelow) + halfView;
  const Vec2 highest = Vec2(Field::kWidth, top + kRoomAbove) - halfView;
  // Widening the limits to include `from` keeps a camera that is already outside them from
  // jumping, and keeps the lower limit at or below the upper one when the view is larger than the
  // level.
  camera.object().SetXY(glm::clamp(from - pull, glm::min(lowest, from), glm::max(highest, from)));
}
