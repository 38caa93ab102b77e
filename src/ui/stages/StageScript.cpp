/*
 * Decides what a stage's card shows, from the release time, the app version, the score and the
 * stored progress. Show and ShowNow go through Present, which hides everything, refreshes the
 * state, sets up the cells and may offer a rewarded unlock. While a card waits, OnFrame looks for
 * a change and calls Show when the stage opens. Refresh sets timeLeft_ and requireUpdate_, which
 * the later steps read, so it has to precede them. Cells are built at the first showing and kept
 * until HideWhenLeaving.
 */
#include "ui/stages/StageScript.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/StageScore.h"
#include "engine/widgets/text/Utf8.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"
#include "ui/effects/StarParty.h"
#include "ui/kit/Kit.h"
#include "ui/stages/LevelCellScript.h"
#include "util/IntExtensions.h"
#include "util/Log.h"
#include "util/TQLerp.h"

namespace {

constexpr int kFramesBetweenChecks = 10;
constexpr Color kLockedTint{0.36f, 0.33f, 0.42f, 1.0f};

// The rewarded unlock's button; seconds.
constexpr double kOfferDelay = 0.25;
constexpr float kOfferInTime = 1.0f;
constexpr float kOfferOutTime = 0.5f;
constexpr std::string_view kOfferRoutine = "Offer_CR";

LocalDB& Db() { return *Game().localDB; }

}  // namespace

StageScript::StageScript(Rows::Stage stage, int slot) : stage_(std::move(stage)), slot_(slot) {
  // Replaces the value in the record: the first slot needs 0 solves, and each later one
  // kSolvesPerStage more.
  stage_.required_score_to_unlock = slot * kSolvesPerStage;
}

void StageScript::OnCreate() {
  const ThemePack& themes = Game().themePack;
  if (stage_.theme_index >= std::ssize(themes.themeList))
    Log::Debug("theme index was out of range");
  card_.emplace(object(), themes.At(stage_.theme_index),
                fmt::format("{}. {}", slot_ + 1, Utf8::UpperCase(stage_.title)));
  card_->unLockLabel->SetText(WithNumber(Localized("unlockStage", "Solve {0} Levels to unlock"),
                                         stage_.required_score_to_unlock));
  card_->bestButton->onClick = [this] { BestLevelTapped(); };
  card_->unlockButton->onClick = [this] { UnlockButtonTapped(); };
  card_->updateButton->onClick = [this] { platform().device.OpenUrl(GameGlobals::playStoreUrl); };
  card_->nextLevelButton->onClick = [this] {
    card_->nextLevelButton->object().SetActive(false);
    UIManager::instance->NextLevelTapped();
  };
  Refresh();
}

// ---- Showing and hiding

void StageScript::Show() {
  if (!Present()) return;
  for (int i = 0; i < std::ssize(cells_); ++i) cells_[i]->Show(i);
}

void StageScript::ShowNow() {
  if (!Present()) return;
  for (const auto& cell : cells_) cell->ShowNow();
}

// True when the cells are to be shown: those of an open stage, or the locked ones of a coming one.
bool StageScript::Present() {
  HideNow();
  Refresh();
  SetupCellsForStage();
  // Asked after the cells are set up, because that step may have the data layer open stages.
  waiting_ = !IsStageUnlocked();
  if (waiting_) ShowUnlock();
  card_->bestButton->SetInteractable(static_cast<bool>(bestLevelButton_));
  // A released stage that is still locked shows no cells, which leaves the sand to the label and
  // the unlock button.
  return !waiting_ || timeLeft_ > 0;
}

void StageScript::Hide() {
  waiting_ = false;
  const int count = static_cast<int>(cells_.size());
  // The last cell goes first: of 20 cells, cell 19 waits one step and cell 0 waits 20.
  for (int i = 0; i < count; ++i) cells_[i]->Hide(count - i);
  card_->bestButton->SetInteractable(false);
  card_->nextLevelButton->object().SetActive(false);
  StartRoutine(kOfferRoutine, HideUnlock_CR());
}

void StageScript::HideNow() {
  waiting_ = false;
  for (const auto& cell : cells_) cell->HideNow();
  StopRoutine(kOfferRoutine);
  card_->bestButton->SetInteractable(false);
  card_->nextLevelButton->object().SetActive(false);
  card_->unlockButton->object().SetActive(false);
}

void StageScript::HideWhenLeaving() {
  HideNow();
  cells_.clear();
  card_->levelGrid->object().DestroyChildrenNow();
}

