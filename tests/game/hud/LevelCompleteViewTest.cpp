/*
 * Covers what follows a solved level: moving on, the stage picker, the celebration at the end of
 * the main track and the daily reward panel. Most tests solve a level through TrackGame and tap
 * the buttons of the completed view. The daily tests skip the solve and open the panel directly.
 * Progress is read back from the level id, the preferences, the coins or the requests a local
 * server received, so a test sees what was kept as well as what was shown.
 */
#include "ui/hud/LevelCompleteView.h"

#include "engine/audio/AudioSource.h"
#include "game/TestTracks.h"
#include "game/hud/TrackGame.h"
#include "support/LoopbackServer.h"
#include "ui/stages/StageView.h"

namespace {

constexpr int kFirst = TrackGame::kFirst;

// Enters the completed state by hand before showing the panel, so the level itself stays unsolved
// and pays nothing of its own. The wait lets the panel come in, after which its buttons can be
// tapped.
void ShowDaily(TrackGame& game) {
  game.StartLevel(kFirst);
  UIManager::StateDidChange(GameState::levelCompletedView);
  LevelCompleteView::instance->ShowDaily(kFirst);
  game.Wait(1.5);
}

TEST(LevelCompleteView, ContinueAndHomeBothMoveThePlayerOn) {
  LogCapture log;
  TrackGame game;
  game.StartLevel(kFirst);
  game.Solve();
  // The next level is stored at the solve itself, before any button is tapped, so quitting here
  // loses nothing.
  EXPECT_EQ(game.preferences().GetInt("level_id"), kFirst + 1);
  EXPECT_FALSE(Game().musicSource->playing());
  game.Tap("Continue");
  EXPECT_EQ(game.level_id(), kFirst + 1);
  EXPECT_TRUE(Game().musicSource->playing());

  game.Solve();
  game.Tap("Home");
  EXPECT_EQ(UIManager::state, GameState::mainView);
  Game().PlayButtonTapped();
  // The second solve moved the player on as well, so Play opens the third level although Continue
  // was not tapped.
  EXPECT_EQ(game.level_id(), kFirst + 2);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(LevelCompleteView, RestartingBeforeItComesUpCallsItOff) {
  TrackGame game;
  game.StartLevel(kFirst);
  // Digs and waits for the bare solve instead of calling Solve, so that Restart comes before the
  // view does.
  game.DigShaft();
  ASSERT_TRUE(game.WaitForSolve());
  game.Tap("Restart");
  game.Wait(2);
  EXPECT_FALSE(game.Offers("Home"));
}

TEST(LevelCompleteView, TheEndOfAStageBringsUpThePicker) {
  // A stage of one level, which makes the first level also the last of its stage.
  TrackGame game({}, 1);
  game.db().DidSolveLevel(GameGlobals::first_level_id);  // so the next stage is no news
  game.StartLevel(kFirst);
  game.Solve();
  EXPECT_TRUE(StageView::instance->active());
  EXPECT_FALSE(game.Offers("Continue"));
}

TEST(LevelCompleteView, ALinkedLevelLeadsNowhereButHomeUntilTheTrackComesToIt) {
  const std::string link = fmt::format("pobrix://open?level_id={}", kFirst + 1);
  TrackGame game;
  const auto solvedOffersContinue = [&game] {
    game.Solve();
    return game.Offers("Continue");
  };
  game.OpenLink(link);
  EXPECT_FALSE(solvedOffersContinue());
  EXPECT_TRUE(game.Offers("Home"));

  // The same level as in the link, but chosen from its cell it is part of the track, so there is
  // somewhere to continue to.
  game.StartLevel(kFirst + 1);
  EXPECT_TRUE(solvedOffersContinue()) << "from its cell";

  // Opening the link again takes Continue away once more, although the level has been played from
  // its cell in between. Starting kFirst then puts the player back on the track, and the linked
  // level is reached by Continue.
  game.OpenLink(link);
  EXPECT_FALSE(solvedOffersContinue());
  game.StartLevel(kFirst);
  EXPECT_TRUE(solvedOffersContinue());
  game.Tap("Continue");
  EXPECT_TRUE(solvedOffersContinue()) << "from the level before it";
}

// Not when it is solved again, and not for the insane track.
TEST(LevelCompleteView, TheFirstSolveOfTheMainTracksLastLevelIsCelebratedAndReported) {
  LoopbackServer server;
  server.HandleOthers([](const auto&) { return LoopbackServer::Reply{.text = R"({"error":0})"}; });
  TestGame game({.serverUrl = server.url(), .serverSecret = "00"});
  game.Settle();
  using TestTracks::LevelId;
  // Two levels on the main track and one on the insane track. With the first already solved, level
  // 2 of stage 1 is the last one open on the main track.
  TestTracks::Install(game, {{.id = 1, .levels = 2}, {.id = 2, .levels = 1, .track = 2}});
  TestTracks::Solve(1, 1);
  Game().localDB->UnlockLevel(LevelId(2, 1));

  const struct {
    int level;
    bool celebrated;
  } plays[] = {{LevelId(2, 1), false}, {LevelId(1, 2), true}, {LevelId(1, 2), false}};
  // The insane level comes first, to show that finishing that track sets nothing off and does not
  // use up the celebration.
  for (const auto& [level, celebrated] : plays) {
    game.StartLevel(level);
    ASSERT_TRUE(TestTracks::Win(game));
    game.Wait(1);
    const auto texts = game.engine().ui().VisibleTexts();
    EXPECT_EQ(std::ranges::count(texts, "Congratulations"), celebrated ? 1 : 0) << level;
    // The popup has to be closed before the next level is played.
    if (celebrated) game.Tap("OK");
    game.Settle();
  }
  const auto reports = server.requests("report_levels_solved.php");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Field("user_id"), Game().localDB->user_id);
  // Three levels are solved by now, but the report counts the two of the main track.
  EXPECT_EQ(reports[0].Field("levels"), "2");
}

TEST(DailyPanel, PaysOnceHoweverOftenItIsTapped) {
  TrackGame game({.cohort = "DailyPuzzle2"});
  ShowDaily(game);
  EXPECT_TRUE(game.Shows("Reward: MEDIUM"));
  // Three taps before the coins have landed. Paying per tap would give more than 30.
  for (const char* button : {"Claim", "Claim", "Reward"}) game.Tap(button);
  game.Wait(3);
  EXPECT_TRUE(game.Shows("30"));  // the wallet's counter
  game.Wait(4);
  EXPECT_EQ(Game().playerData->coins(), 30);
  EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST(DailyPanel, AWholeVideoMultipliesByTheRotation) {
  // The base reward is 30, so 60, 90 and 120 are two, three and four times that. After 12 showings
  // the reward is 60 again, as at the start.
  for (const auto& [shownBefore, coins] : {std::pair{0, 60}, {5, 90}, {11, 120}, {12, 60}}) {
    TrackGame game({.cohort = "DailyPuzzle2"});
    // The preference holds the index last used, one less than the number of showings. Before the
    // first showing there is no entry at all.
    if (shownBefore > 0) game.preferences().SetInt("multiplierIndex", shownBefore - 1);
    ShowDaily(game);
    game.Tap("Reward");
    // A video closed early pays nothing and leaves Reward open for another try.
    game.Tap("Close");
    game.Wait(1);
    EXPECT_EQ(Game().playerData->coins(), 0);
    game.Tap("Reward");
    game.Wait(TrackGame::kVideoTime + 0.6);
    EXPECT_EQ(Game().playerData->coins(), coins);
  }
}

TEST(DailyPanel, LeavingRightAfterTheClaimKeepsTheCoins) {
  TrackGame game({.cohort = "DailyPuzzle2"});
  ShowDaily(game);
  game.Tap("Claim");
  // Leaves while the coins are still on their way. The claim must be paid all the same, and must
  // not pull the player back into a level.
  game.Tap("Back");
  game.Wait(4);
  EXPECT_EQ(Game().playerData->coins(), 30);
  EXPECT_EQ(UIManager::state, GameState::mainView);
}

TEST(DailyPanel, AClaimedRewardIsNotOfferedAgain) {
  TrackGame game({.cohort = "DailyPuzzle2"});
  // Marks the reward of this level as collected before the panel opens.
  game.db().RegisterCollectedCoin(kFirst, -1);
  ShowDaily(game);
  EXPECT_TRUE(game.Shows("REWARD CLAIMED"));
  EXPECT_FALSE(game.Offers("Reward"));
  // Claim is still there but serves to move on: the game returns to play and the coins stay at 0.
  game.Tap("Claim");
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(Game().playerData->coins(), 0);
}

}  // namespace
