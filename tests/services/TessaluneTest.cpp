/*
 * Drives the publisher services through Tessalune's free functions and checks what reaches the
 * screens, the preferences and the device. Launch starts a new run that keeps stored state, Wait
 * moves the clock and ticks once, and a test answers a screen by calling the callback left in
 * screens. An ad plays for 3 s here and ends in the tick that reaches that time. Several limits
 * are checked just before and right at their value.
 */
#include "services/ServicesFixture.h"

using namespace Tessalune;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PublisherScreens::RatingAnswer;

namespace {

constexpr double kDay = 24 * 60 * 60;

using Ads = ServicesFixture;
using Cohorts = ServicesFixture;
using Consent = ServicesFixture;

// The first delay counts from launch, not from setting the conditions: 20 + 39 = 59 s is too early
// and one more second is enough. The 20 games, though over the limit of 15, do not shorten it.
// After that ad the 90 s start from zero.
TEST_F(Ads, TheFirstInterstitialEverWaitsForRunningTimeWhateverTheGames) {
  platform.clock.Advance(std::chrono::hours(1));  // the clock is older than the app
  Launch({.ads = true});
  Wait(20);
  SetInterstitialAdsDisplayConditions(60, 90, 15, -1);
  FinishGames(20);
  Wait(39);
  EXPECT_FALSE(ShowsInterstitial());
  Wait(1);
  EXPECT_TRUE(ShowsInterstitial());
  Wait(89);
  EXPECT_FALSE(ShowsInterstitial());
  Wait(1);
  EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Ads, LaterRunsNeedTheDelayOrTheGamesSinceTheConditionsWereSet) {
  Launch({.ads = true});
  Wait(30);
  // Uses up the first ad ever, so the 10 s below no longer applies and 60 s or 15 games decide.
  ASSERT_TRUE(ShowsInterstitial());

  Launch({.ads = true});
  SetInterstitialAdsDisplayConditions(10, 60, 15, -1);
  Wait(59);
  FinishGames(14);
  EXPECT_FALSE(ShowsInterstitial());
  FinishGames(1);
  EXPECT_TRUE(ShowsInterstitial());

  Wait(59);
  FinishGames(14);
  // Setting the conditions again restarts both counts; otherwise 118 s and 28 games would have
  // passed by the next check.
  SetInterstitialAdsDisplayConditions(10, 60, 15, -1);
  Wait(59);
  FinishGames(14);
  EXPECT_FALSE(ShowsInterstitial());
  Wait(1);
  EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Ads, ARewardedVideoHoldsInterstitialsBack) {
  for (const auto& [setting, peace] : {std::pair{-1, 5}, {20, 20}}) {
    Launch({.ads = true});
    // With the other limits at 0, what holds an ad back is the time since the video ended; -1
    // leaves that at 5 s.
    SetInterstitialAdsDisplayConditions(0, 0, 0, setting);
    Wait(100);
    ShowRewardedVideo({});
    Wait(3);
    Wait(peace - 0.5);
    EXPECT_FALSE(ShowsInterstitial());
    Wait(0.5);
    EXPECT_TRUE(ShowsInterstitial());
  }
}

TEST_F(Ads, AnInterstitialCanIgnoreTheConditionsAndEndsByItself) {
  Launch({.ads = true});
  bool closed = false;
  ShowInterstitial([&] { closed = true; }, true);
  EXPECT_TRUE(screens.ad);
  Wait(3);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(screens.ad);
}

TEST_F(Ads, WithoutTheOptionOnlyVideosAreLoaded) {
  Launch();
  Wait(1000);
  EXPECT_FALSE(IsInterstitialAvailable());
  EXPECT_FALSE(ShowsInterstitial());
  // The callback fails the test when called, so a refused banner must stay silent.
  ShowBanner([](float) { ADD_FAILURE(); });
  EXPECT_FALSE(screens.banner);
  EXPECT_TRUE(IsRewardedVideoAvailable());
}

TEST_F(Ads, AVideoRewardsOnlyWhenWatchedToItsEnd) {
  Launch();
  std::vector<bool> outcomes;
  const auto note = [&](bool watched) { outcomes.push_back(watched); };

  ShowRewardedVideo(note);
  Wait(2.5);
  EXPECT_EQ(screens.ad, PublisherScreens::AdKind::RewardedVideo);
  EXPECT_EQ(screens.adSecondsLeft, 0.5f);
  screens.closeAd();
  Wait(0.25);
  EXPECT_FALSE(screens.ad);
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false));

  ShowRewardedVideo(note);
  ShowRewardedVideo(note);  // a double tap is turned down, and leaves the first video playing
  Wait(3);
  // A tap after the end must add no second outcome: false comes from the double tap, true from the
  // video itself.
  screens.closeAd();
  Wait(3);
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false, true));

  // A video asked for in the callback of the last one must be accepted, so the ending one has to
  // count as over by then.
  ShowRewardedVideo([&](bool) { ShowRewardedVideo(note); });
  Wait(3);
  EXPECT_TRUE(screens.ad);
  Wait(3);
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(Ads, BeforeTheyAreInitialisedOnlyTheBannerWaits) {
  // Built without Launch, whose tick would initialise the ads. Until then the two full-screen ads
  // are refused through their callbacks, while the banner request is kept.
  services.emplace(*platform, ServicesDef{.ads = true});
  int refusals = 0;
  float height = 0.0f;
  ShowInterstitial([&] { ++refusals; }, true);
  ShowRewardedVideo([&](bool watched) { refusals += !watched; });
  ShowBanner([&](float shown) { height = shown; });
  EXPECT_EQ(refusals, 2);
  EXPECT_FALSE(screens.banner);
  Wait(0);
  EXPECT_EQ(height, FakeScreens::kBannerHeight);
  HideBanner();
  EXPECT_FALSE(screens.banner);

  services.emplace(*platform, ServicesDef{.ads = true});
  ShowBanner({});
  // Hiding before the first tick drops the waiting banner.
  HideBanner();
  Wait(0);
  EXPECT_FALSE(screens.banner);
}

