/*
 * Gives one solution each time a countdown runs out, and shows the wait in a dialog and on the
 * main menu's gift button. The moment of the next reward is kept in preferences and in
 * nextRewardTime_, and Schedule writes both. Refresh derives timeLeft_ from it and updates the
 * badge and, while open, the dialog. OnFirstFrame starts this for two cohorts, and claiming a
 * reward or using a hint sets a new time. MainView must be built by then, since its button and
 * badge are switched from here.
 */
#include "ui/rewards/DailyRewardViewScript.h"

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/effects/Showcase.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MainView.h"
#include "util/IntExtensions.h"
#include "util/Log.h"

namespace {

// Seconds.
constexpr int kDay = 24 * 60 * 60;
constexpr int kFirstRewardInSecs = kDay;
constexpr int kRewardInterval = kDay;  // once a hint has been used since the last reward
constexpr int kOverdueRewardDelay = 120;

// Counting from 2020 keeps the seconds small enough for an int preference, which holds them until
// 2088.
constexpr std::chrono::local_days kEpoch{std::chrono::year(2020) / 1 / 1};
constexpr std::uint64_t kFramesPerCheck = 10;

constexpr std::string_view kNextRewardKey = "next_reward_time";
constexpr std::string_view kLastRewardKey = "last_reward_time";

}  // namespace

void DailyRewardViewScript::Show() {
  ViewScript::Show();
  nextRewardTime_ = platform().preferences.GetInt(kNextRewardKey, Now() + kFirstRewardInSecs);
  TQAnalyticsManager::instance->LogCustomEvent("DailyRewardViewShown");
  Refresh();
}

void DailyRewardViewScript::DidConsumeHint() {
  const int now = Now();
  // After a reward on Monday at 10:00, a hint used that afternoon sets the next for Tuesday at
  // 10:00. A hint used on Wednesday, when that has passed, sets it two minutes ahead. With no
  // reward on record the wait is a day from now.
  const int due = platform().preferences.GetInt(kLastRewardKey, now) + kRewardInterval;
  Schedule(now < due ? due : now + kOverdueRewardDelay);
}

void DailyRewardViewScript::Build(SceneObject& container) {
  Kit::AddDimmer(container);
  const Kit::Dialog dialog = Kit::AddDialog(
      container,
      {.title = Localized("Daily reward"), .color = Palette::kGold, .onClose = [this] { Hide(); }});
  AddShowcase(dialog.panel, "UI/Gift", 130.0f, 1.35f);

  const auto addLine = [&dialog](float height, const TextStyle& style) -> Text& {
    return Kit::AddLabel(dialog.panel, "", Kit::Sized({dialog.innerWidth, height}), style);
  };
  const TextStyle large = TextStyles::kHeading.WithSize(30.0f);
  textLine1_ = addLine(24.0f, TextStyles::kBody.WithColor(Palette::kSoftInk));
  textLine2_ = addLine(38.0f, large);
  textTimer_ = addLine(38.0f, large);
  okButton_ = Kit::AddButton(dialog.panel, "OK", Kit::Sized(Metrics::kButton),
                             {.label = Localized("OK"), .onClick = [this] { OKButtonTapped(); }})
                  .object();
}

void DailyRewardViewScript::OnFirstFrame() {
  const std::string cohort = Tessalune::GetPlayerCohort().value_or("");
  Log::Debug("Daily Reward start:{}", cohort);
  // Other cohorts leave before an interval is set or the gift button switched on. OnFrame stays
  // idle while the interval is 0.
  if (cohort != Cohort::kDailyReward1 && cohort != Cohort::kDailyReward2) return;

  rewardIntervalIfNotUsed_ = cohort == Cohort::kDailyReward1 ? kDay : 3 * kDay;
  // Scheduling the stored time looks idle, but on a first run it saves the default. Otherwise the
  // first day's wait would begin anew at each start.
  Schedule(platform().preferences.GetInt(kNextRewardKey, Now() + kFirstRewardInSecs));
  MainView::instance->dailyRewardButton->SetActive(true);
}

void DailyRewardViewScript::OnFrame() {
  if (rewardIntervalIfNotUsed_ == 0 || time().frame % kFramesPerCheck != 0) return;
  // Kept to notice the change from waiting to ready, so the log gets one line and not one per
  // check.
  const int lastTimeLeft = timeLeft_;
  Refresh();
  if (timeLeft_ <= 0 && lastTimeLeft > 0) Log::Debug("Reward available");
}

void DailyRewardViewScript::OKButtonTapped() {
  Hide();
  // While the reward is still pending, the tap merely hides the view.
  if (timeLeft_ > 0) return;
  platform().preferences.SetInt(kLastRewardKey, Now());
  // This is the wait for a player who uses no hint, one or three days by cohort. DidConsumeHint
  // can bring it forward to a day after the time saved above.
  Schedule(Now() + rewardIntervalIfNotUsed_);
  Game().playerData->AddSolutions(1);
  TQAnalyticsManager::instance->LogCustomEvent("GotDailyReward");
  TQAnalyticsManager::instance->LogToDB("Received Daily Reward 1 hint");
}

void DailyRewardViewScript::Schedule(int rewardTime) {
  nextRewardTime_ = rewardTime;
  // Saved before Refresh, so the wait goes on from the same moment after a restart.
  platform().preferences.SetInt(kNextRewardKey, rewardTime);
  Refresh();
}

void DailyRewardViewScript::Refresh() {
  timeLeft_ = nextRewardTime_ - Now();
  const bool available = timeLeft_ <= 0;
  // The badge is on the main menu, so it is updated even while this view is closed; what follows
  // concerns the dialog alone.
  MainView::instance->dailyRewardBadge->SetActive(available);
  if (!active()) return;

  textLine1_->SetText(available ? "TODAY'S REWARD:" : "NEXT REWARD IN:");
  textLine2_->SetText(available ? "1 SOLUTION" : "");
  textLine2_->object().SetActive(available);
  okButton_->SetActive(available);
  // The timer and the second line take turns, so exactly one of the two is active.
  textTimer_->object().SetActive(!available);
  if (!available) textTimer_->SetText(IntExtensions::ToTimeLeft(timeLeft_, platform().clock.Now()));
}

int DailyRewardViewScript::Now() const {
  return static_cast<int>((Dates::OnLocalClock(platform().clock.Now()) - kEpoch).count());
}
