/*
 * Switches between the game's screens and handles a finished level. StateDidChange runs the steps
 * for the new state and then records it. The Enter methods show and hide views through their
 * singletons, so those must exist by then. backState_ holds where BackButtonTapped leads and is
 * kept apart from state: the game, the settings and the result views leave it as it was.
 * LevelCompleted hands the win to the player data before it shows the result view.
 */
#include "ui/UIManager.h"

#include "core/GameManager.h"
#include "core/scenery/SolutionScript.h"
#include "editor/AdminSettingsView.h"
#include "editor/EditorViewScript.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorMenu.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/widgets/UiSystem.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/PopupView.h"
#include "ui/hud/GameOverView.h"
#include "ui/hud/GameView.h"
#include "ui/hud/LevelCompleteView.h"
#include "ui/menu/MainView.h"
#include "ui/rewards/CrossPromoScript.h"
#include "ui/rewards/OfflineAdScript.h"
#include "ui/settings/SettingsView.h"
#include "ui/skins/SkinsView.h"
#include "ui/stages/InsaneView.h"
#include "ui/stages/StageView.h"
#include "util/Log.h"

namespace {

// The fold hides the views from left to right. Nothing here checks for null, so each instance must
// be set.
template <class... Views>
void Hide() {
  (Views::instance->Hide(), ...);
}

// True at 25, 50, 100, 200, 300 and so on, but not at 75 or 150. Zero is ruled out by hand because
// 0 % 100 is also 0.
bool EarnsSkin(int solvedLevels) {
  return solvedLevels == 25 || solvedLevels == 50 || (solvedLevels > 0 && solvedLevels % 100 == 0);
}

}  // namespace

std::string_view NameOf(GameState state) {
  switch (state) {
    using enum GameState;
    // clang-format off
    case loading: return "loading";
    case mainView: return "mainView";
    case stageView: return "stageView";
    case settingsView: return "settingsView";
    case gameView: return "gameView";
    case levelCompletedView: return "levelCompletedView";
    case nextLevel: return "nextLevel";
    case levelEditorMenuView: return "levelEditorMenuView";
    case levelEditor: return "levelEditor";
    case insaneView: return "insaneView";
    case gameOverView: return "gameOverView";
      // clang-format on
  }
  return "";
}

void UIManager::OnCreate() {
  clickSound_ = engine().ui().clicked.Subscribe([this](Control&) {
    if (SettingsView::instance->soundOn()) engine().audio().PlayOnce("Click");
  });
}

void UIManager::StateDidChange(GameState newState) {
  // A repeated state does nothing. Back on the main view ends here too, as backState_ is then
  // mainView as well.
  if (newState == state) return Log::Debug("State was already set:{}", NameOf(state));

  switch (newState) {
    case GameState::mainView:
      instance->EnterMainView();
      break;
    case GameState::stageView:
    case GameState::insaneView:
      instance->EnterPicker(newState);
      break;
    // backState_ is left alone, so settings that were opened from a picker lead back to that
    // picker.
    case GameState::settingsView:
      Game().PausePhysics();
      SettingsView::instance->Show();
      Game().ResetHalloweenTrick();
      break;
    case GameState::gameView:
      instance->EnterGameView();
      break;
    case GameState::levelEditorMenuView:
      instance->EnterEditorMenu();
      break;
    case GameState::levelEditor:
      Hide<LevelEditorMenu>();
      instance->backState_ = GameState::levelEditorMenuView;
      break;
    case GameState::gameOverView:
      GameOverView::instance->Show();
      break;
    default:
      break;
  }
  state = newState;
}

void UIManager::EnterMainView() {
  // Works only because state still names the screen being left. It is moved on to mainView at
  // once, so the rest of this method no longer runs under the state of a finished level.
  if (state == GameState::levelCompletedView) {
    Game().LevelUp(false, false);  // so that Play goes on with the next level
    state = GameState::mainView;
  }
  if (LevelEditor::instance->levelEditorEnabled) {
    LevelEditor::instance->LeaveEditor();
    Hide<EditorViewScript>();
  }
  MainView::instance->Show();
  Game().SetupMainMenu(false);
  Hide<StageView, InsaneView, GameView, SettingsView, LevelCompleteView, OfflineAdScript,
       GameOverView>();
  backState_ = GameState::mainView;
  Tessalune::ShowGDPRBanner();
  Tessalune::HideCrossPromo();
  if (std::exchange(LevelEditorMenu::instance->menuEnabled, false)) Hide<LevelEditorMenu>();
}

void UIManager::EnterPicker(GameState picker) {
  Game().PausePhysics();
  if (picker == GameState::insaneView) {
    InsaneView::instance->Show();
  } else {
    StageView::instance->Show();
  }
  // The main view stays up together with the picker; EnterGameView later hides both.
  MainView::instance->Show();
  Hide<GameView>();
  backState_ = picker;
  Tessalune::HideCrossPromo();
}

void UIManager::EnterGameView() {
  GameManager& game = Game();
  // Physics resumes only once StartLevel has returned. backState_ is not touched, so Back from the
  // game leads to the picker or menu last entered.
  game.StartLevel(game.playerData->level_id);
  game.ResumePhysics();
  Hide<MainView, StageView, InsaneView, LevelCompleteView>();
  GameView::instance->Show();
  Hide<SettingsView, GameOverView>();
  IntroduceLevel();
}

