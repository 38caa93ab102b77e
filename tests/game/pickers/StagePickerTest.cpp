/*
 * Checks the stage picker and the insane track's view: which levels open, what unlocks a stage,
 * how swipes turn the pages and where the row of pages ends. A test installs a small track first,
 * then sets the progress by solving levels or by setting the score, and only then opens the
 * picker. Whether a tap led into a level is mostly read from PlayedLevel, and the state of a page
 * from the controls and texts on it.
 */
#include "game/pickers/PickerTest.h"
#include "platform/Preferences.h"
#include "services/Tessalune.h"
#include "ui/stages/InsaneView.h"
#include "ui/stages/StageView.h"

namespace {

using TestTracks::LevelId;

class StagePicker : public PickerTest {
 protected:
  static std::string Cell(int stage, int number) {
    return fmt::format("level {}", LevelId(stage, number));
  }

  void Open() { Tap("Stages"); }
  // Gives 0 outside the game view, as the menu has a level loaded too and its id must not pass for
  // one being played.
  static int PlayedLevel() { return UIManager::state == GameState::gameView ? Game().level.id : 0; }
};

TEST_F(StagePicker, ALevelOpensOnceTheOneBeforeIsSolved) {
  TestTracks::Install(game, {{.id = 1}});
  // With 1 and 2 solved, 3 is the next to play, 4 stays shut and 2 can be played again.
  TestTracks::Solve(1, 2);
  Open();
  EXPECT_TRUE(Shows("1. TEST"));
  EXPECT_TRUE(Shows("2/20"));
  Tap(Cell(1, 4));
  EXPECT_EQ(PlayedLevel(), 0);
  Tap(Cell(1, 2));
  EXPECT_EQ(PlayedLevel(), LevelId(1, 2));

  UIManager::instance->BackButtonTapped();
  Tap("Best level");
  EXPECT_EQ(PlayedLevel(), LevelId(1, 3));
}

TEST_F(StagePicker, AltOpensNoLevelOutsideADevelopmentBuild) {
  TestTracks::Install(game, {{.id = 1}});
  Open();
  game.engine().input().KeyDown(Key::LeftAlt);
  Tap(Cell(1, 4));
  // The tap must not even have left a stats record for the level.
  EXPECT_FALSE(Game().localDB->GetLevelStats(LevelId(1, 4)));
}

TEST_F(StagePicker, EachStageAsksForEighteenMoreLevels) {
  TestTracks::Install(game, {{.id = 1}, {.id = 2}, {.id = 3}});
  // Stage 2 opens at 18 solved levels and stage 3 at 2 * 18 = 36, the number on its locked page.
  TestTracks::Solve(1, 18);
  Open();
  EXPECT_TRUE(Shows("18/18"));
  EXPECT_TRUE(CanTap(Cell(2, 1))) << "it opens on the stage that was just unlocked";
  Tap("Right");
  EXPECT_TRUE(Shows("Solve 36 Levels to unlock"));
  EXPECT_FALSE(CanTap(Cell(3, 1)));
  EXPECT_FALSE(CanTap("Right"));
  EXPECT_FALSE(CanTap("Best level"));
}

TEST_F(StagePicker, ANudgeSnapsBackASwipeTurnsOnePageAndAFlickSeveral) {
  TestTracks::Install(game, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
  // The sixth stage asks for 5 * 18 = 90, so a score of 100 opens all six and no locked page stops
  // the swipes.
  Game().playerData->SetScore(100);
  Open();
  // A slow drag of 60 pixels falls back, and one of 192 turns a page. The last covers 240 pixels
  // in only four frames, and its speed carries it two or three pages on from the second.
  Swipe(-3, 20);
  EXPECT_TRUE(CanTap(Cell(1, 1)));
  Swipe(-12, 16);
  EXPECT_TRUE(CanTap(Cell(2, 1)));
  EXPECT_FALSE(CanTap(Cell(1, 1)));
  Swipe(-60, 4);
  EXPECT_TRUE(CanTap(Cell(4, 1)) || CanTap(Cell(5, 1)));
}

TEST_F(StagePicker, AVideoUnlocksAStageExceptInTheCohortWithoutIt) {
  TestTracks::Install(game, {{.id = 1}, {.id = 2}, {.id = 3}});
  Open();
  Tap("Right");
  Tap("Unlock");
  // The tap alone unlocks nothing: the stage opens only after the video has had time to end.
  EXPECT_TRUE(Game().localDB->IsStageLocked(2));
  game.Wait(5);
  EXPECT_FALSE(Game().localDB->IsStageLocked(2));
  EXPECT_TRUE(CanTap(Cell(2, 1)));

  Tessalune::SetPlayerCohort("DisableRVDisabled");
  Tap("Right");
  EXPECT_FALSE(CanTap("Unlock"));
}

TEST_F(StagePicker, ACountdownEndsTheRowAndOpensItsStageWhenItRunsOut) {
  TestTracks::Install(
      game, {{1, 1}, {.id = 2, .stagedata = R"({"release_date": "2024-06-12 12:00:20"})"}, {3, 1}});
  Game().playerData->SetScore(100);
  Open();
  Tap("Right");
  EXPECT_TRUE(Shows("Coming Soon"));
  // Shows looks for a part of a text, so this holds while 10 to 19 seconds are left, however long
  // the taps took.
  EXPECT_TRUE(Shows("00:00:1"));
  // Stage 3 has the score it needs, yet the countdown page before it ends the row.
  EXPECT_FALSE(CanTap("Right"));
  EXPECT_FALSE(CanTap("Unlock"));
  EXPECT_FALSE(CanTap("Best level"));

  game.Wait(20);
  EXPECT_FALSE(Shows("Coming Soon"));
  Tap(Cell(2, 1));
  EXPECT_EQ(PlayedLevel(), LevelId(2, 1));
}

TEST_F(StagePicker, AStageForANewerAppOnlyLeadsToTheStore) {
  TestTracks::Install(game,
                      {{1, 1}, {.id = 2, .stagedata = R"({"required_app_version": "99.0"})"}});
  // Enough score for stage 2, so that only the app version can be what holds it back.
  Game().playerData->SetScore(100);
  Open();
  Tap("Right");
  EXPECT_TRUE(Shows("You need a newer version"));
  EXPECT_FALSE(CanTap(Cell(2, 1)));
  EXPECT_FALSE(CanTap("Unlock"));
  Tap("Update");
  EXPECT_EQ(game.device.openedUrls.size(), 1u);
}

TEST_F(StagePicker, FinishingAStageUnlocksTheNextWhichCanBePlayedOrLeft) {
  for (const std::string_view choice : {"Continue", "Back"}) {
    SCOPED_TRACE(choice);
    TestTracks::Install(game, {{.id = 1}, {.id = 2}});
    TestTracks::Solve(1, 19);
    game.StartLevel(LevelId(1, 20));
    ASSERT_TRUE(TestTracks::Win(game));
    ASSERT_TRUE(StageView::instance->active());
    EXPECT_TRUE(CanTap(Cell(1, 20)));
    // There is no way back while the unlocking plays. After the two seconds both choices can be
    // tapped.
    EXPECT_FALSE(CanTap("Back"));
    game.Wait(2);
    Tap(choice);
    EXPECT_FALSE(StageView::instance->active());
    if (choice == "Back") Tap("Play");
    EXPECT_EQ(PlayedLevel(), LevelId(2, 1));
  }
}

TEST_F(StagePicker, AnUnlockThatIsCutShortLeavesThePickerUsable) {
  TestTracks::Install(game, {{.id = 1}, {.id = 2}});
  // No wait follows, so the tap opens a level in the middle of the unlocking, and the return to
  // the picker finds it unfinished.
  StageView::instance->Unlock(2);
  game.Tap(Cell(1, 1));
  UIManager::StateDidChange(GameState::stageView);
  Tap("Back");
  EXPECT_EQ(UIManager::state, GameState::mainView);
}

TEST_F(StagePicker, TheInsaneTrackHasItsOwnAndAnEmptyOneCanBeClosed) {
  TestTracks::Install(game, {{.id = 35, .track = Rows::kInsaneTrack}});
  // Only the insane track has a stage here, so this picker is empty and must still bear a swipe
  // and close.
  Open();
  Swipe(-20, 10);
  Tap("Back");
  EXPECT_EQ(UIManager::state, GameState::mainView);

  ViewScript::InsaneButtonTapped();
  EXPECT_EQ(game.preferences().GetInt("has_seen_insane2"), 1);
  game.Wait(1.5);
  Tap(Cell(35, 1));
  EXPECT_EQ(PlayedLevel(), LevelId(35, 1));
  EXPECT_FALSE(InsaneView::instance->active());
}

}  // namespace
