#pragma once

#include <vector>

#include "editor/EditTarget.h"
#include "editor/handles/HandleDrag.h"
#include "engine/scene/Component.h"

class LineRenderer;
class SpriteRenderer;

// A grip of a handle, where it is now.
struct HandleButton {
  EditorHandleState state;
  Vec2 position;  // in the world
  float size;     // across
};

// The grips over one ball, cup or obstacle. It holds the record, so it outlasts the builds of the
// level with which a drag shows its progress.
class EditorHandleScript : public Component {
 public:
  explicit EditorHandleScript(EditTarget target) : target_(std::move(target)) {}

  const EditTarget& target() const { return target_; }
  bool selected() const;

  // Unless it is selected, only the one that moves it.
  std::vector<HandleButton> Grips() const;

  bool showsWarning() const { return overlaps_; }

  // Pointers are world points.
  void StartGrab(EditorHandleState newState, Vec2 pointer);
  void Drag(Vec2 pointer);
  void EndGrab();

  void CheckArrowKeys();

  // Brings the picture up to date.
  void Draw();

 private:
  void OnCreate() override;

  Vec2& RecordPosition() const;
  Vec2 Centre() const;
  Vec2 PlaceGrip(EditorHandleState grip) const;

  bool Move();
  bool Overlaps(Vec2 pos) const;

  void DrawGrips();
  void UpdateStroke();

  EditTarget target_;

  EditorHandleState state_ = EditorHandleState::idle;
  HandleDrag drag_;
  Vec2 originalDragPos_;  // the centre at the grab
  Vec2 movedTo_;
  Obstacle atGrab_;
  double startDragTime_ = 0.0;
  bool moving_ = false;  // the press has become more than a tap
  bool needRefresh_ = false;
  bool overlaps_ = false;

  std::vector<Handle<SpriteRenderer>> pictures_;
  Handle<LineRenderer> curve_;
  Handle<LineRenderer> spokes_;
};