void UIManager::IntroduceLevel() {
  const GameManager& game = Game();
  const int level_id = game.playerData->level_id;
  const std::optional<LevelStats> stats = game.localDB->GetLevelStats(level_id);
  UpdateSolutions(game.playerData->solutions, stats && stats->solution_unlocked == 1);
  GameView::instance->ShowSolutionButton(!GameManager::IsChinaApp());
  if (AdminSettingsView::instance->UIOn) {
    GameView::instance->ShowLevelPlate(game.localDB->GetNameOfLevel(level_id),
                                       game.localDB->GetDiffcultyOfLevelID(level_id));
  }
}

void UIManager::EnterEditorMenu() {
  if (LevelEditor::instance->levelEditorEnabled) LevelEditor::instance->LeaveEditor();
  Game().CleanupLevel();
  Hide<MainView>();
  Game().PausePhysics();
  Hide<SettingsView, GameView, LevelCompleteView, GameOverView>();
  LevelEditorMenu::instance->Show();
  // Together with the value set for the editor itself, this makes Back go one step at a time:
  // editor, editor menu, main view.
  backState_ = GameState::mainView;
}

void UIManager::BackButtonTapped() {
  Log::Debug("Back button tapped");
  // These steps belong to leaving a level midway, so they run before StateDidChange overwrites
  // state.
  if (state == GameState::gameView) {
    TQAnalyticsManager::instance->LevelSkippedToMenu();
    Game().solutionArrow->CleanUp();
    if (Game().isRecordingSolution) Game().EndRecordSolution(false);
  }
  StateDidChange(backState_);
}

void UIManager::NextLevelTapped() {
  GameView::instance->HideSkipButton();
  Game().LevelUp(true, false);
}

void UIManager::LevelCellTapped(int level_id) {
  Log::Debug("Level cell tapped:{}", level_id);
  Hide<StageView, InsaneView>();
  Game().deepLinkLevelID = 0;  // a cell is the track's way in, also to the level a link opened
  Game().SwitchToLevel(level_id, false);
}

void UIManager::UpdateSolutions(int solutions, bool unlocked) {
  GameView::instance->ShowSolutions(solutions, unlocked);
  GameOverView::instance->ShowSolutions(solutions, unlocked);
}

void UIManager::LevelCompleted(int level_id, bool firstTime) {
  Log::Debug("LevelCompleted:{} firstTime:{}", level_id, firstTime ? "True" : "False");
  const LocalDB& db = *Game().localDB;
  // Falls back to the level in play when the database has none with this id, so there is a
  // stage_id to work with.
  const LocalDB::Level level = db.GetLevelForID(level_id).value_or(Game().level);
  Game().playerData->LevelCompleted(level, db);

  const int picker_id = db.GetPickerIDforStageID(level.stage_id);
  const int levels = db.GetNumberOfStageLevels(picker_id);
  const int solvedLevels = db.GetNumberOfSolvedLevels(picker_id);
  // solvedLevels counts within this picker, so each picker has its own marks at 25, 50 and 100 for
  // an offer.
  if (Tessalune::IsInCohort({Cohort::kFreeSkins, Cohort::kVideoSkins}) && EarnsSkin(solvedLevels)) {
    SkinsView::instance->ShowOffer();
  }
  CrossPromoScript::instance->ShouldShowCrossPromo(solvedLevels);
  Log::Debug("solved {} of {} in picker {}", solvedLevels, levels, picker_id);

  LevelCompleteView& view = *LevelCompleteView::instance;
  view.Show(level_id);
  // Taken back below when the popup goes up, for instance when 200 of 200 levels are solved for
  // the first time.
  view.crossPromoEnabled = true;
  if (picker_id == Rows::kMainTrack) {
    if (solvedLevels == levels && firstTime) {
      AllLevelsSolved(levels, true);
      view.crossPromoEnabled = false;
    }
    Tessalune::TryToShowAppRater();
  }
  // The view is already up, so this only records the state. EnterMainView relies on it to move on
  // to the next level.
  StateDidChange(GameState::levelCompletedView);
}

void UIManager::AllLevelsSolved(int levels, bool firstTime) {
  PopupView::instance->Setup({
      .title = Localized("Congrats", "Congratulations"),
      .body = Localized("AllLevelsCompleted2",
                        "You have completed all levels! New levels will be added soon."),
      .acceptText = Localized("OK"),
      .acceptAction = [] { StateDidChange(GameState::stageView); },
      .illustration = "WellDone",
  });
  // A call with firstTime false stops at the popup; the analytics event and the server report are
  // for the first time only.
  if (!firstTime) return;

  LocalDB& db = *Game().localDB;
  TQAnalyticsManager& analytics = *TQAnalyticsManager::instance;
  analytics.AllLevelsCompleted(levels, db.GetTotalTimeSpent());
  WWWFormWithChecksum form = db.UserForm();
  form.AddField("day", analytics.day());
  form.AddField("time_spent", db.GetTotalTimeSpent());
  form.AddField("levels", levels);
  db.Post("report_levels_solved.php", form);
}