TEST_F(Cohorts, TheOptionHoldsOverTheStoredOneAndThatOverTheDefault) {
  struct Case {
    std::optional<std::string> option;
    std::string stored;
    std::optional<std::string> expected;
  };
  // An unknown name falls through to the next source: Misspelt to the stored Skip1, Retired to the
  // default FreeSkins. The name none is a valid choice meaning no cohort, so it ends the search.
  for (const Case& c : std::vector<Case>{{{}, "", "FreeSkins"},
                                         {{}, "Skip1", "Skip1"},
                                         {{}, "Retired", "FreeSkins"},
                                         {{}, "none", {}},
                                         {"Solution2", "Skip1", "Solution2"},
                                         {"none", "Skip1", {}},
                                         {"Misspelt", "Skip1", "Skip1"}}) {
    platform->preferences.SetString("Tessalune_Cohort", c.stored);
    Launch({.cohort = c.option});
    EXPECT_EQ(GetPlayerCohort(), c.expected) << c.option.value_or("-") << " " << c.stored;
  }
  EXPECT_EQ(log.problems().size(), 1u);
}

TEST_F(Cohorts, TheDebugMenuSetsOneForThisRunAndLaterOnes) {
  Launch({.cohort = "none"});
  ShowCohortDebugMenu();
  EXPECT_EQ(screens.currentCohort, "none");
  EXPECT_THAT(screens.cohortChoices, Contains("DailyReward2"));
  screens.cohortMenu("DailyReward2");
  // An unknown name is turned down and leaves DailyReward2 in place.
  SetPlayerCohort("Retired");
  EXPECT_TRUE(IsInCohort({"DailyReward1", "DailyReward2"}));
  EXPECT_FALSE(IsInCohort({"Skip1"}));
  Launch();
  EXPECT_EQ(GetPlayerCohort(), "DailyReward2");
}

