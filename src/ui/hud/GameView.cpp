/*
 * Builds the top bar over a running level and decides when its skip button may be seen. At the
 * start of a level SetupSkipButtonAtLevelStart schedules a delayed call to ShowSkipButton, while
 * after a restart RefreshSkipButton shows or hides the button by restart count and video supply. A
 * tap plays a rewarded video, and RewardedVideoToSkipCompleted then gives the hint or skips the
 * level. The delayed call goes by one name, kShowSkipCall, so that hiding the view, tapping the
 * button or setting up a level can cancel it. The last part reports the hint's download in a small
 * debug label and, if the player is waiting for it, in a popup.
 */
#include "ui/hud/GameView.h"

#include "core/GameManager.h"
#include "editor/AdminSettingsView.h"
#include "engine/scene/Animator.h"
#include "records/GameGlobals.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/HideUI.h"
#include "ui/LocalizationManager.h"
#include "ui/OptimizeFPS.h"
#include "ui/PopupView.h"
#include "ui/SafeZone.h"
#include "ui/UIManager.h"
#include "ui/effects/UiAnimations.h"
#include "ui/hud/HintButton.h"
#include "ui/hud/LevelPlateScript.h"
#include "ui/hud/SkipButton.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"

namespace {

// One low row, which ends above the part of the field that levels use.
constexpr Vec2 kButtonSize{42.0f, 46.0f};
constexpr Vec2 kEdge{9.0f, 6.0f};
constexpr float kSlotWidth = 52.0f;
constexpr Vec2 kSkipSize{176.0f, 46.0f};
constexpr float kSkipRailLift = 6.0f;  // brings the shown skip button in line with the others
constexpr Vec2 kPlateSize{232.0f, 60.0f};
constexpr float kPlateDrop = 66.0f;

constexpr float kPlateHideTime = 0.2f;  // seconds
constexpr std::string_view kShowSkipCall = "ShowSkipButton";

// Counted from the right edge.
Place Slot(float index, Vec2 size = kButtonSize) {
  // Slots are 52 apart and buttons 42 wide, which leaves gaps of 10. Slot 0 begins 9 from the
  // edge, slot 1 at 61 and slot 2 at 113, where the wide skip button reaches on to 289.
  return Place::Inside(Anchor::kTopRight, size, kEdge + Vec2(index * kSlotWidth, 0.0f));
}

bool HasADefaultSkipButton() { return TQAnalyticsManager::instance->HasADefaultSkipButton(); }

// How long a level runs before the skip button comes up by itself. The first match wins, so a
// player with freeSolutionsRV gets the showSkip1 delay whatever the cohort. An empty result means
// that no call is scheduled, though RefreshSkipButton can still show the button.
std::optional<float> SkipButtonDelay() {
  if (Game().freeSolutionsRV || Tessalune::IsInCohort({Cohort::kSkip1, Cohort::kSolution1})) {
    return GameGlobals::showSkip1;
  }
  if (Tessalune::IsInCohort({Cohort::kSkip2, Cohort::kSolution2})) return GameGlobals::showSkip2;
  return std::nullopt;
}

}  // namespace

void GameView::Build(SceneObject& container) {
  container.Add<HideUI>();
  // The panel is 52 high, the edge of 6 plus the button height of 46, so that it ends level with
  // the icon buttons.
  SceneObject& bar = AddWidget<SafeZone>(container, "SafeZone", Place::Fill())
                         .AddTopPanel(kEdge.y + kButtonSize.y);

  levelPlate_ =
      AddRect(bar, "LevelPlate", Place::Inside(Anchor::kTop, kPlateSize, {0.0f, kPlateDrop}))
          .object()
          .Add<LevelPlateScript>();
  SceneObject& rail = AddRect(bar, "SkipRail", Place::Fill({.top = -kSkipRailLift})).object();
  skipButton_ = AddRect(rail, "SkipButton", Slot(2, kSkipSize)).object().Add<SkipButton>([this] {
    SkipButtonTapped();
  });

  Kit::AddIconButton(bar, "Back", Place::Inside(Anchor::kTopLeft, kButtonSize, kEdge), "Icons/Back",
                     BackButtonTapped);
  PushButton& restart = Kit::AddIconButton(
      bar, "Restart", Slot(0), "Icons/Restart", [] { Game().RestartButtonTapped(); },
      Palette::kBlue);
  Game().restartButtonAnim = AddUiAnimator(restart.object());
  solutionButton_ = AddWidget<HintButton>(bar, "Hint", Slot(1));
  hintDebugText_ = Kit::AddLabel(solutionButton_->object(), "",
                                 Place::At(Anchor::kBottom, {30.0f, 16.0f}, {0.0f, -10.0f}),
                                 TextStyles::kOverlay.WithSize(11.0f));
}

