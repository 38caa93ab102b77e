/*
 * Checks when ads, banners and publisher dialogs appear over a level, and what they do to the game
 * below. Time is the main input: a test lets a minute pass by sleeping or waiting, taps a button
 * and looks at what is on screen. Remote settings and cohorts are set before StartLevel, so the
 * level starts under them. Many tests end on physicsPaused, since an ad that left it set would
 * freeze the level.
 */
#include "game/hud/TrackGame.h"
#include "services/Tessalune.h"
#include "ui/publisher/FullScreenAd.h"
#include "ui/rewards/OfflineAdScript.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFirst = TrackGame::kFirst;

bool AdIsUp() { return FullScreenAd::instance->active(); }

TEST(Interstitial, ItCountsAndRebuildsTheLevelOnlyAfterTwoSeconds) {
  // The two watch times lie half a second on either side of the two-second mark.
  for (const auto& [watched, counts] : {std::pair{1.5, false}, {2.5, true}}) {
    TrackGame game({.cohort = "NoBannerAd", .ads = true});
    game.StartLevel(kFirst);
    game.Tap("Restart");
    EXPECT_FALSE(AdIsUp());  // too early in the run
    EXPECT_FALSE(Game().physicsPaused);

    game.Sleep(61s);
    game.Tap("Restart");
    ASSERT_TRUE(AdIsUp());
    EXPECT_TRUE(Game().physicsPaused);
    // The handle empties when its ball is destroyed, so it shows after the ad whether the level
    // was rebuilt: still set after 1.5, empty after 2.5.
    const Handle<BallScript> ball = game.ball();
    game.Wait(watched);
    game.Tap("Close");
    EXPECT_EQ(!ball, counts);
    EXPECT_FALSE(Game().physicsPaused);

    // Back has an ad of its own until one has counted.
    game.Sleep(61s);
    game.Tap("Back");
    EXPECT_EQ(AdIsUp(), !counts);
    // Long enough for an ad to run out by itself. Where none came up this just passes time, and
    // both cases must end in the main view.
    game.Wait(TrackGame::kVideoTime);
    EXPECT_EQ(UIManager::state, GameState::mainView);
  }
}

TEST(Interstitial, FollowsContinueButNotHome) {
  TrackGame game({.ads = true});
  game.StartLevel(kFirst);
  game.Sleep(61s);
  game.Solve();
  game.Tap("Home");
  EXPECT_FALSE(AdIsUp());

  // No second sleep here: the ad that was due at Home was not used up, so Continue can show it at
  // once.
  game.StartLevel(kFirst);
  game.Solve();
  game.Tap("Continue");
  EXPECT_TRUE(AdIsUp());
  game.Wait(TrackGame::kVideoTime);
  // The next level is already in place when the video ends.
  EXPECT_EQ(game.level_id(), kFirst + 1);
  EXPECT_FALSE(Game().physicsPaused);
}

TEST(RewardedVideo, NoFingerDigsThroughIt) {
  TrackGame game;
  game.StartLevel(kFirst);
  Tessalune::ShowRewardedVideo({});
  // This shaft would solve the level if the stroke reached the sand, so a solve within 8 means
  // that the video let the finger through.
  game.DigShaft();
  EXPECT_FALSE(game.WaitForSolve(8));
}

