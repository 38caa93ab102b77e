#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "util/Singleton.h"

class PublishFlow;

// Lets a designer change the open level in place.
class LevelEditor : public Component, public Singleton<LevelEditor> {
 public:
  enum class EditorMode { Play, Edit, Publish, InReview, NotAllowed, Ready, Deleted };

  // Goes to the editor's screen with this level, in the mode that the designer may have.
  void Open(int level_id);

  void Show();
  // With `fallback`, a level that may not be edited at once is played instead.
  void PrepareForEditModeAndCheckRestrictions(bool fallback, bool alsoUpdateScene);
  void LeaveEditor();

  // Builds the level again from its record. A change made in Edit mode is stored as well.
  void UpdateScene(bool levelChanged);

  void FinishRecording();

  bool IsEditing() const { return editorMode == EditorMode::Edit; }
  PublishFlow& publish() const { return *publish_; }

  bool levelEditorEnabled = false;
  EditorMode editorMode = EditorMode::Play;
  int level_id = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGui() override;

  Handle<PublishFlow> publish_;
};