// Stores nothing: it gives the unlock animation a locked card to start from, even where the data
// has the stage open.
void StageScript::ShowLocked() {
  HideNow();
  SetLockedLook(true);
}

void StageScript::Unlock() {
  HideNow();
  SetLockedLook(false);
  card_->party->Show();
  card_->nextLevelButton->object().SetActive(true);
}

// ---- What is open

bool StageScript::IsStageUnlocked() const {
  // An unreleased stage stays shut whatever the score. After the release one of three is enough:
  // the countdown ran out on this card, the score was reached, or the data layer has the stage
  // open.
  return stage_.IsReleased(true) &&
         (justReleased_ || ReachedScore() || !Db().IsStageLocked(stage_.id));
}

// The score that opens the insane track would open all of it, so there only its own levels count.
int StageScript::Score() const {
  return stage_.picker_id == Rows::kInsaneTrack ? Db().GetNumberOfSolvedLevels(Rows::kInsaneTrack)
                                                : Game().playerData->score;
}

void StageScript::SetupCellsForStage() {
  if (cells_.empty()) {
    const std::vector<LocalDB::Level> levels = Db().GetStageLevels(stage_.id);
    card_->MakeRoomFor(static_cast<int>(levels.size()));
    for (const LocalDB::Level& level : levels) {
      const int number = static_cast<int>(cells_.size()) + 1;
      SceneObject& cell = AddRect(card_->levelGrid->object(), "Cell", Place{}).object();
      cells_.emplace_back(cell.Add<LevelCellScript>(level.id, number));
    }
  }

  const bool playable = !requireUpdate_ && timeLeft_ == 0;
  bestLevelButton_ = nullptr;
  bool previousSolved = false;
  for (const auto& cell : cells_) {
    const bool first = cell == cells_.front();
    // The score can open only the first cell; a later one needs its own record or a solved level
    // before it.
    const bool earned = first && ReachedScore();
    const LevelStats stats = earned ? Db().GetOrCreateLevelStats(cell->level_id())
                                    : Db().GetLevelStats(cell->level_id()).value_or(LevelStats());
    if (!stats.unlocked && earned) {
      Log::Debug("Unlock first level in next stage");
      Db().CheckUnlockStages();
    }
    if (!stats.unlocked && previousSolved) Db().UnlockLevel(cell->level_id());

    // stats is a copy from before the unlocks above, so their reasons are asked again here. With
    // levels 1 and 2 solved and no other unlocked, level 3 opens through previousSolved and level
    // 4 stays locked.
    const bool open =
        playable && (stats.unlocked || earned || previousSolved || (first && justReleased_));
    cell->UpdateCell(open, playable && stats.solved);
    // Ends as the last open cell, level 3 in that example, which a tap on the picture starts. If
    // none is open it stays null, and the card gets the locked look.
    if (open) bestLevelButton_ = cell;
    previousSolved = stats.solved == 1;
  }
  SetLockedLook(!bestLevelButton_);
}

// The release comes, or the data layer's check reaches this stage, while the player looks on.
void StageScript::OnFrame() {
  if (++counter_ % kFramesBetweenChecks != 0) return;
  if (timeLeft_ > 0) CountDown();
  // Present clears waiting_ for an open stage, so this does not fire again after the opening.
  if (waiting_ && IsStageUnlocked()) Show();
}

void StageScript::CountDown() {
  Refresh();
  justReleased_ = timeLeft_ == 0;
  // Refresh chose the look while justReleased_ was still false, so a stage below its score has its
  // lock taken off here.
  if (justReleased_) SetLockedLook(false);
}

// ---- The look

void StageScript::Refresh() {
  timeLeft_ = std::max(stage_.SecondsTilRelease(true), 0);
  requireUpdate_ = stage_.NeedToUpdateAppVersion();
  // Has to precede SetLockedLook, which reads whether a notice has taken the illustration's place.
  UpdateNotice();
  UpdateProgress();
  SetLockedLook(!ReachedScore() && !IsStageUnlocked());
}

void StageScript::SetLockedLook(bool locked) {
  const bool noNotice = card_->illustration->object().active();
  card_->illustration->SetColor(locked ? kLockedTint : kWhite);
  card_->lockImage->object().SetActive(locked && noNotice);
  card_->unLockLabel->object().SetActive(locked && noNotice && slot_ > 0);
}

