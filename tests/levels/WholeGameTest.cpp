/*
 * Plays both tracks from the first level to the last as a player would, by tracing hints and
 * pressing the buttons that lead on. PlayOnByHints solves the open level and leaves the way to the
 * next one to CarryOn, and the number of levels solved must match the number in the database.
 */
#include <algorithm>

#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"

namespace {

bool CanTap(TestGame& game, std::string_view name) {
  return std::ranges::count(game.engine().ui().VisibleControls(), name, &VisibleControl::name) > 0;
}

// Compares whole texts, so a longer text that merely contains this one does not count.
bool Shows(TestGame& game, std::string_view text) {
  return std::ranges::count(game.engine().ui().VisibleTexts(), text) > 0;
}

// Past whatever celebrates the solve, to the next level or to the end of the track.
bool CarryOn(TestGame& game) {
  for (int second = 0; second < 30; ++second) {
    game.Wait(1);
    if (Shows(game, "Congratulations")) return false;
    if (UIManager::state == GameState::gameView) return true;
    // At most one button is pressed per second, the earlier name first, as a press may change the
    // screen and the other buttons with it.
    for (const char* way : {"Continue", "Best level", "Close", "Back"}) {
      if (!CanTap(game, way)) continue;
      game.Tap(way);
      break;
    }
  }
  ADD_FAILURE() << "no way on from level " << Game().level.id;
  return false;
}

// Solves the open level and those that Continue leads to, by their hints, until the track ends
// or `levels` are solved.
int PlayOnByHints(TestGame& game, int levels) {
  // The count is tested before CarryOn is called, so after the last wanted level nothing more is
  // pressed and its closing screen is left for the caller to check.
  int solved = 0;
  do {
    const int score = Game().playerData->score;
    game.Tap("Hint");
    // The score must rise by exactly one. A hint that runs to its end without solving the level
    // fails, and so does a level that had been solved before.
    if (!game.TraceWholeHint() || Game().playerData->score != score + 1) {
      ADD_FAILURE() << "level " << Game().level.id << " was not solved by its hint";
      break;
    }
  } while (++solved < levels && CarryOn(game));
  return solved;
}

TEST(WholeGame, HintsAndContinueLeadThroughEveryLevelOfBothTracks) {
  const LogCapture log;
  TestGame game;
  const LocalDB& db = *Game().localDB;
  const int mainLevels = db.GetNumberOfStageLevels(Rows::kMainTrack);
  const int insaneLevels = db.GetNumberOfStageLevels(Rows::kInsaneTrack);
  // One hint for each level of both tracks.
  Game().playerData->SetSolutions(mainLevels + insaneLevels);

  game.Tap("Play");
  ASSERT_EQ(PlayOnByHints(game, mainLevels), mainLevels);
  ASSERT_TRUE(Shows(game, "Congratulations"));
  game.Tap("OK");
  game.Wait(1);
  ASSERT_TRUE(Shows(game, "INSANE LEVELS"));
  game.Tap("OK");
  game.Wait(1);
  EXPECT_EQ(UIManager::state, GameState::stageView);

  game.Tap("Back");
  game.Wait(1);
  game.Tap("Insane");
  game.Wait(1);
  ASSERT_EQ(UIManager::state, GameState::insaneView);
  game.Tap(fmt::format("level {}", GameGlobals::first_insane_level_id));
  game.Wait(1);
  ASSERT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(PlayOnByHints(game, insaneLevels), insaneLevels);
  EXPECT_EQ(db.GetNumberOfSolvedLevels(Rows::kInsaneTrack), insaneLevels);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

}  // namespace