void GameView::Show() {
  ViewScript::Show();
  // Setup comes after the base class has shown the view, and it is needed on each showing because
  // Hide has cancelled the delayed call.
  SetupSkipButtonAtLevelStart();
}

void GameView::Hide() {
  // A call left pending could bring the skip button up after the view has gone.
  CancelCall(kShowSkipCall);
  ViewScript::Hide();
  if (!HasADefaultSkipButton()) skipButton_->HideNow();
}

void GameView::LevelTouched() {
  levelPlate_->Hide(kPlateHideTime);
  skipButton_->Shrink();
}

void GameView::ShowLevelPlate(const std::string& levelText, int difficulty) {
  levelPlate_->Show(levelText, difficulty);
}

void GameView::ShowSolutionButton(bool shown) { solutionButton_->object().SetActive(shown); }

void GameView::ShowSolutions(int solutions, bool unlocked) {
  solutionButton_->ShowSolutions(solutions, unlocked);
}

// ---- The skip button

bool GameView::IsSkipButtonAvailable() {
  // The tests run from the plainest to the most specific. A level that is not live never
  // qualifies, and an offer of the solution is worth a video whatever comes next. Only a true skip
  // has to look at the next level.
  LocalDB& db = *Game().localDB;
  const int level_id = Game().playerData->level_id;
  if (!db.IsLevelLive(level_id)) return false;
  if (SkipButton::OffersSolution()) return true;

  const int next = db.FindNextLevelInfo(level_id).level_id;
  // The search gives back the same level when there is nothing further to skip to.
  if (next == level_id) return false;
  Log::Debug("nextlevelID:{}", next);
  if (!db.GetLevelStats(level_id)) return false;
  const std::optional<LevelStats> nextStats = db.GetLevelStats(next);
  // Skipping pays as long as the next level is still locked, and a level without stats counts as
  // locked. If level 8 follows level 7 and is already unlocked, the player can go there without a
  // video.
  return !nextStats || !nextStats->unlocked;
}

void GameView::SetupSkipButtonAtLevelStart() {
  hintDebugText_->object().SetActive(OptimizeFPS::instance->showsFPS());
  UpdateHintDebugText();

  // The call may still be pending from the level before, whose delay and conditions no longer
  // count.
  CancelCall(kShowSkipCall);
  // It stays from level to level, but a level in review or in the editor is never skipped.
  if (!Game().localDB->IsLevelLive(Game().playerData->level_id)) skipButton_->HideNow();
  // A button that is already up needs no delay, and this keeps it from being shown a second time.
  if (skipButton_->isShowing()) return;
  if (const std::optional<float> delay = SkipButtonDelay(); delay && IsSkipButtonAvailable()) {
    CallAfter(kShowSkipCall, *delay, [this] { ShowSkipButton(); });
  }
}

void GameView::ShowSkipButton() {
  // Things may have changed during the delay, so the conditions are tested when the call fires:
  // the interface may be off, another view up, a solution playing or a video running.
  if (AdminSettingsView::instance->UIOn && UIManager::state == GameState::gameView &&
      !Game().isPlayingSolution && !isShowingRV_) {
    skipButton_->Show();
  }
}