void StageScript::UpdateNotice() {
  const bool inReview = stage_.state == Rows::LevelState::InReview;
  std::string body;
  // The first match wins: time left, then a needed update, then the test notice.
  if (timeLeft_ > 0) {
    body = Localized("SoonReleased", "This stage will be released soon.\n") + "\n" +
           IntExtensions::ToTimeLeft(timeLeft_, platform().clock.Now());
  } else if (requireUpdate_) {
    body = Localized(
        "NeedUpdate",
        "You need a newer version to play these levels. Please update the app in App Store.");
  } else if (inReview) {
    body = Localized("Test Stage",
                     "Here are some new levels we want you to test, please let us know what you "
                     "think about them");
  }
  card_->stageBody->SetText(body);
  card_->illustration->object().SetActive(body.empty());
  card_->updateButton->object().SetActive(requireUpdate_ && timeLeft_ == 0);
  card_->comingSoon->SetActive(inReview || timeLeft_ > 0);
  card_->comingSoonLabel->SetText(inReview ? "Beta version" : Localized("Coming Soon"));
}

// The way to the stage until one of its levels is solved, and from then on the way through it.
void StageScript::UpdateProgress() {
  const std::vector<LocalDB::Level> levels = Db().GetStageLevels(stage_.id);
  const auto solved =
      std::ranges::count_if(levels, [](const auto& level) { return Db().IsLevelSolved(level.id); });
  // Without a solved level, slot 3 shows the score against the required score, with a gold star;
  // with 4 of its 20 levels solved it shows 4/20 and a green bar at 0.2. Slot 0 has no score to
  // reach, so it counts its levels from the start.
  const bool begun = solved > 0 || slot_ == 0;
  const auto done = begun ? solved : Score();
  const auto goal = begun ? std::ssize(levels) : stage_.required_score_to_unlock;
  card_->levelLimitLabel->SetText(fmt::format("{}/{}", done, goal));
  // The score can run past the goal, hence the cap; a goal of 0 would mean a division by zero.
  card_->progress->progress =
      goal > 0 ? std::min(static_cast<float>(done) / static_cast<float>(goal), 1.0f) : 0.0f;
  card_->progress->SetColor(begun ? Palette::kGreen : Palette::kGold);
  card_->progressIcon->SetPicture(begun ? "Icons/Check" : "Icons/Star");
}

// ---- The rewarded unlock

void StageScript::ShowUnlock() {
  const bool hasVideo = Tessalune::IsRewardedVideoAvailable() || GameGlobals::developmentBuild;
  // An offer needs a video or a development build, a released stage with cells to open, and a
  // player outside the cohort.
  if (hasVideo && stage_.IsReleased(true) && !cells_.empty() &&
      !Tessalune::IsInCohort({Cohort::kDisableRVDisabled})) {
    StartRoutine(kOfferRoutine, ShowUnlock_CR());
  }
}

Routine StageScript::ShowUnlock_CR() {
  UiRect& button = card_->unlockButton->rect();
  co_await Seconds(kOfferDelay);
  button.object().SetActive(true);
  co_await Over(kOfferInTime, [&](float t) {
    button.SetScale(TQLerp::EaseOutBounce(0.0f, 1.0f, t, kOfferInTime));
  });
}

Routine StageScript::HideUnlock_CR() {
  UiRect& button = card_->unlockButton->rect();
  // Starts from the present scale, since Hide may come in the middle of the bounce.
  const float from = button.scale();
  co_await Over(kOfferOutTime, [&](float t) {
    button.SetScale(TQLerp::EaseInOutCubic(from, 0.0f, t, kOfferOutTime));
  });
  button.object().SetActive(false);
}

void StageScript::UnlockButtonTapped() {
  Log::Debug("•••Unlock Stage button tapped");
  // The video may outlast this card, so the callback carries the stage's id by value and a handle
  // that it tests before touching the card.
  Tessalune::ShowRewardedVideo([self = Handle(*this), stage_id = stage_.id](bool success) {
    Log::Debug("RewardedVideoToUnlockStageCompleted success:{}", success ? "True" : "False");
    if (!success && !GameGlobals::developmentBuild) return;
    // The reward is due even if the carousel was rebuilt meanwhile.
    TQAnalyticsManager::instance->didShowRewardedVideo("unlock");
    Db().UnlockStage(stage_id);
    Db().DownloadSolutionsForStage(stage_id);
    if (!self) return;
    // Unlock starts the party; Show then hides the next-level button again through HideNow and
    // pops the cells in.
    self->Unlock();
    self->Show();
  });
}

void StageScript::BestLevelTapped() {
  Log::Debug("best level tapped");
  if (bestLevelButton_) UIManager::instance->LevelCellTapped(bestLevelButton_->level_id());
}
