/*
 * Plays a two-ball level in the whole game, once by digging from each ball to its basket and once
 * by following a recorded hint, and checks when it counts as solved.
 */
#include "game/TestGame.h"

namespace {

constexpr BallItem kGreen{.startPos = {10, 50}, .basketPos = {10, 14}};
constexpr BallItem kBlue{.ballColor = BallColor::Blue, .startPos = {30, 50}, .basketPos = {30, 14}};

TEST(LevelFlow, ALevelIsSolvedWhenTheLastBallIsHome) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kGreen, kBlue}));
  game.Dig({kGreen.startPos, kGreen.basketPos});
  // Only the green ball has a path so far, so the wait must end without a solve.
  EXPECT_FALSE(game.WaitForSolve(6));
  EXPECT_EQ(Game().ballsLeft, 1);

  game.Dig({kBlue.startPos, kBlue.basketPos});
  EXPECT_TRUE(game.WaitForSolve(4));
  EXPECT_EQ(Game().localDB->GetLevelStats(TestGame::kScratchLevel)->solved_times, 1);
}

TEST(LevelFlow, ARecordedHintSolvesTheLevelWhenTraced) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kGreen, kBlue}));
  ASSERT_TRUE(game.RecordHint({{.wait = 0.5f, .dig = {kGreen.startPos, kGreen.basketPos}},
                               {.wait = 1.0f, .dig = {kBlue.startPos, kBlue.basketPos}}}));
  EXPECT_TRUE(game.FollowHint());
}

}  // namespace
