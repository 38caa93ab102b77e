#pragma once

#include <vector>

#include "editor/EditTarget.h"
#include "engine/scene/Component.h"

class EditorHandleScript;
struct Touch;

// In Edit mode, keeps one handle for each ball, cup and obstacle in the level's record, and passes
// the finger and the keys on to them.
class LevelHandles : public Component {
 public:
  // Null when it has none.
  EditorHandleScript* Find(const EditTarget& target) const;

  bool IsDragging() const { return static_cast<bool>(dragged_); }
  void FinishDrag();

  // Hidden handles are not there for the finger either.
  void SetHidden(bool hidden) { hidden_ = hidden; }

  void Clear();

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  void MatchLevel();
  void Grab(const Touch& touch);
  void FollowFinger();

  std::vector<Handle<EditorHandleScript>> handles_;
  Handle<EditorHandleScript> dragged_;
  int finger_ = 0;
  bool hidden_ = false;
};
