/*
 * Tests what a ball picks up on its way: coins, stars, and powers that change its size, its
 * gravity or give it a fuse. A power is placed against the ball so that it acts from the start, or
 * added directly, and the tests then dig and watch the ball's scale, height and layer. Powers run
 * on play time, so the waits before and after a dig decide whether one is still active when the
 * ball reaches a gap or its cup.
 */
#include "drive/StateReport.h"
#include "engine/physics/Body.h"
#include "game/TestGame.h"

namespace {

using enum ObstacleType;

// Ball and cup share x = 20, so one straight dig between them is a full solution.
constexpr BallItem kBall{.startPos = {20, 50}, .basketPos = {20, 14}};

// It touches the ball as soon as the level starts.
Obstacle Power(PowerType power, float time) {
  return {.type = PowerUp, .pos = {20, 52.8f}, .power = power, .time = time};
}

float Diameter() { return TestGame::ball().object().localScale().x; }
float Height() { return TestGame::ball().object().xy().y; }
// Told by the layer, as the ball object is still there after the blast. A power that has been
// taken is recognised in the same way.
bool BlownUp() { return TestGame::ball().object().layer() == LayerNumber::Hidden; }

TEST(Pickups, CoinsPayOnceAndAHintLeavesThemButTakesTheStars) {
  const LogCapture log;
  TestGame game;
  // The first two coins lie in the shaft and the third 10 units beside it, so indices 0 and 1 are
  // collected, for 1 + 25 = 26.
  game.LoadLevel(
      TestGame::Level({kBall}, {{.type = Coin, .pos = {20, 40}},
                                {.type = Coin, .pos = {21, 30}, .coinType = CoinType::c25},
                                {.type = Coin, .pos = {30, 30}},
                                {.type = Star, .pos = {20, 24}}}));
  ASSERT_TRUE(game.RecordHint({{.dig = {kBall.startPos, kBall.basketPos}}}));
  EXPECT_THAT(Game().playerData->collectedCoins, testing::ElementsAre(0, 1));
  EXPECT_EQ(Game().playerData->collectedValue, 26);
  EXPECT_EQ(log.Count("trigger coin"), 2);

  // The hint shows the way and leaves the coins on it for the player.
  game.StartLevel(TestGame::kScratchLevel);
  ASSERT_TRUE(game.FollowHint());
  // The log runs on from the recording, so an unchanged count means that following the hint
  // triggered no coin.
  EXPECT_EQ(log.Count("trigger coin"), 2);
  EXPECT_THAT(Game().playerData->collectedCoins, testing::IsEmpty());
  EXPECT_EQ(Game().playerData->collectedValue, 0);
  EXPECT_EQ(TestGame::obstacle(1).object().layer(), LayerNumber::Obstacle);
  EXPECT_FALSE(TestGame::obstacle(3).object().active());
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Pickups, ACoinThatAHintLeavesUnderTheBallIsPickedUpOnceTheLevelRunsOn) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBall}, {{.type = Coin, .pos = {20, 40}}}));
  // It digs a shaft, then lowers the ball onto the coin and ends there.
  SolutionSection shaft, lowering;
  // The shaft reaches down to 34, below the coin at 40, so the ball has somewhere to fall once the
  // hint lets go of it. Steps of 0.5 are exact in a float, so both loops include their last value.
  for (float y = 50; y >= 34; y -= 0.5f) shaft.dragList.emplace_back(Vec2(20, y));
  for (float y = 50; y >= 40; y -= 0.5f) {
    lowering.playbackFrames.push_back({{{PlaybackItem::ball, 0, {20, y}, 0}}});
  }
  const Solution hint{{shaft, lowering}};
  Game().localDB->UpdateSolution(TestGame::kScratchLevel, hint.ToJson(), LocalDB::kNeverSynced, 1);

  Game().HintButtonTapped(true);
  game.Trace();
  // The ball is now within 2 units of the coin while the hint still plays, and the coin must stay
  // uncollected.
  ASSERT_TRUE(game.WaitUntil([] { return Height() < 42; }));
  EXPECT_TRUE(Game().isPlayingSolution);
  EXPECT_THAT(Game().playerData->collectedCoins, testing::IsEmpty());
  ASSERT_TRUE(game.WaitUntil([] { return !Game().isPlayingSolution; }));
  // The ball touched the coin during the hint, so the pickup can't wait for a new contact to
  // begin.
  game.Wait(0.5);
  EXPECT_THAT(Game().playerData->collectedCoins, testing::ElementsAre(0));
}

