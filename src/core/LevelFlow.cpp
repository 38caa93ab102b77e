// GameManager: starting, restarting, skipping and completing levels.

#include "core/GameManager.h"
#include "core/scenery/SolutionScript.h"
#include "editor/EditorViewScript.h"
#include "editor/LevelEditor.h"
#include "elements/ball/BallScript.h"
#include "engine/scene/Animator.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/UIManager.h"
#include "ui/hud/GameView.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

constexpr double kLongestLastStretch =
    15.0;  // seconds from the last touch that still count as play

// Only beginners are shown the way to the restart button.
constexpr int kBeginnersStage = 1;
constexpr int kLevelWithoutRestartAlert = 1005;

}  // namespace

void GameManager::PlayButtonTapped() {
  // Moves on only if the next level has a record; otherwise the player stays on the current one.
  if (localDB->GetLevelForID(playerData->next_level_id)) {
    playerData->level_id = playerData->next_level_id;
  }
  UIManager::StateDidChange(GameState::gameView);
}

void GameManager::StartLevel(int level_id) {
  LoadLevel(level_id);
  // Uses level.id and not the argument, because LoadLevel may have fallen back to the first level.
  LoadSolution(level.id);
  if (!solution) localDB->GetSolutionQuietly(level.id);
  if (localDB->isWizard || localDB->isAdmin) localDB->SyncSolution(level.id);

  // Before SetupLevel, which compares the player's level with the last one built to decide whether
  // the restarts start again from 0.
  playerData->EnterNewLevel(level, *localDB);
  SetupLevel();
  if (!LevelEditor::instance->levelEditorEnabled) {
    TQAnalyticsManager::instance->LevelStart(LocalDB::GetLevelNumber(level.id));
    Tessalune::HideCrossPromo();
  }
  PlaceBanner();
  CheckIfCohortChanged();
}

void GameManager::SwitchToLevel(int level_id, bool levelEditor) {
  // A linked level is a one-off only until the player goes on to another one. Reached again on
  // the track, it leads on like any other.
  if (level_id != deepLinkLevelID) deepLinkLevelID = 0;
  LoadLevel(level_id);
  playerData->EnterNewLevel(level, *localDB);
  // Entering the game view builds the level; being there already does not.
  if (UIManager::state == GameState::gameView) SetupLevel();
  UIManager::StateDidChange(GameState::gameView);

  // Can only switch the editor on; false leaves it as it was. SetupLevel may already have shown or
  // hidden the editor's view by the old value, so the next line does it again.
  if (levelEditor) LevelEditor::instance->levelEditorEnabled = true;
  EditorViewScript::instance->SetShown(LevelEditor::instance->levelEditorEnabled);
  solutionArrow->CleanUp();
}

// Builds again from the levelData in memory. RestartLevelNow goes through SwitchToLevel instead
// and reads the level's record anew.
void GameManager::RestartLevel() {
  SetupLevel();
  UIManager::StateDidChange(GameState::gameView);
  GameView::instance->RefreshSkipButton();
}

void GameManager::RestartLevelWithTheme(int themeIndex) {
  Log::Debug("restart level with theme index:{}", themeIndex);
  SetupLevel(themeIndex);
  GameView::instance->RefreshSkipButton();
}

void GameManager::RestartLevelNow() {
  SwitchToLevel(playerData->level_id, false);
  GameView::instance->RefreshSkipButton();
}

void GameManager::RestartButtonTapped() {
  if (LevelEditor::instance->levelEditorEnabled &&
      (LevelEditor::instance->IsEditing() || isRecordingSolution)) {
    return;
  }
  // A hint is ended first, which also lifts the pause it was holding.
  if (isPlayingSolution) EndPlayback();
  if (isRecordingSolution) {
    // Must come before DeleteSolution, which drops the solution in memory only when no recording
    // is running.
    EndRecordSolution(false);
    DeleteSolution(playerData->level_id);
  } else {
    localDB->DidRestartLevel(playerData->level_id);
  }
  TQAnalyticsManager::instance->LevelRestart(0.0f);
  // Survives the rebuild in the next line, because SetupLevel clears the count only when the level
  // changes.
  ++restarts;
  RestartLevelNow();
  PlaceAd(false);
}

void GameManager::SkipLevelNow() {
  // Looked up before LevelUp, which changes the player's level; afterwards the search would start
  // one level too far on.
  const NextLevelInfo next = localDB->FindNextLevelInfo(playerData->level_id);
  localDB->ReportLevelSkipped(playerData->level_id);
  localDB->UnlockLevel(next.level_id);
  LevelUp(false, true);
  UIManager::StateDidChange(GameState::gameView);
  UIManager::instance->IntroduceLevel();
  TQAnalyticsManager::instance->LevelSkipped();
}

