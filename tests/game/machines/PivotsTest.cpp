/*
 * Checks the machines that turn about a fixed point: that the pivot holds, that the sand is cut to
 * fit, and which way a load, an offset or a blast turns them. Angles and spins are positive
 * anticlockwise, so a clockwise turn reads as negative. Most tests load a level, let it run and
 * read the bodies; the pocket test probes the sand straight after loading, and the hammer test
 * counts log lines over a recording and its replay.
 */
#include "drive/StateReport.h"
#include "elements/pivots/SledgeHammerScript.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/machines/MachineGame.h"
#include "util/TQMath.h"

namespace {

using enum ObstacleType;

// Probes with a circle of radius 0.01 on the sand layer alone, so obstacles at the point do not
// count.
bool IsSandAt(TestGame& game, Vec2 point) {
  return !game.engine()
              .physics()
              .OverlapCircle(point, 0.01f, LayerMask::Of(LayerNumber::Sand))
              .empty();
}

TEST(Pivots, HoldTheirPivotAndStandStillUnderAStone) {
  // Each has a peg below its loaded side, and its pivot at (20, 40).
  const Obstacle cases[] = {
      {.type = Trapdoor, .pos = {14, 40}, .length = 12},
      {.type = SeeSaw, .pos = {20, 40}, .length = 20, .offset = 0.7f},
      {.type = Cross, .pos = {20, 40}, .length = 22},
      {.type = Sledgehammer, .pos = {20, 40}, .length = 14, .rotation = 180},
  };
  MachineGame game;
  for (const Obstacle& pivoted : cases) {
    SCOPED_TRACE(NameOf(pivoted.type));
    game.InTheOpen({pivoted,
                    {.type = Peg, .pos = {10, 38.65f}},
                    {.type = StoneBox, .pos = {14, 43}, .length = 4}});
    // The pivot is noted in the part's own coordinates before anything moves. Turned back into
    // world coordinates later, it shows drift of the pivot but not a turn about it.
    const Vec3 pivot = game.part(0).ToLocal({20, 40, 0});
    game.Wait(5);
    EXPECT_LT(glm::distance(Vec2(game.part(0).ToWorld(pivot)), Vec2(20, 40)), 0.03f);
    // The stone's centre rests at 40, plus half the bar's thickness of 1, plus half its own height
    // of 4: 42.5.
    EXPECT_NEAR(game.part(2).xy().y, 42.5f, 0.2f);
    EXPECT_LT(game.obstacle(2).body()->speed(), 0.02f);
  }
}

TEST(Pivots, ACogSitsInTheSamePocketAsACross) {
  // Two padded boards across each other and the axle's hole: the slanted teeth and the hub of a
  // cog start in the sand.
  constexpr Vec2 kPivot{20, 40};
  constexpr float kTurn = 30;
  MachineGame game;
  for (const ObstacleType type : {Cross, Cog}) {
    SCOPED_TRACE(NameOf(type));
    game.InSand({4, 70}, {{.type = type, .pos = kPivot, .length = 14, .rotation = kTurn}});
    EXPECT_FALSE(IsSandAt(game, kPivot));
    for (const float arm : {0, 90, 180, 270}) {
      const Vec2 along = Direction(kTurn + arm);
      // Half of the length 14 is 7, so the pocket has to end between 6.9 and 7.3 from the pivot.
      EXPECT_FALSE(IsSandAt(game, kPivot + 6.9f * along)) << arm;
      EXPECT_FALSE(IsSandAt(game, kPivot + 4.0f * along + 0.65f * Direction(kTurn + arm + 90)))
          << arm;
      EXPECT_TRUE(IsSandAt(game, kPivot + 7.3f * along)) << arm;
      for (const float out : {1.2f, 2.5f, 4.0f}) {
        // Halfway between two arms, a point 1.2 out lies 1.2 * sin 45 = 0.85 from an arm's centre
        // line. With the 0.65 probe above, this pins the pocket's half-width between 0.65 and
        // 0.85.
        EXPECT_TRUE(IsSandAt(game, kPivot + out * Direction(kTurn + arm + 45)))
            << arm << " " << out;
      }
    }
  }
}

TEST(Pivots, ASeeSawTipsTowardsItsLoad) {
  MachineGame game;
  game.InTheOpen({{.type = SeeSaw, .pos = {20, 20}, .length = 20, .offset = 0.5f}});
  game.Wait(2);
  // The ball is at its default place, buried at (4, 6), so nothing loads the beam.
  EXPECT_NEAR(TQMath::FixAngle(game.part(0).angle()), 0, 0.1f);

  game.InTheOpen({{.type = SeeSaw, .pos = {20, 20}, .length = 20, .offset = 0.5f}}, {25, 23});
  game.Wait(1.5);
  EXPECT_LT(TQMath::FixAngle(game.part(0).angle()), -15);
}

TEST(Pivots, TheOffsetDrivesACrossClockwiseAtASteadyPace) {
  MachineGame game;
  game.InTheOpen({{.type = Cross, .pos = {10, 40}, .length = 14, .offset = 1},
                  {.type = Cog, .pos = {30, 40}, .length = 14, .offset = -1},
                  {.type = Cross, .pos = {20, 60}, .length = 14}});
  game.Wait(12);
  EXPECT_NEAR(game.obstacle(0).body()->angularVelocity(), -70, 5);
  EXPECT_GT(game.obstacle(1).body()->angularVelocity(), 70);
  EXPECT_NEAR(game.obstacle(2).body()->angularVelocity(), 0, 0.01f);
}

TEST(Pivots, ABlastSwingsThem) {
  MachineGame game;
  game.InTheOpen({{.type = Peg, .pos = {20, 30}},
                  {.type = Trapdoor, .pos = {12, 40}, .length = 10},
                  {.type = SeeSaw, .pos = {26, 34}, .length = 10, .offset = 0.5f},
                  {.type = Sledgehammer, .pos = {10, 50}, .length = 10}});
  // The blast is sent straight to the obstacles with the peg at (20, 30) as its source, so no bomb
  // is needed.
  Game().obstaclesParent->Broadcast(&Element::BombDidExplode, Blast{game.obstacle().object(), 1});
  game.Wait(0.05);
  // The trapdoor hangs to the left of its pivot at x = 17, so a push from below turns it
  // clockwise.
  EXPECT_LT(game.obstacle(1).body()->angularVelocity(), -50);
  EXPECT_LT(game.obstacle(2).body()->angularVelocity(), -50);
  EXPECT_GT(game.obstacle(3).body()->angularVelocity(), 10);
}

TEST(Pivots, AHammerCutsTheSandAndCutsItAgainInAHint) {
  MachineGame game;
  LevelData level = TestGame::Level(
      {{.startPos = {4, 40}, .basketPos = {4, 10}}},
      {{.type = Sledgehammer, .pos = {16, 50}, .length = 14, .rotation = 70},
       {.type = CutHole, .pos = {25, 59}, .length = 22, .radius = 0, ._height = 18}});
  game.LoadLevel(level);
  ASSERT_TRUE(game.RecordHint({{.wait = 4, .dig = {{4, 40}, {4, 10}}}}));
  const int blows = game.log.Count("hammer head hits sand");
  // Without at least one blow, the doubled count below would hold as 0 = 0.
  EXPECT_GE(blows, 1);
  const float sandLeft = SandArea();

  ASSERT_TRUE(game.FollowHint());
  // The log is not cleared between the runs, so the replay must add exactly as many blows as the
  // recording.
  EXPECT_EQ(game.log.Count("hammer head hits sand"), 2 * blows);
  EXPECT_NEAR(SandArea(), sandLeft, 3);
}

}  // namespace
