#include "editor/LevelEditor.h"

#include <imgui.h>

#include "core/GameManager.h"
#include "editor/publish/PublishFlow.h"
#include "engine/widgets/Gui.h"
#include "ui/UIManager.h"
#include "util/Log.h"

using LevelState = LocalDB::LevelState;

void LevelEditor::OnCreate() { publish_ = object().Add<PublishFlow>(); }

void LevelEditor::Open(int id) {
  UIManager::StateDidChange(GameState::levelEditor);
  Game().SwitchToLevel(id, true);
  Show();
  PrepareForEditModeAndCheckRestrictions(true, false);
}

void LevelEditor::Show() {
  levelEditorEnabled = true;
  publish_->EditorShown();
}

void LevelEditor::PrepareForEditModeAndCheckRestrictions(bool fallback, bool alsoUpdateScene) {
  const bool own = std::to_string(Game().level.creator) == Game().localDB->user_id;
  editorMode = fallback ? EditorMode::Play : EditorMode::NotAllowed;
  if (!own || Game().level.state != LevelState::New) return;
  editorMode = EditorMode::Edit;
  if (alsoUpdateScene) UpdateScene(false);
  Game().PausePhysics();
}

void LevelEditor::LeaveEditor() {
  editorMode = EditorMode::Play;
  levelEditorEnabled = false;
}

void LevelEditor::UpdateScene(bool levelChanged) {
  GameManager& game = Game();
  if (levelChanged && IsEditing()) {
    game.localDB->UpdateLevelData(game.level.id, game.levelData->ToJson(), 0);
    game.level.uploaded = 0;
    publish_->LevelEdited();
  }
  game.restarts = 0;
  game.RestartLevel();
  if (IsEditing()) game.PausePhysics();
}

void LevelEditor::FinishRecording() { publish_->FinishRecording(); }

void LevelEditor::OnFrame() {
  if (levelEditorEnabled && std::exchange(level_id, Game().level.id) != Game().level.id) {
    publish_->LevelOpened();
  }
}

void LevelEditor::OnGui() {
  if (!levelEditorEnabled || publish_->isTakingScreenshot()) return;
  const Gui::Window window{*this,
                           {.title = fmt::format("Level ID: {}", level_id),
                            .position = {8, Gui::ScreenSize(*this).y - 8},
                            .size = {356, 0},
                            .pivot = {0, 1}}};
  if (!Game().isRecordingSolution) {
    const auto leaveFor = [this](EditorMode mode) {
      editorMode = mode;
      Game().ResumePhysics();
      UpdateScene(false);
    };
    if (Gui::Button("Play")) leaveFor(EditorMode::Play);
    ImGui::SameLine();
    if (Gui::Button("Edit")) PrepareForEditModeAndCheckRestrictions(false, true);
    ImGui::SameLine();
    if (Gui::Button("Publish")) {
      publish_->FetchLevelFeedback();
      leaveFor(EditorMode::Publish);
    }
  }
  if (editorMode == EditorMode::Publish) publish_->SetupPublishMenu();
}