void GameView::RefreshSkipButton() {
  // With the fallback of 0 any number of restarts is enough, and just the video decides. With 3,
  // the first two restarts take one of the other branches.
  const int restartsToSkip = Game().localDB->GetAppConfigInt("restartsToSkip", 0);
  const bool video = Tessalune::IsRewardedVideoAvailable();
  Log::Debug("Restart: restarts:{}/{} IsRewardedVideoAvailable:{}", Game().restarts, restartsToSkip,
             video ? "True" : "False");
  if (Game().restarts >= restartsToSkip && video) {
    // If enough restarts are reached but a skip would gain nothing, the button is left as it is.
    if (IsSkipButtonAvailable()) skipButton_->Show();
  } else if (HasADefaultSkipButton()) {
    skipButton_->Hide();
  } else {
    SetupSkipButtonAtLevelStart();
  }
}

void GameView::HideSkipButton() { skipButton_->Hide(); }

void GameView::SkipButtonTapped() {
  Log::Debug("•••Skip button tapped");
  // Set before the video is asked for, so that ShowSkipButton holds back until the result has come
  // in.
  isShowingRV_ = true;
  // The video can outlast this view, so the callback keeps a handle and does nothing once the view
  // is gone.
  Tessalune::ShowRewardedVideo([self = Handle(*this)](bool success) {
    if (self) self->RewardedVideoToSkipCompleted(success);
  });
  skipButton_->Hide();
  CancelCall(kShowSkipCall);
}

void GameView::RewardedVideoToSkipCompleted(bool success) {
  isShowingRV_ = false;
  Log::Debug("•••RewardedVideoToSkipCompleted success:{}", success ? "True" : "False");
  // Read once, before the hint or the skip changes the game, so that the action and the name
  // reported to analytics agree.
  const bool solution = SkipButton::OffersSolution();
  // A skip waits for play to go on, and one for a level that was solved behind the video would
  // strike the next level.
  if (success && UIManager::state == GameState::gameOverView) {
    // From the game-over screen play is resumed first, which lets the next test pass. If the level
    // was completed meanwhile, neither test holds, and the video is just reported.
    UIManager::StateDidChange(GameState::gameView);
  }
  if (success && UIManager::state == GameState::gameView) {
    solution ? Game().HintButtonTapped(true) : Game().SkipLevel();
  }
  if (success) TQAnalyticsManager::instance->didShowRewardedVideo(solution ? "solution" : "skip");
  // This runs after a failed video too, since the tap hid the button and the player should be able
  // to try again.
  if (UIManager::state != GameState::levelCompletedView) RefreshSkipButton();
}

// ---- The hint's download

void GameView::UpdateHintDebugText() {
  // The label is active just while the frame rate is shown, so other players are spared the
  // lookup.
  if (!hintDebugText_->object().active()) return;
  const auto stored = Game().localDB->GetLevelSolution(Game().playerData->level_id);
  if (stored && !stored->solution.empty()) hintDebugText_->SetText("OK");
}

void GameView::SolutionDownloadStarted(int levelID) {
  MarkDownload(levelID, "D");
  Log::Debug("solution download started {} {}", levelID, Game().playerData->level_id);
}

void GameView::SolutionDownloadFailed(int levelID, bool critical, bool noInternet) {
  MarkDownload(levelID, "F");
  // A download that nobody waits for fails quietly, with no more than the mark.
  if (!critical) return;
  PopupView::instance->Setup({
      .title = noInternet ? Localized("No internet connection?") : Localized("Downloading..."),
      .body = noInternet ? Localized("Please check your internet connection")
                         : Localized("SolutionDownloadFailed",
                                     "Could not download the solution, please check your internet "
                                     "connection and try again"),
      .acceptText = Localized("Try again"),
      .declineText = Localized("Cancel"),
      .acceptAction = [] { Game().localDB->GetSolutionCritical(Game().playerData->level_id); },
  });
}

void GameView::MarkDownload(int levelID, std::string_view mark) {
  // Downloads for other levels can end while this one is played, and their marks would say
  // something false about the current hint.
  if (OptimizeFPS::instance->showsFPS() && levelID == Game().playerData->level_id) {
    hintDebugText_->SetText(mark);
  }
}