TEST(Powers, OnlyAShrunkenBallPassesANarrowGapAndItCountsInTheCup) {
  // Placed evenly about x = 20, the line of the shaft. The first run shows that a ball of normal
  // size gets stuck, without which the second would prove nothing.
  const Obstacle left{.pos = {15.3f, 30}}, right{.pos = {24.7f, 30}};
  TestGame game;
  game.LoadLevel(TestGame::Level({kBall}, {left, right}));
  game.Dig({kBall.startPos, kBall.basketPos});
  EXPECT_FALSE(game.WaitForSolve(6));

  game.LoadLevel(TestGame::Level({kBall}, {left, right, Power(PowerType::Small, 30)}));
  ASSERT_TRUE(game.RecordHint({{.wait = 2, .dig = {kBall.startPos, kBall.basketPos}}}));
  // Still small after the solve, so it was the shrunken ball that the cup accepted.
  EXPECT_LT(Diameter(), 3.4f);
  EXPECT_TRUE(game.FollowHint());
  EXPECT_LT(Diameter(), 3.4f);
}

TEST(Powers, ABallOfAnySizeEndsUpHomeWheneverItsPowerEnds) {
  TestGame game;
  for (const PowerType power : {PowerType::Small, PowerType::Large}) {
    // The dig comes 1.5 seconds in, so a power of 2 ends about half a second into the fall and one
    // near 5 over three seconds after the dig. The ball thus changes size at many points on its
    // way and in the cup.
    for (float time = 2; time < 5; time += 0.2f) {
      SCOPED_TRACE(testing::Message() << NameOf(power) << " " << time);
      game.LoadLevel(TestGame::Level({kBall}, {Power(power, time)}));
      game.Wait(1.5);
      EXPECT_EQ(Diameter() > BallScript::kScale, power == PowerType::Large);
      game.Dig({kBall.startPos, {20.5f, 14}});
      EXPECT_TRUE(game.WaitForSolve(10));
    }
  }
}

TEST(Powers, GravityLiftsTheBallUntilItsTimeIsUp) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBall}, {Power(PowerType::Gravity, 4)}));
  game.Wait(1);
  // Dug upwards from the ball. It has to pass 66 while the power lasts and drop below its start
  // once it has ended.
  game.Dig({kBall.startPos, {20, 66}});
  EXPECT_TRUE(game.WaitUntil([] { return Height() > 66; }, 3));
  EXPECT_TRUE(game.WaitUntil([] { return Height() < 50; }, 6));
  EXPECT_FLOAT_EQ(TestGame::ball().body().gravityScale(), 1);
}

TEST(Powers, AFuseBurnsOnlyInPlayAndThenBlowsTheBallUp) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBall}));
  TestGame::ball().AddPower(PowerType::Bomb, 100);
  // A second fuse on a ball that already has one must not bring a second blast, hence the count of
  // 1 at the end.
  TestGame::ball().AddPower(PowerType::Bomb, 110);
  const float sand = SandArea();
  const LogCapture log;
  game.Wait(1);
  Game().PausePhysics();
  game.Wait(5);
  Game().ResumePhysics();
  // 1.9 seconds of play so far, just short of the blast. Had the 5 seconds of pause counted, the
  // ball would be gone by now.
  game.Wait(0.9);
  EXPECT_FALSE(BlownUp());
  game.Wait(1);
  EXPECT_TRUE(BlownUp());
  EXPECT_LT(SandArea(), sand - 50);
  EXPECT_EQ(log.Count("trigger bomb explosion"), 1);
}

TEST(Powers, ACupPutsOutTheFuse) {
  constexpr BallItem kOther{.startPos = {8, 50}, .basketPos = {8, 14}};
  TestGame game;
  // The other ball is never dug free, so the level goes on after the first is home. The wait of 10
  // then outlasts the fuse of 6.
  game.LoadLevel(TestGame::Level({kBall, kOther}, {Power(PowerType::Bomb, 6)}));
  game.Wait(1);
  // Makes sure that the power was taken. An unlit fuse would pass the checks below as well.
  ASSERT_EQ(TestGame::obstacle().object().layer(), LayerNumber::Hidden);
  game.Dig({kBall.startPos, kBall.basketPos});
  game.Wait(10);
  EXPECT_TRUE(TestGame::ball().IsHome());
  EXPECT_FALSE(BlownUp());
}

TEST(Powers, AnUnknownPowerDoesNothingAndAFuseWithoutTimeBlowsAtOnce) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBall}));
  // A value outside the known powers, with no time left, must not be taken for a fuse that has run
  // out.
  TestGame::ball().AddPower(static_cast<PowerType>(77), 0);
  game.Wait(2);
  EXPECT_FALSE(BlownUp());
  game.LoadLevel(TestGame::Level({kBall}, {Power(PowerType::Bomb, -3)}));
  EXPECT_TRUE(game.WaitUntil(BlownUp, 1));
}

}  // namespace
