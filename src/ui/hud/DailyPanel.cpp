/*
 * Offers the coins for a solved daily puzzle, pays them and moves on to the next level. Prepare
 * resets the panel and fixes the reward by cohort; Enter then returns the button to present and
 * may schedule the multiplier badge. A claim, or a finished video with the reward multiplied,
 * starts Count_CR, which plays out the payment. What is due sits in owed_ until Credit pays it, so
 * a payment that is cut short is made up by OnDisable or the next Prepare.
 */
#include "ui/hud/DailyPanel.h"

#include <array>

#include "core/GameManager.h"
#include "engine/scene/Animator.h"
#include "platform/Platform.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/EnabledButton.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"
#include "ui/effects/Showcase.h"
#include "ui/effects/StarParty.h"
#include "ui/effects/UiAnimations.h"
#include "ui/hud/CoinsButton.h"
#include "ui/hud/LevelPlateScript.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"
#include "util/TQLerp.h"

namespace {

constexpr std::array kMultiplierList = {2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 4};
constexpr std::string_view kMultiplierIndexKey = "multiplierIndex";
constexpr Color kRewardColors[] = {Palette::kOrange, Palette::kRed, Palette::kBlue};  // from 2 up
constexpr std::array kRewardByDifficulty = {20, 30, 50};                              // from 1 up
constexpr int kClaimedMarker = -1;  // among a level's collected coins

// Seconds.
constexpr float kBadgeDelay = 0.5f;
constexpr float kButtonLeaveTime = 0.25f;
constexpr float kCountTime = 2.0f;
constexpr float kRestAfterCount = 1.0f;

constexpr std::string_view kShowRewardCall = "ShowReward";

}  // namespace

void DailyPanel::Prepare(int level_id) {
  // A count from the last time is stopped first, so it cannot call NextLevelTapped later. Credit
  // then pays what it still owed before a new offer is made.
  StopAllRoutines();
  Credit();
  Preferences& preferences = platform().preferences;
  // With nothing stored, -1 turns into the largest unsigned value and the + 1 wraps it to 0. A
  // stored 4 gives 5, where the list has a 3; a stored 11 gives 12, which is taken round to the
  // first entry.
  const auto index = static_cast<unsigned>(preferences.GetInt(kMultiplierIndexKey, -1)) + 1;
  preferences.SetInt(kMultiplierIndexKey, static_cast<int>(index));
  multiplier_ = kMultiplierList[index % kMultiplierList.size()];

  rewardButtonAnim_->Play("Idle");
  claimButtonAnim_->Play("Idle");
  rewardButton_->SetInteractable(true);
  claimButton_->SetInteractable(true);
  rewardBG_->object().SetActive(false);

  if (Tessalune::IsInCohort({Cohort::kDailyPuzzle2, Cohort::kDailyPuzzleE2})) {
    OfferByDifficulty(level_id);
  } else if (Tessalune::IsInCohort({Cohort::kDailyPuzzle3})) {
    Offer(Game().playerData->collectedValue, Localized("COLLECTED"));
  } else {
    OfferNothing();
  }
}

UiRect* DailyPanel::Enter() {
  if (Tessalune::IsInCohort({Cohort::kDailyPuzzle1})) return &claimButton_->rect();
  if (!Tessalune::IsInCohort({Cohort::kDailyPuzzle2, Cohort::kDailyPuzzle3})) return nullptr;
  // Offer leaves the reward button inactive without a reward or a video, and then the claim button
  // takes its place.
  if (!rewardButton_->running()) return &claimButton_->rect();
  CallAfter(kShowRewardCall, kBadgeDelay, [this] { ShowReward(); });
  return &rewardButton_->rect();
}

void DailyPanel::OnCreate() {
  SceneObject& column = Kit::AddColumn(object(), {}, 14.0f);
  coinsButton_ = CoinsButton::Add(column, Kit::Sized(CoinsButton::kSize)).object();
  dailyTitle_ =
      Kit::AddTitle(column, Localized("Daily puzzle solved!"), Kit::Sized({330.0f, 96.0f}))
          .object();

  rewardView_ = Kit::AddColumn(column, {}, 0.0f);
  coinsView_ = Kit::AddColumn(*rewardView_, {}, 0.0f);
  AddShowcase(*coinsView_, "UI/Coin", 120.0f, 2.2f);
  coinsLabel_ = Kit::AddTitle(*coinsView_, "", Kit::Sized({200.0f, 52.0f}));
  rewardTitle_ = Kit::AddLabel(*rewardView_, "", Kit::Sized({320.0f, 30.0f}), TextStyles::kOverlay);

  rewardButton_ =
      AddWidget<EnabledButton>(column, "Reward", Kit::Sized({240.0f, 64.0f}),
                               {.button = {.label = Localized("More coins"),
                                           .icon = "Icons/Video",
                                           .color = Palette::kPurple,
                                           .onClick = [this] { RewardButtonTapped(); }}});
  claimButton_ = AddWidget<EnabledButton>(
      column, "Claim", Kit::Sized(Metrics::kButton),
      {.button = {.label = Localized("Continue"), .onClick = [this] { ClaimButtonTapped(); }}});
  rewardButtonAnim_ = AddUiAnimator(rewardButton_->object());
  claimButtonAnim_ = AddUiAnimator(claimButton_->object());
  rewardParty_ = rewardButton_->object().Add<StarParty>();

  const Kit::Badge badge = Kit::AddBadge(rewardButton_->button().face(), "");
  badge.disc.rect().SetSize(Vec2(42.0f));
  badge.label.SetStyle(badge.label.style().WithSize(19.0f));
  rewardBG_ = badge.disc;
  multiplierLabel_ = badge.label;
  multiplierAnim_ = AddUiAnimator(badge.disc.object());
}

