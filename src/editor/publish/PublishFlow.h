#pragma once

#include "data/LocalDB.h"
#include "engine/scene/Component.h"

class JsonNode;

// Takes a level from draft to review: its solution, its uploads, its feedback and its clones.
class PublishFlow : public Component {
 public:
  // ---- Parts of the editor's window. Each starts on a line of its own.

  void SetupPublishMenu() {}
  void SetupFeedbackButton() {}
  void SetupCloneButtons(bool /*canClone*/) {}

  // ---- What the editor reports

  void EditorShown() {}
  void LevelOpened() {}  // another level than before
  void LevelEdited() {}  // and stored locally

  void FinishRecording() {}
  void ChangeLevelState(int /*level_id*/, LocalDB::LevelState /*newState*/) {}

  void FetchLevelFeedback() {}
  // For a panel that asks in every frame: does nothing while there is feedback, a request is in
  // flight or one has just failed.
  void FetchLevelFeedbackIfMissing() {}
  void ForgetFeedback() {}

  // ---- Replies

  void DidGetClones(const JsonNode& /*reply*/) {}
  void DidCloneLevel() {}

  // The editor's window stays out of the picture meanwhile.
  bool isTakingScreenshot() const { return false; }
};
