#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/LocalDB.h"
#include "engine/scene/Component.h"

// Takes a level from draft to review: its solution, its uploads, its feedback and its clones.
class PublishFlow : public Component {
 public:
  // ---- Parts of the editor's window (PublishPanel.cpp). Each starts on a line of its own.

  void SetupPublishMenu();
  void SetupFeedbackButton();
  void SetupCloneButtons(bool canClone);

  // ---- What the editor reports

  void EditorShown();
  void LevelOpened();  // another level than before
  void LevelEdited();  // and stored locally

  void FinishRecording();
  void ChangeLevelState(int level_id, LocalDB::LevelState newState);

  void FetchLevelFeedback();
  // For a panel that asks in every frame: does nothing while there is feedback, a request is in
  // flight or one has just failed.
  void FetchLevelFeedbackIfMissing();
  void ForgetFeedback() { levelFeedback_.reset(); }

  // ---- Replies

  void DidGetClones(const JsonNode& reply);
  void DidCloneLevel() { clone_ids_.reset(); }

  // The editor's window stays out of the picture meanwhile.
  bool isTakingScreenshot() const { return isTakingScreenshot_; }

 private:
  struct Ratings {
    float average = 0.0f;
    int count = 0;
  };

  void SetupRecordSolutionDetails();
  void SetupSaveAndRestore();
  void SetupReadyToPublish();
  void SetupReviewStatus();
  void SetupRecordButton(const std::string& label, bool stressed);
  void ShowFeedbackStats() const;

  void StartRecordSolutionSoon();
  void StopRecording();
  void SetLocalState(LocalDB::LevelState state);

  void SaveLevel();
  void UploadLevel();
  void UploadScreenshot();
  Routine PostWithScreenshot(std::string_view path, WebForm form, ReplyHandlers handlers);
  ReplyHandlers BeginUpload(std::string_view whatFailed, std::function<void(const JsonNode&)> done);
  ReplyHandlers BeginLevelUpload(std::string_view whatFailed);
  void DidUploadLevel(const JsonNode& reply, const LocalDB::Level& sent);

  void RestoreLevel();
  void RestoreLevelSucceeded(const JsonNode& reply, int level_id);

  bool isUploading_ = false;
  bool isTakingScreenshot_ = false;
  bool isRestoring_ = false;
  bool failedRestoring_ = false;           // the server had no level with balls and obstacles
  std::optional<double> lastRestoreTime_;  // game time; none after an edit or a save
  std::string failure_;                    // of the last upload or restore

  std::optional<Ratings> levelFeedback_;
  bool fetchingFeedback_ = false;
  double nextFeedbackTry_ = 0.0;  // real time

  std::optional<std::vector<int>> clone_ids_;  // none until they are asked for
  int cloned_from_ = 0;
};
