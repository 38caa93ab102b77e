#include <algorithm>

#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"

namespace {

bool CanTap(TestGame& game, std::string_view name) {
  return std::ranges::count(game.engine().ui().VisibleControls(), name, &VisibleControl::name) > 0;
}

bool Shows(TestGame& game, std::string_view text) {
  return std::ranges::count(game.engine().ui().VisibleTexts(), text) > 0;
}

// Past whatever celebrates the solve, to the next level or to the end of the track.
bool CarryOn(TestGame& game) {
  for (int second = 0; second < 30; ++second) {
    game.Wait(1);
    if (Shows(game, "Congratulations")) return false;
    if (UIManager::state == GameState::gameView) return true;
    for (const char* way : {"Continue", "Best level", "Close", "Back"}) {
      if (!CanTap(game, way)) continue;
      game.Tap(way);
      break;
    }
  }
  ADD_FAILURE() << "no way on from level " << Game().level.id;
  return false;
}

TEST(WholeGame, HintsAndContinueLeadThroughEveryLevelOfTheMainTrack) {
  const LogCapture log;
  TestGame game;
  const int levels = Game().localDB->GetNumberOfStageLevels(Rows::kMainTrack);
  Game().playerData->SetSolutions(levels);
  game.Tap("Play");
  int solved = 0;
  do {
    game.Tap("Hint");
    ASSERT_TRUE(game.TraceWholeHint()) << "level " << Game().level.id;
    ASSERT_EQ(Game().playerData->score, ++solved) << "level " << Game().level.id;
  } while (CarryOn(game));
  EXPECT_EQ(solved, levels);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

}  // namespace
