#pragma once

#include "engine/scene/Component.h"
#include "util/Singleton.h"

// Lets a designer change the open level in place.
class LevelEditor : public Component, public Singleton<LevelEditor> {
 public:
  enum class EditorMode { Play, Edit, Publish, InReview, NotAllowed, Ready, Deleted };

  bool IsEditing() const { return editorMode == EditorMode::Edit; }

  void LeaveEditor() {
    editorMode = EditorMode::Play;
    levelEditorEnabled = false;
  }
  void FinishRecording() {}

  bool levelEditorEnabled = false;
  EditorMode editorMode = EditorMode::Play;
};