TEST_F(Consent, AppliesOnlyWithAGatewayAndIsAskedUntilAnswered) {
  std::vector<bool> applies;
  // Plays one run and hands back the banner's callback, or null if no banner came. Taking it out
  // of screens keeps it from being mistaken for a banner of the next run.
  const auto ask = [&](const ServicesDef& def) {
    Launch(def);
    RequestGdprApplicability([&](bool answer) { applies.push_back(answer); });
    ShowGDPRBanner();
    return std::exchange(screens.consentBanner, nullptr);
  };
  const ServicesDef withGateway{.analyticsUrl = "http://127.0.0.1:1"};
  EXPECT_FALSE(ask({}));
  EXPECT_TRUE(ask(withGateway));
  // The banner went unanswered in the run before, so it is back; this refusal settles it, though
  // consent still applies, as the last true in applies shows.
  ask(withGateway)(false);
  EXPECT_FALSE(ask(withGateway));
  EXPECT_THAT(applies, ElementsAre(false, true, true, true));

  bool closed = false;
  ShowGDPRSettings([&] { closed = true; });
  EXPECT_FALSE(screens.consentSwitch);
  screens.consentSettings(true);
  EXPECT_TRUE(closed);
  ShowGDPRSettings();
  EXPECT_TRUE(screens.consentSwitch);
}

class Promotion : public ServicesFixture {
 protected:
  static constexpr const char* kUrl = "https://example.org/pobrix";

  // How many solved levels it takes to be asked; nothing if a hundred do not do it.
  std::optional<int> LevelsUntilPrompt(PublisherScreens::RatingAnswer answer) {
    for (int level = 1; level <= 100; ++level) {
      TryToShowAppRater();
      if (!screens.ratingPrompt) continue;
      std::exchange(screens.ratingPrompt, nullptr)(answer);
      return level;
    }
    return std::nullopt;
  }
};

TEST_F(Promotion, TheRatingPromptRestsForDaysAndGivesUpAfterThree) {
  Launch();
  EXPECT_FALSE(LevelsUntilPrompt(Later));
  for (int prompt = 0; prompt < 3; ++prompt) {
    Launch({.storeUrl = kUrl});
    // The hundred levels played without a store URL do not count towards the 20. Later prompts
    // come with the first level after three days; two days are too few.
    EXPECT_EQ(LevelsUntilPrompt(Later), prompt == 0 ? 20 : 1);
    Wait(2 * kDay);
    EXPECT_FALSE(LevelsUntilPrompt(Later));
    Wait(kDay);
  }
  EXPECT_FALSE(LevelsUntilPrompt(Later));
  EXPECT_THAT(platform.device.openedUrls, IsEmpty());
}

TEST_F(Promotion, RatingOrDecliningEndsThePrompts) {
  for (const auto answer : {Never, Rate}) {
    platform->preferences.DeleteAll();
    Launch({.storeUrl = kUrl});
    EXPECT_TRUE(LevelsUntilPrompt(answer));
    Wait(30 * kDay);
    EXPECT_FALSE(LevelsUntilPrompt(answer));
  }
  // One entry for two answers: Rate opens the store, Never does not.
  EXPECT_THAT(platform.device.openedUrls, ElementsAre(kUrl));
}

TEST_F(Promotion, CrossPromotionNeedsSomewhereToLead) {
  std::string results;
  for (const char* url : {"", kUrl}) {
    Launch({.moreGamesUrl = url});
    ShowCrossPromo([&] { results += "shown"; }, [&] { results += "failed,"; });
  }
  EXPECT_EQ(results, "failed,shown");
  screens.crossPromo();
  EXPECT_THAT(platform.device.openedUrls, ElementsAre(kUrl));
  HideCrossPromo();
  EXPECT_FALSE(screens.crossPromo);
}

}  // namespace