void GameManager::LevelUp(bool showAd, bool skipLevel) {
  const int level_id = playerData->level_id;
  // Without a skip, the player goes on only from a level that is both solved and live, and
  // otherwise gets the same one again.
  if (skipLevel || (localDB->IsLevelSolved(level_id) && localDB->IsLevelLive(level_id))) {
    const int next = localDB->FindNextLevelInfo(level_id).level_id;
    // A next level equal to this one means that there is nowhere to go, and nothing is rebuilt.
    if (next != level_id) SwitchToLevel(next, false);
  } else {
    SwitchToLevel(level_id, false);
  }
  // An ad gives way when the player is due to be asked to authenticate.
  if (!ShouldAskToAuthenticate() && showAd) PlaceAd(true);
}

void GameManager::BallEnteredBasket(BallScript& ball, const BallItem&, bool correctColor) {
  const bool playing = UIManager::state == GameState::gameView;
  const bool inMenu = UIManager::state == GameState::mainView && IsMainMenuLevel();
  if (playing && !correctColor) Log::Debug("wrong ball in wrong basket");
  if (!correctColor || !(playing || inMenu)) return;

  AddToLevel("GoalParty", ball.object().position());
  // The menu leaves before the count, so ballsLeft and CompleteLevel belong to real levels only.
  if (inMenu) return MainMenuSolved();

  --ballsLeft;
  Log::Debug("BallEnteredBasket balls left:{}", ballsLeft);
  // Recorded before CompleteLevel, which writes the solution out; the last ball's event would
  // otherwise be missing from it.
  RecordEvent({PlaybackItem::ball, ball.index(), ball.object().xy(), ball.object().angle(),
               PlaybackAction::EnterBasket});
  if (ballsLeft == 0) CompleteLevel();
}

void GameManager::CompleteLevel() {
  Log::Debug("level completed");
  // A recording run is not counted as solving the level. A run that ends during a hint is: it only
  // ends the hint and goes on.
  if (isRecordingSolution) return EndRecordSolution(true);
  if (isPlayingSolution) EndPlayback();

  const int level_id = playerData->level_id;
  // A stretch of 6 seconds is added in full, while one of 40 is dropped altogether, not cut down
  // to 15.
  if (const double stretch = time().now - lastActiveTime_; stretch < kLongestLastStretch) {
    localDB->AddTimeSpent(level_id, static_cast<float>(stretch));
  }
  const bool firstTime = localDB->DidSolveLevel(level_id);
  UIManager::instance->LevelCompleted(level_id, firstTime);
  TQAnalyticsManager::instance->LevelCompleted(LocalDB::GetLevelNumber(level_id));
}

void GameManager::IronBallEnteredCup() {
  if (level.stage_id == kBeginnersStage) AlertRestartButton();
}

void GameManager::BallIsLost(bool force) {
  // Without force the alert is for the first stage alone, and one of its levels is left out.
  if (force || (level.stage_id == kBeginnersStage && level.id != kLevelWithoutRestartAlert)) {
    AlertRestartButton();
  }
}

void GameManager::GameOver() { UIManager::StateDidChange(GameState::gameOverView); }

void GameManager::LoadLevel(int level_id) {
  std::optional<LocalDB::Level> row = localDB->GetLevelForID(level_id);
  if (!row) {
    Log::Warning("There is no level {}; starting the first one", level_id);
    row = localDB->GetLevelForID(GameGlobals::first_level_id);
  }
  // If even the first level has no record, an otherwise empty one with its id is used, so that
  // level and levelData are always set.
  level = row.value_or(LocalDB::Level{.id = GameGlobals::first_level_id});
  levelData = std::make_shared<LevelData>(localDB->GetLevelDataForLevel(level));
}

void GameManager::AlertRestartButton() {
  Log::Debug("Animate Restart Button");
  if (restartButtonAnim) restartButtonAnim->Play("Alert");
}

void GameManager::CheckIfCohortChanged() {
  const std::optional<std::string> cohort = Tessalune::GetPlayerCohort();
  // The new cohort is stored even as it is compared, so each change is posted once. Two absent
  // values count as equal and send nothing.
  if (std::exchange(cohort_, cohort) == cohort) return;

  WWWFormWithChecksum form = localDB->UserForm();
  // An absent cohort is sent as a word of its own, so that leaving a cohort is reported too.
  form.AddField("cohort", cohort.value_or(std::string(Cohort::kNone)));
  form.AddField("first_app_version",
                platform().preferences.GetString("first_app_version", platform().info.appVersion));
  localDB->Post("update_user_cohort.php", form);
}

}  // namespace Pobrix