// Leaving the screen cuts the counting short, but not the pay.
void DailyPanel::OnDisable() { Credit(); }

void DailyPanel::OfferNothing() {
  // Offer comes first because it switches the parts on and the title off; the lines after it
  // reverse that.
  Offer(0, "");
  dailyTitle_->SetActive(true);
  rewardView_->SetActive(false);
  coinsButton_->SetActive(false);
}

void DailyPanel::OfferByDifficulty(int level_id) {
  const LocalDB& db = *Game().localDB;
  if (db.GetCollectedCoin(level_id, kClaimedMarker)) {
    Offer(0, Localized("REWARD CLAIMED"));
    dailyTitle_->SetActive(true);
    // rewardView_ stays on, since it also holds the text that says the reward is claimed.
    coinsView_->SetActive(false);
    return;
  }
  const int difficulty = db.GetLevelForID(level_id).value_or(LocalDB::Level{}).difficulty;
  if (difficulty < 1 || difficulty > std::ssize(kRewardByDifficulty)) {
    return Offer(reward_, Localized("Reward"));
  }
  // The check above keeps the index within the list. Difficulty 2 gives 30 coins.
  Offer(kRewardByDifficulty[difficulty - 1],
        Localized("Reward") + ": " + NameOfDifficulty(difficulty));
}

void DailyPanel::Offer(int reward, std::string_view title) {
  reward_ = reward;
  rewardTitle_->SetText(title);
  coinsLabel_->SetText(std::to_string(reward));
  dailyTitle_->SetActive(false);
  for (const auto& part : {rewardView_, coinsView_, coinsButton_}) part->SetActive(true);
  rewardButton_->object().SetActive(reward > 0 && Tessalune::IsRewardedVideoAvailable());
  claimButton_->button().label().SetText(reward > 0 ? Localized("Claim") : Localized("Continue"));
}

void DailyPanel::ShowReward() {
  multiplierLabel_->SetText(fmt::format("{}*", multiplier_));
  // The colours start at a multiplier of 2, so the multipliers must stay within 2 to 4 unless
  // colours are added.
  rewardBG_->SetColor(kRewardColors[multiplier_ - 2]);
  rewardBG_->object().SetActive(true);
  multiplierAnim_->Play("Alert");
  rewardButtonAnim_->Play("Reward");
}

void DailyPanel::ClaimButtonTapped() {
  multiplierAnim_->Play("Idle");
  if (reward_ == 0) return UIManager::instance->NextLevelTapped();
  StartRoutine(Count_CR(reward_));
}

void DailyPanel::RewardButtonTapped() {
  multiplierAnim_->Play("Idle");
  Log::Debug("•••Unlock Stage button tapped");
  // The handle is tested in the callback because the panel may be gone when the video ends.
  Tessalune::ShowRewardedVideo([self = Handle(*this)](bool success) {
    if (self) self->RewardedVideoToUnlockStageCompleted(success);
  });
}

void DailyPanel::RewardedVideoToUnlockStageCompleted(bool success) {
  Log::Debug("RewardedVideoToUnlockStageCompleted success:{}", success ? "True" : "False");
  // Count_CR turns the button off, so a video that ends after a payment has begun does not start a
  // second one.
  if (!success || !rewardButton_->interactable()) return;
  TQAnalyticsManager::instance->didShowRewardedVideo("reward");
  rewardParty_->Show();
  StartRoutine(Count_CR(reward_ * multiplier_));
}

Routine DailyPanel::Count_CR(int amount) {
  // Noted before the first wait, so leaving while the buttons shrink still pays.
  owed_ = amount;
  // Otherwise a claim within the first half second would let the badge pop up during the payment.
  CancelCall(kShowRewardCall);
  rewardButton_->SetInteractable(false);
  claimButton_->SetInteractable(false);
  coinsLabel_->SetText(std::to_string(amount));

  claimButtonAnim_->Play("Hide");
  co_await Seconds(kButtonLeaveTime);
  rewardButtonAnim_->Play("Hide");
  co_await Seconds(kButtonLeaveTime);
  // The coins are paid before the label counts down, so the counting is only for show. CoinsButton
  // takes the same 2 seconds and the same easing for its own count.
  Credit();
  co_await Over(kCountTime, [this, amount](float t) {
    const float left = TQLerp::EaseOutCubic(static_cast<float>(amount), 0.0f, t, kCountTime);
    coinsLabel_->SetText(std::to_string(std::lround(left)));
  });
  co_await Seconds(kRestAfterCount);
  UIManager::instance->NextLevelTapped();
}

void DailyPanel::Credit() {
  if (owed_ == 0 || !GameManager::instance) return;
  PlayerData& player = *Game().playerData;
  // owed_ is emptied before SetCoins is entered, so a further call of Credit finds nothing left to
  // pay.
  player.SetCoins(player.coins() + std::exchange(owed_, 0));
}
