/*
 * Covers what a player earns and keeps: progress rows and their upload, score, hints, coins and
 * preferences. A change to a row makes it due, a post sends it, and the reply marks it as uploaded
 * if it has not changed since. The fixture's server answers each upload with the level it was
 * sent, so replies find their row. Restart builds the data layer anew, which separates what was
 * saved from what lived only in memory.
 */
#include "data/DataFixture.h"

namespace {

struct Progress : DataFixture {
  Progress() {
    // The reply's last_active is one second past the virtual clock, so a test can tell that it was
    // taken from the server. The doubled braces are fmt's way of writing one.
    server.Handle("set_levelstats.php", [](const LoopbackServer::Request& request) {
      return LoopbackServer::Reply{
          .text = fmt::format(R"({{"level_id": "{}", "last_active": "2024-06-12 12:00:01"}})",
                              request.Field("level_id").value())};
    });
  }
};

TEST_F(Progress, OnlyTheFirstSolveOfALiveLevelScores) {
  platform->preferences.SetString("last_login", "2024-06-12 12:00:00");
  db->UpdateLevel({.id = 5, .stage_id = 1, .state = LevelState::Live});
  db->UpdateLevel({.id = 6, .stage_id = 1, .state = LevelState::InReview});
  // Time is sent in whole seconds, cut and not rounded: 4.9 becomes time_spent=4.
  db->AddTimeSpent(5, 4.9f);
  db->DidRestartLevel(5);
  db->UnlockSolution(5);
  EXPECT_TRUE(db->DidSolveLevel(5));
  platform.Settle();
  listener.cohort = "FreeSkins";
  // The level is already solved, so neither these ten seconds nor the restart may reach the row.
  // The second post still says time_spent=4 and restarts=1, and only solved_times moves on to 2.
  db->AddTimeSpent(5, 10);
  db->DidRestartLevel(5);
  EXPECT_FALSE(db->DidSolveLevel(5));

  const std::string row =
      "user_id=12&level_id=5&unlocked=0&solved=1&solution_unlocked=1&time_spent=4&restarts=1&";
  const std::string rest = "first_app_version=1.2.0&solved_levels=1&important=1";
  EXPECT_THAT(Posts("set_levelstats.php"),
              ElementsAre(row + "solved_times=1&stars=0&" + rest,
                          row + "solved_times=2&stars=0&cohort=FreeSkins&" + rest));
  EXPECT_EQ(db->GetLevelStats(5)->uploaded, 1);
  EXPECT_EQ(platform->preferences.GetString("last_login"), "2024-06-12 12:00:01");

  // A first solve is reported as such in any state, but level 6 is not live, so the score stays at
  // 1.
  EXPECT_TRUE(db->DidSolveLevel(6));
  EXPECT_EQ(player->score, 1);

  // Locking wipes the progress and takes the point back, but keeps the bought solution and the
  // number of solves.
  db->LockLevel(5);
  EXPECT_EQ(db->GetLevelStats(5),
            (LevelStats{.level_id = 5, .solution_unlocked = 1, .solved_times = 2}));
  EXPECT_EQ(player->score, 0);
}

TEST_F(Progress, ARowThatChangedAfterItsPostStaysDue) {
  db->UnlockLevel(5);
  db->UnlockLevel(5);
  // The post already under way lacks this change. If its reply marked the row as uploaded, the
  // unlocked solution would never be sent.
  db->UnlockSolution(5);
  EXPECT_EQ(Posts("set_levelstats.php").size(), 1);
  EXPECT_EQ(db->GetLevelStats(5)->uploaded, 0);

  db->CheckLevelStatsToUpload();
  EXPECT_THAT(Posts("set_levelstats.php").back(), HasSubstr("solution_unlocked=1"));
  EXPECT_EQ(db->GetLevelStats(5)->uploaded, 1);
}

TEST_F(Progress, RowsThatWereHeldBackGoOutTwentyOneAtATime) {
  // With this setting ordinary rows are kept back, and they go out once the player is a beta
  // tester.
  SetSetting("logging", "2");
  for (int id = 1; id <= 30; ++id) db->UnlockLevel(id);
  EXPECT_THAT(Posts("set_levelstats.php"), IsEmpty());

  db->isBetaTester = true;
  db->CheckLevelStatsToUpload();
  EXPECT_THAT(Posts("set_levelstats.php"),
              testing::AllOf(testing::SizeIs(21), testing::Each(HasSubstr("important=0"))));
  // The first check sent 21 of the 30 rows, so 9 are left for this one.
  db->CheckLevelStatsToUpload();
  EXPECT_EQ(Posts("set_levelstats.php").size(), 30);
}

TEST_F(Progress, SkipsAndHintsAreReported) {
  db->ReportLevelSkipped(5);
  db->consumeSolution(-1, 2);
  EXPECT_THAT(Posts("level_skipped.php"), ElementsAre("user_id=12&level_id=5&skipped=1"));
  EXPECT_THAT(Posts("consume_solutions.php"), ElementsAre("user_id=12&amount=-1&solutions=2"));
  listener.cohort = "DailyReward2";
  db->consumeSolution(-1, 1);
  EXPECT_THAT(listener.notes, ElementsAre("consumed"));
}

TEST_F(Progress, ACohortsStartingHintsAreForNewPlayersAndThisRunOnly) {
  listener.cohort = "SolutionsFromStart2";
  db->UpdateForCohortAtStart();
  EXPECT_EQ(player->solutions, 10);
  Restart();
  // Having a score makes the player no longer new. The count is back at 3, so the 10 from the
  // first run were not saved either.
  player->SetScore(3);
  db->UpdateForCohortAtStart();
  EXPECT_EQ(player->solutions, 3);
}

TEST_F(Progress, CoinsCountOnceAndTheWalletIsKept) {
  // Coin 3 is taken twice but paid once: 5 + 5 = 10.
  for (const int index : {3, 4, 3}) player->CollectCoin(index, 5);
  EXPECT_EQ(player->collectedValue, 10);
  // Index -1 is a coin like any other, so -1 and 3 make two.
  for (const int index : {-1, 3, 3}) db->RegisterCollectedCoin(5, index);
  EXPECT_EQ(db->GetNumberOfCollectedCoinsForLevelID(5), 2);
  EXPECT_TRUE(db->GetCollectedCoin(5, -1));

  int shown = 0;
  // The subscription object is held for as long as the callback is needed. Reading coins() inside
  // it shows that the new balance is set before subscribers are told.
  const Subscription counter = player->ChangeCoins.Subscribe([&] { shown = player->coins(); });
  player->SetCoins(40);
  EXPECT_EQ(shown, 40);
  platform->preferences.SetInt("skinID", 28);
  Restart();
  EXPECT_EQ(player->coins(), 40);
  // The stored skin 28 is not taken over after the restart; the player is back on skin 0.
  EXPECT_EQ(player->skinID(), 0);
}

}  // namespace
