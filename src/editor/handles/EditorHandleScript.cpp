/*
 * Shows the grips of one ball, basket or obstacle and turns a press on them into edits of its
 * record. StartGrab notes the centre, the pointer and a copy of the obstacle; Drag works out the
 * record from these and rebuilds the level on a change; EndGrab then updates the editor's scene
 * once. The calls must come in that order, because state_, which is idle between grabs, decides
 * what Centre and Grips report and so what Draw shows.
 */
#include "editor/handles/EditorHandleScript.h"

#include "core/CameraScript.h"
#include "core/Field.h"
#include "core/GameManager.h"
#include "editor/FreeSpots.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEdits.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Input.h"
#include "util/Log.h"

namespace {

using State = EditorHandleState;

// A press that is both shorter and smaller than this only selects.
constexpr double kLongestTap = 0.3;  // seconds
constexpr float kTapSlop = 0.3f;     // world units

constexpr float kBigStep = 1.0f;  // of the arrow keys, each frame
constexpr float kSmallStep = 0.05f;
constexpr double kFinestPosition = 0.01;
constexpr std::pair<Key, Vec2> kArrows[] = {
    {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};

constexpr float kBallRadius = 2.0f;

// World units while the whole field is in view; they keep their size on the screen.
constexpr float kPositionGrip = 3.0f;
constexpr float kSelectedPositionGrip = 4.0f;
constexpr float kShapeGrip = 3.0f;
constexpr float kShortestArm = 3.2f;  // keeps the other grips clear of the position's
constexpr float kLineWidth = 0.2f;

// What lies outside the field can still be held from this far inside.
constexpr float kCentreMargin = 2.0f;
constexpr float kGripMargin = 1.0f;

constexpr int kGripSortOrder = 20;

// The camera's distance relative to its start, so 1 at the start. At half that distance it is 0.5,
// and a grip of 3 units shrinks to 1.5, which looks the same size on the screen.
float ZoomScale() {
  const CameraScript& camera = *CameraScript::instance;
  return camera.object().position().z / camera.startPos().z;
}

// Limits x alone and leaves y as it is. With a margin of 2, an x of -1 becomes 2.
Vec2 InsideField(Vec2 pos, float margin) {
  return {std::clamp(pos.x, margin, Field::kWidth - margin), pos.y};
}

const char* PictureOf(State grip) {
  switch (grip) {
    case State::move:
      return "Handles/Move";
    case State::rotate:
      return "Handles/Rotate";
    case State::scale:
    case State::radius:
      return "Handles/Radius";
    case State::arcLength:
      return "Handles/Arc";
    default:
      return "Handles/Stretch";
  }
}

LineRenderer& AddLine(SceneObject& handle, float alpha) {
  LineDef line{.color = WithAlpha(kWhite, alpha), .loop = true};
  line.material.alwaysOnTop = true;
  line.material.sortOrder = kGripSortOrder - 1;
  return handle.Add<LineRenderer>(std::move(line));
}

}  // namespace

void EditorHandleScript::OnCreate() {
  curve_ = AddLine(object(), 0.9f);
  spokes_ = AddLine(object(), 0.4f);
}

bool EditorHandleScript::selected() const { return LevelEditor::instance->selected == target_; }

// ---- Where things are

std::vector<HandleButton> EditorHandleScript::Grips() const {
  const float zoom = ZoomScale();
  if (!selected()) return {{State::move, Centre(), kPositionGrip * zoom}};

  std::vector<HandleButton> grips{{State::move, Centre(), kSelectedPositionGrip * zoom}};
  // While a shape grip is dragged it is the only one besides the centre, and it sits under the
  // pointer even where the value is limited or snapped.
  if (state_ != State::idle && state_ != State::move) {
    grips.push_back({state_, originalDragPos_ + drag_.pointer, kShapeGrip * zoom});
  } else if (target_.obstacle) {
    // A type without a layout falls back to Pos, which adds no grips to the one in the centre.
    const auto type = HandleShapes::TypeOf(*target_.obstacle).value_or(EditorHandleType::Pos);
    for (const State grip : HandleShapes::GripsOf(type)) {
      grips.push_back({grip, PlaceGrip(grip), kShapeGrip * zoom});
    }
  }
  return grips;
}

// Hands out the record itself, so assigning to the result edits the level even though the method
// is const. A target that is neither obstacle nor ball must have a basket.
Vec2& EditorHandleScript::RecordPosition() const {
  if (target_.obstacle) return target_.obstacle->pos;
  return target_.ball ? target_.ball->startPos : target_.basket->basketPos;
}

Vec2 EditorHandleScript::Centre() const {
  // A move reads movedTo_ and not the record, because the record stays behind when a ball is
  // refused its new place. Any other drag keeps the centre of the grab, so the points in drag_
  // keep their origin while the shape changes.
  if (state_ == State::move) return InsideField(movedTo_, kCentreMargin);
  if (state_ != State::idle) return originalDragPos_;
  const Vec2 offset = target_.obstacle ? HandleShapes::CentreOffset(*target_.obstacle) : Vec2();
  return InsideField(RecordPosition() + offset, kCentreMargin);
}

// A drag counts from where it began, so a grip works as well from wherever there is room for it.
Vec2 EditorHandleScript::PlaceGrip(State grip) const {
  const Obstacle& obstacle = *target_.obstacle;
  Vec2 arm = HandleShapes::GripPosition(obstacle, grip);
  const float length = glm::length(arm);
  // Stretches a short arm but keeps its direction: at zoom 1 an arm of length 1 becomes 3.2. An
  // arm of length 0 has no direction to keep and points along x.
  arm = (length > 0.0f ? arm / length : Vec2(1, 0)) * std::max(length, kShortestArm * ZoomScale());
  arm = Rotated(arm, obstacle.rotation);

  const Vec2 centre = Centre();
  const auto fits = [](Vec2 pos) { return InsideField(pos, kGripMargin) == pos; };
  // Prefers the opposite side when only that one has room; if neither has, the grip is pushed back
  // in along x.
  if (!fits(centre + arm) && fits(centre - arm)) return centre - arm;
  return InsideField(centre + arm, kGripMargin);
}

// ---- Dragging

void EditorHandleScript::StartGrab(State newState, Vec2 pointer) {
  Log::Debug("Start Grab:{}", target_.obstacle ? NameOf(target_.obstacle->type) : "");
  LevelEditor::instance->selected = target_;
  // Must run while state_ is still idle, so that Centre reads the record. With state_ set first it
  // would return what an earlier grab left behind.
  movedTo_ = originalDragPos_ = Centre();
  drag_.grab = drag_.pointer = pointer - originalDragPos_;
  startDragTime_ = time().now;
  moving_ = false;
  // Every step of the drag starts again from this copy, so rounding does not pile up and dragging
  // back restores the size.
  if (target_.obstacle) atGrab_ = *target_.obstacle;
  state_ = newState;
}

void EditorHandleScript::Drag(Vec2 pointer) {
  drag_.pointer = pointer - originalDragPos_;
  // Read anew on each call, so snapping can be switched on and off in the middle of a drag.
  drag_.snapping = LevelEditor::instance->snapToGrid() || engine().input().IsHeld(Key::LeftShift);

  bool changed = false;
  if (state_ == State::move) {
    changed = Move();
  } else {
    const Obstacle shaped = drag_.Reshaped(atGrab_, state_);
    // Grips offers shape grips for obstacles only, so the obstacle is there. The exchange stores
    // the new shape and compares the old one with it.
    changed = std::exchange(*target_.obstacle, shaped) != shaped;
  }
  // With snapping many pointer movements give the same value, and those skip the rebuild.
  if (!changed) return;
  needRefresh_ = true;
  Game().SetupLevel();
}

void EditorHandleScript::EndGrab() {
  state_ = State::idle;
  overlaps_ = false;
  // Reading the flag also clears it, so a press that changed nothing updates no scene and the next
  // grab starts afresh.
  if (std::exchange(needRefresh_, false)) LevelEditor::instance->UpdateScene(true);
}

// Whether the record changed.
bool EditorHandleScript::Move() {
  // Stays true once set, so a drag that returns to its start still counts as a move. An offset of
  // 0.2 after 0.1 seconds is still a tap; the same offset after 0.3 seconds is not.
  moving_ = moving_ || glm::distance(drag_.pointer, drag_.grab) >= kTapSlop ||
            time().now - startDragTime_ >= kLongestTap;
  if (!moving_) drag_.pointer = drag_.grab;
  movedTo_ = drag_.Moved(originalDragPos_);

  overlaps_ = Overlaps(movedTo_);
  // Only a ball is held back: its record keeps the last free place while the grip follows the
  // pointer. An obstacle is written anyway and shows the warning.
  if (overlaps_ && target_.ball) return false;
  // The grip marks the centre, the record the hinge. For a trapdoor of length 6 at rotation 0 they
  // are 3 apart, so a centre at x 10 is stored as 7.
  const Vec2 pos = movedTo_ - (target_.obstacle ? HandleShapes::CentreOffset(atGrab_) : Vec2());
  return std::exchange(RecordPosition(), pos) != pos;
}

// Only what is round and loose minds: it would be thrown out as soon as the level runs.
bool EditorHandleScript::Overlaps(Vec2 pos) const {
  // Without a built instance there is nothing to test, and the answer is false.
  const auto test = [pos](const Component* built, float radius) {
    return built && FreeSpots::CheckCircularIntersect(&built->object(), pos, radius);
  };
  if (target_.ball) return test(Game().FindBallInstance(*target_.ball), kBallRadius);
  if (!target_.obstacle) return false;

  const Obstacle& obstacle = *target_.obstacle;
  switch (obstacle.type) {
    case ObstacleType::PinkBall:
    case ObstacleType::SpikeBall:
      return test(Game().FindObstacleInstance(obstacle), kBallRadius);
    case ObstacleType::StoneBall:
      return test(Game().FindObstacleInstance(obstacle), obstacle.ballRadius());
    default:
      return false;
  }
}

void EditorHandleScript::CheckArrowKeys() {
  const Input& input = engine().input();
  Vec2 direction;
  for (const auto& [key, way] : kArrows) {
    // Opposite arrows cancel out and adjacent ones add up to a diagonal step.
    if (input.IsHeld(key)) direction += way;
  }
  if (direction == Vec2()) return;

  const bool fine = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
  const Vec2 pos = RecordPosition() + direction * (fine ? kSmallStep : kBigStep);
  // The fine step of 0.05 has no exact float value; rounding each time keeps the error from
  // growing while a key is held.
  RecordPosition() = {LevelEdits::RoundToStep(pos.x, kFinestPosition),
                      LevelEdits::RoundToStep(pos.y, kFinestPosition)};
  LevelEditor::instance->UpdateScene(true);
}

// ---- Drawing

void EditorHandleScript::Draw() {
  DrawGrips();
  UpdateStroke();
}

void EditorHandleScript::DrawGrips() {
  const std::vector<HandleButton> grips = Grips();
  // The pool grows and never shrinks. After a selection with four grips is dropped, three pictures
  // stay disabled until they are needed again.
  while (pictures_.size() < grips.size()) {
    pictures_.emplace_back(object().AddChild("Grip").Add<SpriteRenderer>(
        SpriteDef{.sortOrder = kGripSortOrder, .alwaysOnTop = true}));
  }
  for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->SetEnabled(i < grips.size());

  const Vec2 centre = Centre();
  spokes_->points().clear();
  spokes_->SetWidth(kLineWidth * ZoomScale());
  for (std::size_t i = 0; i < grips.size(); ++i) {
    const HandleButton& grip = grips[i];
    const Vec2 arm = grip.position - centre;
    const char* picture = selected() ? PictureOf(grip.state) : "Handles/Idle";
    if (grip.state != State::move) {
      // Each spoke is a pair of centre and grip in one line. The stretch to the next pair, and the
      // closing one of the loop, run back along a spoke, so no extra edges appear.
      spokes_->points().insert(spokes_->points().end(), {Vec3(centre, 0), Vec3(grip.position, 0)});
    } else if (overlaps_) {
      picture = "Handles/Warning";
    }
    pictures_[i]->SetTexture(engine().renderer().LoadTexture(picture));
    pictures_[i]->SetSize(Vec2(grip.size));
    // Turns the picture along its arm. The grip in the centre has an arm of zero, for which atan2
    // gives 0, so it stays upright.
    pictures_[i]->object().SetPose(grip.position, Degrees(std::atan2(arm.y, arm.x)));
  }
}

// A hole has nothing else to be seen by, so its outline stays when it is not selected.
void EditorHandleScript::UpdateStroke() {
  // Cleared before the early return, so an outline that is no longer wanted disappears.
  curve_->points().clear();
  if (!target_.obstacle || !(selected() || target_.obstacle->IsHole())) return;

  const Obstacle& obstacle = *target_.obstacle;
  // Taken from the record without InsideField, so the outline stays with the obstacle even where
  // its grips are pulled in from the edge.
  const Vec2 centre = obstacle.pos + HandleShapes::CentreOffset(obstacle);
  for (const Vec2& point : HandleShapes::Outline(obstacle)) {
    curve_->points().emplace_back(centre + Rotated(point, obstacle.rotation), 0.0f);
  }
  // At zoom 1 this is 0.3 when selected and 0.12 when not.
  curve_->SetWidth(kLineWidth * ZoomScale() * (selected() ? 1.5f : 0.6f));
}
