/*
 * Runs the editing session: it decides which mode the open level may have and switches the built
 * level between playing and editing. Edit mode is left through StopEditing, which winds up
 * handles, panel and elements together. UpdateScene carries a changed record into storage and back
 * into the scene. level_id trails the game's own level, and the difference is how a switch is
 * noticed.
 */
#include "editor/LevelEditor.h"

#include "core/GameManager.h"
#include "editor/EditorCamera.h"
#include "editor/EditorViewScript.h"
#include "editor/handles/LevelHandles.h"
#include "editor/panels/EditorWindow.h"
#include "editor/publish/PublishFlow.h"
#include "platform/Platform.h"
#include "records/Parsing.h"
#include "ui/UIManager.h"
#include "ui/hud/GameView.h"
#include "util/Log.h"

namespace {

using LevelState = LocalDB::LevelState;

constexpr const char* kSnapPreference = "snap_to_grid";

}  // namespace

void LevelEditor::OnCreate() {
  publish_ = object().Add<PublishFlow>();
  handles_ = object().AddChild("Handles").Add<LevelHandles>();
  object().Add<EditorCamera>();
  window_ = object().Add<EditorWindow>();
}

// The game can move on to another level by itself, as after a skip.
void LevelEditor::OnFrame() {
  if (!levelEditorEnabled || level_id == Game().level.id) return;
  // The new level may have another owner or state, so the mode is worked out again. In Play mode
  // there is nothing to check.
  if (editorMode != EditorMode::Play) PrepareForEditModeAndCheckRestrictions(true, true);
  NoticeLevel();
}

// ---- Opening and leaving

void LevelEditor::Open(int id) {
  // Must come before the switch, so that EditModeEnded reaches the elements of the level that was
  // being edited.
  StopEditing();
  UIManager::StateDidChange(GameState::levelEditor);
  Game().SwitchToLevel(id, true);
  Show();
  PrepareForEditModeAndCheckRestrictions(true, false);
}

void LevelEditor::Show() {
  selected = {};
  levelEditorEnabled = true;
  snapToGrid_ = platform().preferences.GetInt(kSnapPreference, 1) == 1;
  publish_->EditorShown();
  NoticeLevel();
}

void LevelEditor::LeaveEditor() {
  StopEditing();
  editorMode = EditorMode::Play;
  levelEditorEnabled = false;
  EditorViewScript::instance->Hide();
}

void LevelEditor::NoticeLevel() {
  // The exchange stores the new id and compares the old one, so LevelOpened runs once for a switch
  // and not when the same level is shown again.
  if (std::exchange(level_id, Game().level.id) != Game().level.id) publish_->LevelOpened();
}

// ---- Modes

bool LevelEditor::IsOwnLevel() const {
  return Parsing::ToNumber<int>(Game().localDB->user_id) == Game().level.creator;
}

void LevelEditor::PrepareForEditModeAndCheckRestrictions(bool fallback, bool alsoUpdateScene) {
  StopEditing();
  const EditorMode mode = ModeForEditing();
  if (mode == EditorMode::Edit) return StartEditing(alsoUpdateScene);

  // A live level gives Play with the fallback and NotAllowed without it. A removed one gives
  // Deleted either way.
  editorMode = fallback && mode != EditorMode::Deleted ? EditorMode::Play : mode;
  notAllowedReason = IsOwnLevel() ? "You cannot edit your level since it is live."
                                  : "You can not edit someone else's levels";
}

LevelEditor::EditorMode LevelEditor::ModeForEditing() const {
  const LevelState state = Game().level.state;
  // Comes before the ownership test, because an admin gets InReview for someone else's level too.
  // Anyone else falls through to NotAllowed.
  if (state == LevelState::InReview && (IsOwnLevel() || Game().localDB->isAdmin)) {
    return EditorMode::InReview;
  }
  if (!IsOwnLevel() || state == LevelState::Live) return EditorMode::NotAllowed;
  if (state == LevelState::Removed) return EditorMode::Deleted;
  return state == LevelState::Ready ? EditorMode::Ready : EditorMode::Edit;
}

void LevelEditor::PickMode(EditorMode picked) {
  if (picked == editorMode) return;
  // Edit is a request, not a given: the check may end in NotAllowed, Ready, InReview or Deleted.
  if (picked == EditorMode::Edit) return PrepareForEditModeAndCheckRestrictions(false, true);

  // What was built for editing lacks the ties and layers that it needs to run.
  const bool rebuild = IsEditing() || picked == EditorMode::Play;
  // This sets the mode to Play, so `rebuild` has to be worked out before it and the picked mode
  // set after it.
  StopEditing();
  editorMode = picked;
  if (rebuild) UpdateScene(false);

  const LevelState state = Game().level.state;
  const bool rated = state == LevelState::InReview || state == LevelState::Live;
  if (picked == EditorMode::Publish && rated) publish_->FetchLevelFeedback();
}

void LevelEditor::Reopen() {
  GameManager& game = Game();
  game.level.state = LevelState::New;
  game.level.uploaded = 0;
  game.DeleteSolution(level_id);
  game.localDB->UpdateLevelState(level_id, LevelState::New, 0);
  // Starts directly, without ModeForEditing, so the caller must know that the level may be edited.
  // The state and the solution are reset by now, and the scene is built from the reset level.
  StartEditing(true);
  publish_->ChangeLevelState(level_id, LevelState::New);
}

void LevelEditor::StartEditing(bool alsoUpdateScene) {
  // Set before the rebuild, because UpdateScene keeps physics paused only in Edit mode.
  // EditModeBegan follows the rebuild, so that it reaches the new elements.
  editorMode = EditorMode::Edit;
  if (alsoUpdateScene) UpdateScene(false);
  Game().EditModeBegan();
  GameView::instance->LevelTouched();  // takes the level's name plate off the field
}

void LevelEditor::StopEditing() {
  if (!IsEditing()) return;
  // The drag and the panel are finished while the mode is still Edit, since UpdateScene stores a
  // change only then.
  handles_->FinishDrag();
  window_->ClosePanel();
  editorMode = EditorMode::Play;
  Game().EditModeEnded();
}

void LevelEditor::FinishRecording() { publish_->FinishRecording(); }

// ---- Editing

void LevelEditor::UpdateScene(bool levelChanged) {
  Log::Debug("LevelEditor.UpdateScene()");
  GameManager& game = Game();
  // Outside Edit mode a change is built but not stored. Setting `uploaded` to 0, in the record and
  // in the database, marks the stored level as differing from the uploaded one.
  if (levelChanged && IsEditing()) {
    game.level.leveldata = game.levelData->ToJson();
    game.level.uploaded = 0;
    game.localDB->UpdateLevelData(game.level.id, game.level.leveldata, 0);
    publish_->LevelEdited();
  }
  game.restarts = 0;
  game.RestartLevel();
  // The level has just been restarted and would otherwise run while it is being edited.
  if (IsEditing()) game.PausePhysics();
}

std::shared_ptr<Obstacle> LevelEditor::DuplicateObstacle(const Obstacle& srcObstacle) {
  // Assigning a whole new target also drops a selected ball or cup, which keeps to the rule of one
  // selection at most.
  selected = {.obstacle = Game().levelData->obstacles.Add(srcObstacle.Duplicate())};
  return selected.obstacle;
}

void LevelEditor::SetSnapToGrid(bool on) {
  snapToGrid_ = on;
  platform().preferences.SetInt(kSnapPreference, on ? 1 : 0);
}

void LevelEditor::CleanUpLevelHandles() { handles_->Clear(); }
