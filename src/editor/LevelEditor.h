#pragma once

#include <string_view>

#include "editor/EditTarget.h"
#include "engine/scene/Component.h"
#include "util/Singleton.h"

class EditorWindow;
class LevelHandles;
class PublishFlow;

// Lets a designer change the open level in place. Its window and its handles change the level's
// record, and then have the level built again from it.
class LevelEditor : public Component, public Singleton<LevelEditor> {
 public:
  enum class EditorMode { Play, Edit, Publish, InReview, NotAllowed, Ready, Deleted };

  // ---- Opening and leaving

  // Goes to the editor's screen with this level, in the mode that the designer may have.
  void Open(int level_id);

  void Show();
  void LeaveEditor();

  // ---- Modes

  bool IsEditing() const { return editorMode == EditorMode::Edit; }
  bool IsOwnLevel() const;

  // With `fallback`, a level that may not be edited at once is played instead.
  void PrepareForEditModeAndCheckRestrictions(bool fallback, bool alsoUpdateScene);
  void PickMode(EditorMode picked);  // Play, Edit or Publish

  // Turns the level back into a draft without a solution, and edits it.
  void Reopen();

  void FinishRecording();

  // ---- Editing

  // Builds the level again from its record. A change made in Edit mode is stored as well.
  void UpdateScene(bool levelChanged);

  // Adds a copy to the level's record, and selects it.
  std::shared_ptr<Obstacle> DuplicateObstacle(const Obstacle& srcObstacle);

  bool snapToGrid() const { return snapToGrid_; }
  void SetSnapToGrid(bool on);

  void CleanUpLevelHandles();

  LevelHandles& handles() const { return *handles_; }
  PublishFlow& publish() const { return *publish_; }

  bool levelEditorEnabled = false;
  EditorMode editorMode = EditorMode::Play;
  std::string_view notAllowedReason;
  int level_id = 0;
  EditTarget selected;

 private:
  void OnCreate() override;
  void OnFrame() override;

  EditorMode ModeForEditing() const;
  void StartEditing(bool alsoUpdateScene);
  void StopEditing();
  void NoticeLevel();

  Handle<PublishFlow> publish_;
  Handle<LevelHandles> handles_;
  Handle<EditorWindow> window_;
  bool snapToGrid_ = true;
};
