/*
 * Plays small levels through TestGame and checks what solid things do to a ball: cups take it,
 * spikes break it, a curved wall steers it, and debris clears itself away. The level tests load a
 * level, dig a shaft so that gravity moves the ball, and then wait on the state of the running
 * game. The ice test builds its box straight in the scene instead. The last test feeds extreme
 * sizes to the shape builders and looks at the meshes and at the ball's position.
 */
#include "elements/debris/SplitterPart.h"
#include "elements/debris/SplitterScript.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/TestGame.h"
#include "util/TQRandom.h"

namespace {

using enum ObstacleType;

// The basket lies straight below the start, both at x 10, so one vertical shaft is enough to bring
// the ball home.
constexpr BallItem kBall{.startPos = {10, 50}, .basketPos = {10, 14}};

std::size_t CountDebris(TestGame& game) {
  return game.engine().scene().FindAll<SplitterPart>().size();
}

TEST(Cup, ABallIsHomeSoonAfterLanding) {
  TestGame game;
  for (const float aside : {0.0f, 0.4f, 0.9f, -1.4f}) {
    for (const float height : {22.0f, 40.0f, 66.0f}) {
      SCOPED_TRACE(testing::Message() << aside << " aside, from " << height);
      // The ball starts off the basket's centre line: -1.4 puts it at x 8.6, while the basket
      // stays at 10. The shaft below follows the ball and not the basket, so the ball comes down
      // at that offset.
      const Vec2 start{kBall.basketPos.x + aside, height};
      game.LoadLevel(TestGame::Level({{.startPos = start, .basketPos = kBall.basketPos}}));
      game.RunFrames();
      Game().CutRoundedLine(start, {start.x, kBall.basketPos.y}, 3);
      // The basket is at y 14, so below 15.5 the ball has landed. Waiting for this first keeps the
      // fall, which is much longer from 66 than from 22, out of the limit of 2 for coming home.
      ASSERT_TRUE(game.WaitUntil([] { return TestGame::ball().object().xy().y < 15.5f; }));
      EXPECT_TRUE(game.WaitUntil([] { return TestGame::ball().IsHome(); }, 2));
    }
  }
}

TEST(Cup, AHeavyBallThatComesToRestFillsIt) {
  TestGame game;
  for (const ObstacleType type : {StoneBall, SpikeBall}) {
    for (const float aside : {0.0f, 0.5f, -0.9f}) {
      SCOPED_TRACE(testing::Message() << NameOf(type) << " " << aside);
      const Vec2 start{kBall.basketPos.x + aside, 34};
      game.LoadLevel(TestGame::Level({kBall}, {{.type = type, .pos = start}}));
      // The shaft begins at the heavy ball's height of 34. The player's ball at 50 stays in the
      // sand above it, so whatever fills the basket is the heavy ball.
      game.Dig({start, {start.x, kBall.basketPos.y}});
      EXPECT_TRUE(game.WaitUntil([] { return TestGame::ball().ballItem()->isFull; }, 8));
      // The player's ball still counts as left, since a basket filled by something else is not a
      // solve.
      EXPECT_EQ(Game().ballsLeft, 1);
    }
  }
}

TEST(Spikes, ShatterABallButTheBackOfAStripDoesNot) {
  struct Case {
    Obstacle spikes;
    bool deadly;
  };
  TestGame game;
  // The shaft ends at y 32, just above the strips at 30, so the ball drops onto them. Turned by
  // 180 degrees, a strip shows the ball its back. In that case the wait runs to its limit and
  // returns false, which is the expected value.
  for (const auto& [spikes, deadly] :
       {Case{{.type = SpikeWall, .pos = {10, 30}}, true},
        Case{{.type = SpikeWall, .pos = {10, 30}, .length = 0.5f}, true},
        Case{{.type = SpikeBall, .pos = {10, 36}}, true},
        Case{{.type = SpikeWall, .pos = {10, 30}, .length = 9, .rotation = 180}, false}}) {
    game.LoadLevel(TestGame::Level({kBall}, {spikes}));
    game.Dig({kBall.startPos, {10, 32}});
    EXPECT_EQ(game.WaitUntil([] { return UIManager::state == GameState::gameOverView; }, 4),
              deadly);
    EXPECT_EQ(TestGame::ball().object().active(), !deadly);
  }
}

TEST(PinkBall, BurstsOnSpikesInPlayAndInAHint) {
  const LogCapture log;
  TestGame game;
  game.LoadLevel(TestGame::Level(
      {kBall}, {{.type = PinkBall, .pos = {30, 50}}, {.type = SpikeWall, .pos = {30, 36}}}));
  // The first stroke lets the pink ball down from 50 to 38, just above the spikes at 36. The
  // second comes 2 later and brings the player's ball home, because a recording needs a solve to
  // be a hint.
  ASSERT_TRUE(game.RecordHint(
      {{.dig = {{30, 50}, {30, 38}}}, {.wait = 2, .dig = {kBall.startPos, kBall.basketPos}}}));
  ASSERT_TRUE(game.FollowHint());
  EXPECT_FALSE(TestGame::obstacle().object().active());
  // One explosion comes from recording the hint and one from following it.
  EXPECT_EQ(log.Count("trigger PinkBall explosion"), 2);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(ArcWall, CarriesABallRoundItsCurve) {
  TestGame game;
  game.LoadLevel(
      TestGame::Level({{.startPos = {11, 45}, .basketPos = {35, 14}}}, {{.type = ArcWall,
                                                                         .pos = {20, 40},
                                                                         .length = 180,
                                                                         .rotation = 180,
                                                                         .radius = 12,
                                                                         ._ballRadius = 2}}));
  game.Dig({{11, 45}, {11, 39}});
  // Past x 27 the ball is more than 7 to the right of the arc's centre at x 20. It fell in at x
  // 11, so it must have crossed the bottom of the curve to get there.
  EXPECT_TRUE(game.WaitUntil([] { return TestGame::ball().object().xy().x > 27; }, 4));
  // The ball's centre should be 12 - 0.6 - 2 = 9.4 from the arc's centre. A ball that sank into
  // the wall or left its surface would miss that by more than 0.1.
  EXPECT_NEAR(glm::distance(TestGame::ball().object().xy(), Vec2(20, 40)), 12 - 0.6f - 2, 0.1f);
}

TEST(Debris, GoesByItselfAndLeavesTheLevelsRandomNumbersAlone) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBall}));
  // The level settles before the seed is read, so a change of the seed can come from the dig
  // alone.
  game.Wait(2);
  const std::uint32_t seed = TQRandom::GetSeed();
  // This stroke runs at x 30, well away from the ball at x 10, so it throws up debris without
  // setting the ball free.
  game.Dig({{30, 60}, {30, 20}});
  EXPECT_GT(CountDebris(game), 0u);
  game.Wait(2.1);
  EXPECT_EQ(CountDebris(game), 0u);
  EXPECT_EQ(TQRandom::GetSeed(), seed);
}