TEST(Banner, StaysOnlyOnALevelThatAsksForIt) {
  struct Case {
    bool bannerAd;
    const char* cohort;
    const char* disabled;
    bool atFirst;
    bool later;
  };
  // The banner is looked at 1.5 and 2.5 into the level. One that the level does not ask for is
  // still there at 1.5 and gone by 2.5, while the cohort or the remote switch keeps it away from
  // the start.
  for (const Case& c : {Case{true, "none", "0", true, true},
                        {false, "none", "0", true, false},
                        {true, "NoBannerAd", "0", false, false},
                        {true, "none", "1", false, false}}) {
    TrackGame game({.cohort = c.cohort, .ads = true});
    game.SetRemote("disable_banners", c.disabled);
    LevelData record = game.db().GetLevelDataForLevel(*game.db().GetLevelForID(kFirst));
    record.bannerAd = c.bannerAd;
    // Written back before StartLevel, so that the level starts with the changed record.
    game.db().UpdateLevelData(kFirst, record.ToJson(), 1);
    game.StartLevel(kFirst);
    game.Wait(1.5);
    EXPECT_EQ(game.Shows("Placeholder ad"), c.atFirst);
    game.Wait(1);
    EXPECT_EQ(game.Shows("Placeholder ad"), c.later);
  }
}

TEST(HouseAd, ComesAtMostOnceAMinuteAndClosesAfterItsCountdown) {
  TrackGame game;
  game.SetRemote("offline_ads_v2", "1");
  game.SetRemote("cross_promo_android", "https://games.example/other");
  const OfflineAdScript& ad = *OfflineAdScript::instance;
  game.StartLevel(kFirst);
  game.Wait(61);
  game.Tap("Restart");
  ASSERT_TRUE(ad.active());
  // At 4.2 the countdown still reads 1 and there is no way out. Half a second later, at 4.7, Close
  // works.
  game.Wait(4.2);
  EXPECT_TRUE(game.Shows("1"));
  EXPECT_FALSE(game.Offers("Close"));
  game.Wait(0.5);
  game.Tap("Close");
  EXPECT_FALSE(Game().physicsPaused);

  // By now 62.7 have passed since the ad came up but 58 since it closed, and it stays away.
  // Another 3 make 61 since closing, and it returns.
  game.Wait(58);
  game.Tap("Restart");
  EXPECT_FALSE(ad.active());
  game.Wait(3);
  game.Tap("Restart");
  game.Tap("Poster");
  EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("https://games.example/other"));
  // Tapping the poster also ends the ad, so the player comes back to a running level.
  EXPECT_FALSE(Game().physicsPaused);
}

TEST(HouseAd, IsOffAsShippedAndInChina) {
  for (const bool china : {false, true}) {
    TrackGame game({.china = china});
    // The switch is on in the China pass alone, so each pass has one reason for the missing ad:
    // the default setting in the first, the region in the second.
    if (china) game.SetRemote("offline_ads_v2", "1");
    game.StartLevel(kFirst);
    game.Wait(61);
    game.Tap("Restart");
    EXPECT_FALSE(OfflineAdScript::instance->active());
  }
}

TEST(PublisherView, QuestionsCloseOnTheirAnswerAndReportIt) {
  TrackGame game;
  PublisherScreens& screens = *PublisherScreens::instance;
  std::vector<bool> answers;
  const auto note = [&](bool allowed) { answers.push_back(allowed); };
  screens.ShowConsentBanner(note);
  // The second banner takes the place of the first, whose callback is never run. Refuse notes
  // false, then the settings open with that answer, Statistics turns it on, and OK notes true. A
  // late call from the first banner would make three answers.
  screens.ShowConsentBanner([&](bool allowed) {
    note(allowed);
    screens.ShowConsentSettings(allowed, note);
  });
  game.Tap("Refuse");
  game.Tap("Statistics");
  game.Tap("OK");
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
  EXPECT_FALSE(game.Shows("Privacy"));

  // Stays empty until the prompt reports, so a lost callback fails the comparison below.
  std::optional<PublisherScreens::RatingAnswer> rating;
  screens.ShowRatingPrompt([&](auto answer) { rating = answer; });
  game.Tap("Never");
  EXPECT_EQ(rating, PublisherScreens::RatingAnswer::Never);

  Tessalune::ShowCohortDebugMenu();
  game.Tap("gpgs_later");
  EXPECT_EQ(Tessalune::GetPlayerCohort(), "gpgs_later");
  EXPECT_FALSE(game.Offers("Skip1"));
}

}  // namespace
