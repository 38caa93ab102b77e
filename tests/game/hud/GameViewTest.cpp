/*
 * Plays a level through its buttons and checks the in-game view: the level plate, Back, hints, the
 * skip button and the game-over buttons. Tests prepare cohorts, remote values or database rows
 * first, then start a level, tap by widget name and wait for the animations. Many checks come in
 * pairs, one just before a delay ends and one just after it, so the waits depend on the timing of
 * the view. The skip tests also run a rewarded video, which has to play to its end before it pays.
 */
#include "ui/hud/GameView.h"

#include "drive/StateReport.h"
#include "editor/AdminSettingsView.h"
#include "game/hud/TrackGame.h"

namespace {

constexpr int kFirst = TrackGame::kFirst;

TEST(GameView, ThePlateNamesTheLevelUntilTheFirstTouch) {
  LogCapture log;
  TrackGame game;
  game.StartLevel(kFirst + 1);
  game.Wait(0.9);
  EXPECT_TRUE(game.Shows("Level 1 - 2"));
  EXPECT_TRUE(game.Shows("DIFFICULTY: MEDIUM"));

  // A stroke of a single point is enough to count as the first touch.
  game.Dig({{5, 30}});
  game.Wait(0.25);
  EXPECT_FALSE(game.Shows("Level 1 - 2"));
  game.Tap("Back");
  EXPECT_EQ(UIManager::state, GameState::mainView);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(GameView, BackLeadsToWhereTheLevelWasChosenAndDropsAHalfRecordedHint) {
  TrackGame game;
  for (const GameState from : {GameState::stageView, GameState::insaneView, GameState::mainView}) {
    SCOPED_TRACE(NameOf(from));
    // The state is set directly to the view the player comes from, because Back must return to it
    // and not to a fixed screen.
    UIManager::StateDidChange(from);
    UIManager::instance->LevelCellTapped(kFirst);
    ASSERT_EQ(UIManager::state, GameState::gameView);
    game.Wait(0.5);
    game.Tap("Back");
    EXPECT_EQ(UIManager::state, from);
  }

  game.StartLevel(kFirst);
  Game().BeginRecordSolution();
  // The stroke stops at y 40, well short of the basket, so the level is unsolved and the recording
  // unfinished when Back is tapped.
  game.Dig({{20, 60}, {20, 40}});
  game.Tap("Back");
  EXPECT_FALSE(Game().isRecordingSolution);
  EXPECT_FALSE(game.db().GetLevelSolution(kFirst));
  EXPECT_EQ(UIManager::state, GameState::mainView);
}

TEST(GameView, AHintCostsOneAndThenStaysUnlocked) {
  TrackGame game;
  game.StartLevel(kFirst);
  game.RecordShaftAsHint();
  // Set after the hint has been recorded, so the count is exactly one whatever the game started
  // with.
  Game().playerData->SetSolutions(1);
  game.Tap("Hint");
  EXPECT_TRUE(Game().isPlayingSolution);
  EXPECT_FALSE(game.Shows("0"));

  game.Tap("Restart");
  EXPECT_FALSE(Game().isPlayingSolution);
  // The count is already 0, so this tap can only play the hint if the level remembers that it was
  // paid for.
  game.Tap("Hint");
  EXPECT_TRUE(Game().isPlayingSolution);
  EXPECT_EQ(game.hints(), 0);
}

TEST(GameView, WithoutHintsTheButtonSaysSoOnceAndTheBubbleFades) {
  TrackGame game;
  Game().playerData->SetSolutions(0);
  game.StartLevel(kFirst);
  game.Tap("Hint");
  game.Tap("Hint");
  // The second tap must reuse the bubble. Two stacked copies would show the text twice.
  EXPECT_THAT(game.engine().ui().VisibleTexts(), testing::Contains("No hints left").Times(1));
  game.Wait(4.1);
  EXPECT_FALSE(game.Shows("No hints left"));

  game.Tap("Hint");
  // A tap on the bubble sends it away early: it is gone after 2.1 here, where the untouched one
  // was given 4.1.
  game.Tap("ToolTip");
  game.Wait(2.1);
  EXPECT_FALSE(game.Shows("No hints left"));
}

TEST(GameView, HiddenByTheAdminItStillLeadsBack) {
  TrackGame game;
  AdminSettingsView::instance->UIOn = false;
  game.StartLevel(kFirst);
  game.Tap("Back");
  EXPECT_EQ(UIManager::state, GameState::mainView);
}

TEST(GameView, AFailedDownloadThatThePlayerWaitsForAsksToTryAgain) {
  TrackGame game;
  game.StartLevel(kFirst);
  // With false as its second argument the failure stays silent. With true, below, the player is
  // waiting for the download and gets the question.
  GameView::instance->SolutionDownloadFailed(kFirst, false, true);
  EXPECT_FALSE(game.Offers("Accept"));
  GameView::instance->SolutionDownloadFailed(kFirst, true, true);
  game.Wait(1);
  EXPECT_TRUE(game.Shows("No internet connection?"));
  // The question covers the buttons of the level, which are offered again once it is cancelled.
  EXPECT_FALSE(game.Offers("Restart"));
  game.Tap("Cancel");
  EXPECT_TRUE(game.Offers("Restart"));
}

TEST(SkipButton, ComesUpByCohortWhereItIsWorthSomething) {
  struct Case {
    const char* cohort;
    bool nextUnlocked;
    bool live;
    int after;  // seconds; 0 for never
    const char* label;
  };
  // Skipping is worth nothing once the next level is unlocked, so Skip2 then shows no button,
  // while Solution2 still offers its solution. A level that is not live gets no offer either.
  for (const Case& c : {Case{"Skip1", false, true, 1, "Skip?"},
                        {"Skip2", false, true, 25, "Skip?"},
                        {"Skip2", true, true, 0, ""},
                        {"Solution2", true, true, 25, "Free Solution"},
                        {"Solution1", false, false, 0, ""},
                        {"none", false, true, 0, ""}}) {
    SCOPED_TRACE(testing::Message() << c.cohort << " " << c.after);
    TrackGame game({.cohort = c.cohort});
    if (c.nextUnlocked) game.db().UnlockLevel(kFirst + 1);
    if (!c.live) game.db().UpdateLevelState(kFirst, Rows::LevelState::InReview, 1);
    game.StartLevel(kFirst);
    // Looks 0.2 before the button is due, then 1.1 after it, which leaves time to slide in. For 25
    // that is 24.8 and 26.1. The cases without a button wait 27, past the latest of these.
    game.Wait(c.after > 0 ? c.after - 0.2 : 27);
    EXPECT_FALSE(game.Offers("Skip"));
    if (c.after == 0) continue;
    game.Wait(1.3);
    EXPECT_TRUE(game.Offers("Skip"));
    EXPECT_TRUE(game.Shows(c.label));
  }
}

TEST(SkipButton, AfterEnoughRestartsOnlyAWholeVideoSkips) {
  TrackGame game;
  game.SetRemote("restartsToSkip", "2");
  game.StartLevel(kFirst);
  game.Tap("Restart");
  // One restart of the two required. The wait covers the slide, so a button that had been
  // triggered would be visible by now.
  game.Wait(1.1);
  EXPECT_FALSE(game.Offers("Skip"));
  game.Tap("Restart");
  game.Wait(1.1);

  game.Tap("Skip");
  // Closing the video early earns nothing, but the button has to come back for the second try
  // below.
  game.Tap("Close");
  game.Wait(1.1);
  EXPECT_EQ(game.level_id(), kFirst);

  game.Tap("Skip");
  game.Wait(TrackGame::kVideoTime + 0.8);
  EXPECT_EQ(game.level_id(), kFirst + 1);
  EXPECT_TRUE(game.Shows("Level 1 - 2"));
}

TEST(SkipButton, DoesNotFollowThePlayerIntoALevelInReview) {
  TrackGame game;
  game.SetRemote("restartsToSkip", "1");
  game.db().UpdateLevelState(kFirst + 2, Rows::LevelState::InReview, 1);
  game.StartLevel(kFirst);
  game.Tap("Restart");
  game.Wait(1.1);
  ASSERT_TRUE(game.Offers("Skip"));
  // The button is up when the player leaves, and the level in review must not inherit it.
  game.Tap("Back");
  game.StartLevel(kFirst + 2);
  EXPECT_FALSE(game.Offers("Skip"));
}

TEST(SkipButton, ShrinksAtTheFirstTouchAndStillEarnsAFreeHint) {
  TrackGame game({.cohort = "Solution1"});
  game.StartLevel(kFirst);
  game.RecordShaftAsHint();
  game.Tap("Restart");
  game.Wait(2.2);
  // A touch at the side, away from the shaft, so the level stays unsolved while the button
  // shrinks.
  game.Dig({{5, 30}});
  game.Wait(1.1);
  EXPECT_FALSE(game.Shows("Free Solution"));

  const int hints = game.hints();
  // The shrunken button has lost its label but can still be tapped. The video pays for the
  // solution, so the hint count must not change.
  game.Tap("Skip");
  game.Wait(TrackGame::kVideoTime);
  EXPECT_TRUE(Game().isPlayingSolution);
  EXPECT_EQ(game.hints(), hints);
}

// A stroke from the top edge of the screen starts on the skip button, and digs once it moves on.
TEST(SkipButton, AStrokeThatBeginsOnItShrinksItOnceItDigs) {
  TrackGame game({.cohort = "Solution1"});
  game.StartLevel(kFirst);
  game.Wait(2.2);
  ASSERT_TRUE(game.Shows("Free Solution"));
  const float sand = SandArea();
  game.Dig({{20, 71.5f}, {20, 64}});
  // Confirms that the stroke really dug. Otherwise the label could have gone for some other
  // reason.
  ASSERT_LT(SandArea(), sand);
  game.Wait(1.1);
  EXPECT_FALSE(game.Shows("Free Solution"));
  // The finger went down on the button, but a stroke that moves on must not count as a tap on it.
  EXPECT_FALSE(Game().isPlayingSolution);
}

TEST(SkipButton, LeavingWhileItSlidesDoesNotStrandIt) {
  TrackGame game;
  game.StartLevel(kFirst);
  game.Tap("Restart");
  // No wait after Restart, so the player leaves in the middle of the slide. On return the button
  // must be usable at once.
  game.Tap("Back");
  game.StartLevel(kFirst);
  EXPECT_TRUE(game.Offers("Skip"));
  game.Solve();
  EXPECT_FALSE(game.Offers("Skip"));
}

TEST(SkipButton, ALevelSolvedBehindTheVideoDoesNotCostTheNextOne) {
  TrackGame game({.cohort = "Skip1"});
  game.StartLevel(kFirst);
  game.Wait(2.2);
  game.Tap("Skip");
  // Solves the level directly, since no finger can dig while the video covers it.
  Game().BallEnteredBasket(game.ball(), {}, true);
  game.Wait(TrackGame::kVideoTime);
  game.Tap("Continue");
  game.Wait(0.5);
  // Continue moves on by one level. If the finished video still skipped as well, the player would
  // land on kFirst + 2.
  EXPECT_EQ(game.level_id(), kFirst + 1);
}

TEST(GameOverView, ItsButtonsComeOneByOneAndLeadBackIntoPlay) {
  TrackGame game;
  game.StartLevel(kFirst);
  Game().GameOver();
  game.Wait(0.9);
  EXPECT_FALSE(game.Offers("Retry"));
  // Retry is missing at 0.9 and there at 1.2. By 2.0 Skip can be tapped as well.
  game.Wait(0.3);
  EXPECT_TRUE(game.Offers("Retry"));
  EXPECT_FALSE(game.Offers("Solution"));
  game.Wait(0.8);
  game.Tap("Skip");
  game.Wait(TrackGame::kVideoTime);
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(game.level_id(), kFirst + 1);

  // A second game over after the skip, to see that the buttons come up again and that Retry clears
  // them away.
  Game().GameOver();
  game.Wait(2);
  game.Tap("Retry");
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_FALSE(game.Offers("Retry"));
}

}  // namespace
