/*
 * Follows a level from its start through the solve to the next launch, and checks what is counted
 * and stored on the way. The tests dig real shafts in a running game, then read the live state
 * through Game() and the stored state through the local database. Relaunch starts the app again on
 * the same saved data, which shows what survives and how bad saved values are replaced.
 */
#include "game/TestGame.h"

namespace {

constexpr BallItem kGreen{.startPos = {10, 50}, .basketPos = {10, 14}};
constexpr BallItem kBlue{.ballColor = BallColor::Blue, .startPos = {30, 50}, .basketPos = {30, 14}};

// Looks up the level that is loaded at the time of the call.
LevelStats Stats() { return Game().localDB->GetOrCreateLevelStats(Game().level.id); }

TEST(LevelFlow, ARewardedHintIsFreeOutsideTheListedCountriesAndInChina) {
  struct Case {
    std::string country;
    bool china;
    bool free;
  };
  // The lower-case code must be recognised just like the upper-case one.
  for (const auto& [country, china, free] : {Case{"se", false, false}, Case{"JP", false, false},
                                             Case{"BR", false, true}, Case{"US", true, true}}) {
    TestGame game({.country = country, .services = {.china = china}});
    EXPECT_EQ(Game().freeSolutionsRV, free) << country << china;
  }
}

TEST(LevelFlow, ALevelIsSolvedOnceWhenTheLastBallIsHome) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kGreen, kBlue}));
  game.Dig({kGreen.startPos, kGreen.basketPos});
  EXPECT_FALSE(game.WaitForSolve(6));
  EXPECT_EQ(Game().ballsLeft, 1);

  game.Dig({kBlue.startPos, kBlue.basketPos});
  EXPECT_TRUE(game.WaitForSolve(4));
  // Keeps the solved level running, so that a second count would have time to show up.
  game.Wait(3);
  EXPECT_EQ(Stats().solved_times, 1);
}

TEST(LevelFlow, ABallInAnotherColoursCupCountsForNothing) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kGreen, kBlue}));
  // Green's shaft bends at (30, 30) and ends in blue's cup.
  game.Dig({kGreen.startPos, {30, 30}, kBlue.basketPos});
  ASSERT_TRUE(game.WaitUntil([] { return TestGame::ball().inBasket(); }));
  EXPECT_FALSE(TestGame::ball().IsHome());
  EXPECT_EQ(Game().ballsLeft, 2);
}

TEST(LevelFlow, ProgressOutlastsTheApp) {
  // Created before the game, so that it also hears the first launch.
  const LogCapture log;
  TestGame game;
  Game().PlayButtonTapped();
  game.Dig({{20, 60}, {20, 14}});
  ASSERT_TRUE(game.WaitForSolve());
  const int next = Game().localDB->FindNextLevelInfo(GameGlobals::first_level_id).level_id;

  game.Relaunch();
  EXPECT_EQ(Game().playerData->score, 1);
  EXPECT_TRUE(Game().localDB->IsLevelSolved(GameGlobals::first_level_id));
  Game().PlayButtonTapped();
  EXPECT_EQ(Game().level.id, next);

  game.preferences().SetInt("score", 0);  // as a kill after the solve was stored would leave it
  game.Relaunch();
  // The preference now says 0, so the 1 has to be recovered from the rest of the stored progress.
  EXPECT_EQ(Game().playerData->score, 1);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(LevelFlow, SavedIdsThatDoNotExistFallBackOnTheFirst) {
  TestGame game;
  game.preferences().SetInt("level_id", 777777);
  game.preferences().SetInt("skinID", 99);
  game.Relaunch();
  Game().PlayButtonTapped();
  EXPECT_EQ(Game().playerData->level_id, GameGlobals::first_level_id);
  EXPECT_EQ(Game().ballsLeft, 1);

  Game().RestartLevelWithTheme(500);
  EXPECT_EQ(Game().theme.index, 0);
}

TEST(LevelFlow, ALongIdleCountsAsFiveSecondsOfPlay) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kGreen}));
  game.Wait(12);
  game.Dig({{30, 30}});
  // Playing time is read after a dig. The first 12 seconds count in full; the next 20 add just 5,
  // which makes 17.
  EXPECT_EQ(Stats().time_spent, 12);
  game.Wait(20);
  game.Dig({{30, 30}});
  EXPECT_EQ(Stats().time_spent, 17);
}

}  // namespace
