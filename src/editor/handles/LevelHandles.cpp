/*
 * Keeps a handle for each record that can be edited and passes touches and arrow keys on to them.
 * While the editor is editing, OnFrame first matches the handles to the level, then looks for a
 * new grab, follows the dragging finger or, without a drag, lets the selected handle read the
 * arrow keys. OnLateFrame matches again and draws. One finger drags at a time, and the selection
 * is shared with LevelEditor.
 */
#include "editor/handles/LevelHandles.h"

#include <algorithm>

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/handles/EditorHandleScript.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiSystem.h"
#include "platform/Input.h"
#include "ui/PopupView.h"

namespace {

constexpr float kGrabRadius = 0.65f;  // of a grip's size: a little more than is drawn

// Where grips lie on one another, the selected handle's count as this much nearer.
constexpr float kSelectedLead = 0.1f;  // of the grip's size

Vec2 OnField(const Touch& touch) {
  return CameraScript::instance->camera().ScreenToWorld(touch.position);
}

// The order counts, because MatchLevel compares the lists place by place. Two ball items and three
// obstacles give seven targets, since an item has a ball and a basket.
std::vector<EditTarget> TargetsIn(const LevelData& level) {
  std::vector<EditTarget> targets;
  for (const auto& item : level.ballItems) {
    targets.push_back({.ball = item});
    targets.push_back({.basket = item});
  }
  for (const auto& obstacle : level.obstacles) targets.push_back({.obstacle = obstacle});
  return targets;
}

}  // namespace

void LevelHandles::OnFrame() {
  const LevelEditor& editor = *LevelEditor::instance;
  if (!editor.IsEditing()) return;
  MatchLevel();
  for (const Touch& touch : engine().input().touches()) {
    // Once a grip is held, further touches are ignored, including others that began in the same
    // frame.
    if (!dragged_ && touch.phase == TouchPhase::Began) Grab(touch);
  }
  if (dragged_) return FollowFinger();

  EditorHandleScript* selected = Find(editor.selected);
  // An open popup keeps the arrow keys from moving the selected record.
  if (selected && !PopupView::instance->active()) selected->CheckArrowKeys();
}

// After the camera has moved.
void LevelHandles::OnLateFrame() {
  if (!LevelEditor::instance->IsEditing()) return;
  // Input handled since OnFrame may have changed the level, so the handles are matched again
  // before they are drawn.
  MatchLevel();
  for (const auto& handle : handles_) handle->Draw();
}

EditorHandleScript* LevelHandles::Find(const EditTarget& target) const {
  const auto match = std::ranges::find_if(
      handles_, [&](const auto& handle) { return handle->target() == target; });
  return match == handles_.end() ? nullptr : match->get();
}

void LevelHandles::Clear() {
  object().DestroyChildrenNow();
  handles_.clear();
}

void LevelHandles::MatchLevel() {
  std::vector<EditTarget> targets = TargetsIn(*Game().levelData);
  EditTarget& selected = LevelEditor::instance->selected;
  // Drops a selection whose record has left the level. This comes before the filter below, so
  // hiding the handles does not lose the selection.
  if (std::ranges::count(targets, selected) == 0) selected = {};

  std::erase_if(targets, [this](const EditTarget& target) {
    return hidden_ || (target.obstacle && !HandleShapes::TypeOf(*target.obstacle));
  });
  const auto holds = [](const auto& handle, const auto& target) {
    return handle->target() == target;
  };
  // An unchanged list keeps its handles, and with them a drag in progress; any difference rebuilds
  // them all.
  if (std::ranges::equal(handles_, targets, holds)) return;

  Clear();
  for (EditTarget& target : targets) {
    handles_.emplace_back(object().AddChild("Handle").Add<EditorHandleScript>(std::move(target)));
  }
}

void LevelHandles::Grab(const Touch& touch) {
  if (engine().ui().IsPointerOverUi(touch.position)) return;

  const Vec2 pointer = OnField(touch);
  EditorHandleState state = EditorHandleState::idle;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& handle : handles_) {
    for (const HandleButton& grip : handle->Grips()) {
      const float distance = glm::distance(grip.position, pointer);
      // The lead is 0.4 for a selected grip of size 4: at a distance of 1.0 it scores 0.6 and
      // beats an unselected grip at 0.7.
      const float score = distance - (handle->selected() ? kSelectedLead * grip.size : 0.0f);
      // Reach is judged by the true distance, so the lead does not widen it: size 4 is held from
      // up to 2.6 away. On equal scores the later grip wins.
      if (distance > kGrabRadius * grip.size || score > nearest) continue;
      nearest = score;
      dragged_ = handle;
      state = grip.state;
    }
  }
  if (!dragged_) return;

  if (const auto original = dragged_->target().obstacle;
      original && engine().input().IsHeld(Key::LeftAlt)) {
    LevelEditor& editor = *LevelEditor::instance;
    editor.DuplicateObstacle(*original);
    editor.UpdateScene(true);
    // The copy has no handle until the lists are matched, so Find must come after this. The drag
    // then goes on with the editor's selection, using the grip that was pressed.
    MatchLevel();
    dragged_ = Find(editor.selected);
  }
  finger_ = touch.finger;
  // Find may have come back empty, in which case no grab starts.
  if (dragged_) dragged_->StartGrab(state, pointer);
}

void LevelHandles::FollowFinger() {
  const std::span<const Touch> touches = engine().input().touches();
  const auto touch = std::ranges::find(touches, finger_, &Touch::finger);
  if (touch != touches.end()) dragged_->Drag(OnField(*touch));
  // A finger missing from the list ends the drag as well, so a grab cannot hang on without its
  // touch. On a normal lift the last position has been applied just before.
  if (touch == touches.end() || touch->IsLifting()) FinishDrag();
}

void LevelHandles::FinishDrag() {
  // dragged_ is cleared before EndGrab runs, so it is already empty during the scene update that
  // EndGrab may start.
  if (const Handle<EditorHandleScript> handle = std::exchange(dragged_, nullptr)) handle->EndGrab();
}