TEST(Debris, IceShardsGoByTheSizeOfTheBoxUpToALimit) {
  TestGame game;
  // A side of 2 gives 48 shards, while 1e9 meets the ceiling of 200. Without a ceiling the second
  // box would ask for an absurd number of objects.
  for (const auto& [side, shards] : {std::pair{2.0f, 48u}, std::pair{1e9f, 200u}}) {
    SceneObject& box = game.engine().scene().Create("Ice").SetLocalScale({side, side, 9});
    Game().AddToLevel("IceSplitter", {}).Get<SplitterScript>()->InitIce(box, {}, {0, 20});
    EXPECT_EQ(CountDebris(game), shards);
    // The shards of this box must be gone before the next one is counted, or 48 would be added to
    // its 200.
    game.Wait(2.1);
  }
}

TEST(Solids, AbsurdSizesMakeBoundedShapes) {
  TestGame game;
  for (const ObstacleType type : {Wall, Board, Box, StoneBox, StoneBall, SpikeWall, ArcWall}) {
    for (const float size : {0.0f, 1e-4f, -7.0f, 360.0f, 1e30f}) {
      SCOPED_TRACE(testing::Message() << NameOf(type) << " " << size);
      // One value goes into length, radius and ball radius alike, since the types differ in which
      // of them shape their mesh.
      game.LoadLevel(TestGame::Level(
          {kBall}, {{.type = type, .length = size, .radius = size, ._ballRadius = size}}));
      game.Wait(0.2);
      const Mesh& mesh = *TestGame::obstacle().object().Get<MeshRenderer>()->mesh();
      EXPECT_LT(mesh.positions.size(), 20'000u);
      // An empty mesh passes too, as all_of is true for no elements. What must not appear is a NaN
      // or an infinity.
      EXPECT_TRUE(std::ranges::all_of(mesh.positions, [](Vec3 p) { return IsFinite(p); }));
      // A broken collision shape could spread NaN through the physics to a ball that never touched
      // it.
      EXPECT_TRUE(IsFinite(TestGame::ball().object().xy()));
    }
  }
}

}  // namespace
