/*
 * Checks the rewards and reminders that depend on days gone by or levels reached. The tests sleep
 * for hours on the test clock and look at the daily reward, the promotion of another game and the
 * sign-in reminder just before and just after they are due. Cohorts decide who sees the daily
 * reward, and its due time is kept in the preferences, so it has to survive a relaunch.
 */
#include "game/hud/TrackGame.h"
#include "ui/menu/MainView.h"
#include "ui/rewards/CrossPromoScript.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFirst = TrackGame::kFirst;

bool RewardWaits() { return MainView::instance->dailyRewardBadge->active(); }

void TakeReward(TrackGame& game) {
  MainView::DailyRewardbuttonTapped();
  // The popup needs frames to come up before its button can be tapped.
  game.RunFrames();
  game.Tap("OK");
}

TEST(DailyReward, TheFirstComesADayAfterTheFirstStart) {
  TrackGame game({.cohort = "DailyReward1"});
  const int hints = game.hints();
  game.Sleep(23h);
  game.Relaunch();
  game.Wait(3);
  game.Tap("DailyReward");
  EXPECT_TRUE(game.Shows("NEXT REWARD IN:"));
  EXPECT_FALSE(game.Offers("OK"));

  // The popup was left open on its countdown. It has to turn into the reward by itself when the
  // hour is over.
  game.Sleep(1h);
  EXPECT_TRUE(game.Shows("1 SOLUTION"));
  EXPECT_TRUE(RewardWaits());
  game.Tap("OK");
  EXPECT_EQ(game.hints(), hints + 1);
  EXPECT_FALSE(RewardWaits());
}

TEST(DailyReward, OtherCohortsNeverSeeIt) {
  TrackGame game;
  game.Sleep(48h);
  EXPECT_FALSE(MainView::instance->dailyRewardButton->active());
  EXPECT_FALSE(game.preferences().HasKey("next_reward_time"));
}

TEST(DailyReward, UsingAHintBringsTheSlowRewardForward) {
  struct Case {
    std::chrono::seconds usedAfter;  // the last reward; 0 for never
    std::chrono::seconds dueAfter;
  };
  // Unused, the reward takes 72 hours. A hint used after 10 hours makes it due at 24. One used
  // after 30 hours is already past that, so the reward follows two minutes after the use.
  for (const Case& c : {Case{0h, 72h}, {10h, 24h}, {30h, 30h + 2min}}) {
    TrackGame game({.cohort = "DailyReward2"});
    game.Sleep(24h);
    TakeReward(game);
    game.Sleep(c.usedAfter);
    if (c.usedAfter > 0s) game.db().consumeSolution(-1, game.hints());
    // Stops 5 seconds short of the due time, and the next sleep goes one second past it. For the
    // second case that is 10h plus 14h less 5s.
    game.Sleep(c.dueAfter - c.usedAfter - 5s);
    EXPECT_FALSE(RewardWaits());
    game.Sleep(6s);
    EXPECT_TRUE(RewardWaits());
  }
}

TEST(CrossPromo, ComesOnceFromTheFiftiethLevelAndPaysAHint) {
  TrackGame game({.moreGamesUrl = "https://games.example/other"});
  CrossPromoScript& promo = *CrossPromoScript::instance;
  // Level 50 is high enough, but the remote switch is still unset, so this call must not show
  // anything.
  promo.ShouldShowCrossPromo(50);
  game.SetRemote("promote_velmora", "1");
  promo.ShouldShowCrossPromo(49);
  EXPECT_FALSE(promo.active());

  const int hints = game.hints();
  promo.ShouldShowCrossPromo(50);
  game.Tap("OK");
  EXPECT_EQ(game.hints(), hints + 1);
  EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("https://games.example/other"));
  promo.ShouldShowCrossPromo(51);
  EXPECT_FALSE(promo.active());
}

class SignInReminder : public testing::Test {
 protected:
  SignInReminder() {
    game.db().user_id = "7";
    // Solves 40 levels, one short of what the reminder needs. The game has 45, which leaves room
    // for the next one.
    for (int i = 0; i < 40; ++i) game.db().DidSolveLevel(kFirst + i);
  }

  bool AsksAfterALevel() {
    game.StartLevel(kFirst);
    // Moves on without solving, so asking the question does not change the number of solved
    // levels.
    UIManager::instance->NextLevelTapped();
    game.Wait(1);
    return game.Shows("SAVE YOUR PROGRESS");
  }

  TrackGame game{{.cohort = "gpgs_later"}, 45};
};

TEST_F(SignInReminder, WaitsThreeDaysAfterEachLaterAndStopsAfterTheFourth) {
  EXPECT_FALSE(AsksAfterALevel());
  game.db().DidSolveLevel(kFirst + 40);
  for (int answer = 0; answer < 4; ++answer) {
    ASSERT_TRUE(AsksAfterALevel());
    game.Tap("Later");
    // After 71 hours it is too early. The hour that follows completes the three days, and the next
    // round expects the question again.
    game.Sleep(71h);
    EXPECT_FALSE(AsksAfterALevel());
    game.Sleep(1h);
  }
  // Three days have passed after the fourth Later too, so silence here comes from the limit on
  // answers.
  EXPECT_FALSE(AsksAfterALevel());
}

TEST_F(SignInReminder, TakesTheAdsPlaceAndLeadsToTheSignIn) {
  game.db().DidSolveLevel(kFirst + 40);
  game.SetRemote("offline_ads_v2", "1");
  // With house ads switched on and a minute gone, an ad would be due as well.
  game.Wait(61);
  ASSERT_TRUE(AsksAfterALevel());
  EXPECT_FALSE(Game().physicsPaused);
  game.Tap("OK");
  EXPECT_TRUE(game.Shows("Sign in"));
}

}  // namespace
