/*
 * Puts each shipped level that belongs to a stage through a LevelTrial, in one test for its
 * solution and hint and in another for its fairness as a puzzle.
 */
#include "game/TestGame.h"
#include "levels/LevelTrial.h"

// Googletest finds this through the namespace of LevelSource, so it stays outside the unnamed one.
// Failures then name the level's file.
void PrintTo(const LevelSource& level, std::ostream* out) { *out << level.file.stem().string(); }

namespace {

std::vector<LevelSource> StageLevels() {
  std::vector<LevelSource> levels = LevelSource::ReadAll(POBRIX_LEVELS_FOLDER);
  // Levels without a place in a stage are not puzzles to solve on a track.
  std::erase_if(levels, [](const LevelSource& level) { return !level.place; });
  return levels;
}

struct ShippedLevel : testing::TestWithParam<LevelSource> {
  void TearDown() override { EXPECT_THAT(log.problems(), testing::IsEmpty()); }

  LogCapture log;
  TestGame game;
  // Declared last, as it is built from the game above.
  LevelTrial trial{game, GetParam()};
};

TEST_P(ShippedLevel, IsSolvedByItsStrokesAndByItsHint) {
  EXPECT_TRUE(trial.PlaySolution());
  EXPECT_TRUE(trial.FollowStoredHint());
}

TEST_P(ShippedLevel, IsAFairPuzzle) {
  EXPECT_GE(trial.CountShakySolves(), LevelTrial::kShakySolvesNeeded);
  EXPECT_TRUE(trial.WaitsForThePlayer());
  EXPECT_TRUE(trial.NeedsThought());
  EXPECT_EQ(trial.SweepThatSolvesIt(), std::nullopt) << "digging the field away solves it";
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevel, testing::ValuesIn(StageLevels()));

}  // namespace
