/*
 * Puts a fixed list of machines through the same trials: a pause, a hint replay, clearing up after
 * a level, and absurd sizes. OpenCave builds a scene in which things are falling, and Places takes
 * a snapshot of the moving parts that tests compare with a later one. One game serves a whole
 * test, level after level, so anything a machine leaves behind is carried into the next level.
 */
#include "elements/water/WaterDropScript.h"
#include "game/machines/MachineGame.h"

namespace {

using enum ObstacleType;

// Kept by hand: a machine that is not listed here is not tried by the loops below.
constexpr ObstacleType kMachines[] = {Trapdoor,    SeeSaw,    Cross,  Cog,  Sledgehammer, Turbine,
                                      Accelerator, WaterHole, Bumper, Belt, Hinge,        Nails};

// A stone and a board fall onto the machine in a cave, while the ball takes a shaft of its own.
void OpenCave(MachineGame& game, ObstacleType type) {
  // The hole is centred on (24, 42) and is 20 by 24, so the cave runs from about x = 14 to 34,
  // well clear of the ball's shaft at x = 4.
  game.InSand({4, 40},
              {{.type = type, .pos = {22, 40}, .length = 8, .offset = 0.4f, ._height = 4},
               {.type = Board, .pos = {25, 41}, .length = 6},
               {.type = StoneBall, .pos = {21, 50}},
               {.type = CutHole, .pos = {24, 42}, .length = 20, ._height = 24}},
              {4, 10});
}

// Gives two points for a body, its position and a point along its right-hand axis, so a part that
// turns on the spot changes the snapshot too. Air specks are left out, so their number cannot
// upset the size check in the hint test.
std::vector<Vec2> Places() {
  std::vector<Vec2> places;
  for (const Body* body : Game().obstaclesParent->GetAllInChildren<Body>()) {
    const SceneObject& part = body->object();
    if (body->type() != BodyType::Dynamic || part.tag() == Tag::Air) continue;
    places.insert(places.end(), {part.xy(), part.xy() + part.right()});
  }
  return places;
}

TEST(EveryMachine, StandsStillThroughAPauseAndGoesOnAfterIt) {
  MachineGame game;
  for (const ObstacleType type : kMachines) {
    SCOPED_TRACE(NameOf(type));
    OpenCave(game, type);
    game.Wait(0.3);
    Game().PausePhysics();
    const std::vector<Vec2> paused = Places();
    game.Wait(1);
    EXPECT_TRUE(Places() == paused);
    Game().ResumePhysics();
    game.Wait(0.2);
    // Shows that there was still motion to stop; a scene already at rest would pass the pause
    // check by itself.
    EXPECT_FALSE(Places() == paused);
  }
}

TEST(EveryMachine, IsReplayedByAHint) {
  MachineGame game;
  for (const ObstacleType type : kMachines) {
    SCOPED_TRACE(NameOf(type));
    OpenCave(game, type);
    // Recording starts before the wait, so these 1.5 seconds belong to the hint, and the replay
    // has to pass through them before it asks for the stroke.
    Game().BeginRecordSolution();
    game.Wait(1.5);
    const std::vector<Vec2> recorded = Places();
    game.Dig({{4, 40}, {4, 10}});
    ASSERT_TRUE(game.WaitUntil([] { return !Game().isRecordingSolution; }));

    Game().HintButtonTapped(true);
    ASSERT_TRUE(game.WaitUntil([] { return Game().isShowingSolution; }));
    const std::vector<Vec2> replayed = Places();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(replayed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      EXPECT_LT(glm::distance(replayed[i], recorded[i]), 1.0f);  // a step or two apart
    }
    game.Trace();
    EXPECT_TRUE(game.WaitForSolve());
  }
}

TEST(EveryMachine, LeavesNothingBehind) {
  MachineGame game;
  const auto bodiesInABareLevel = [&] {
    game.InSand({4, 40}, {});
    game.Wait(3);
    return game.All<Body>().size();
  };
  const std::size_t before = bodiesInABareLevel();
  for (const ObstacleType type : kMachines) {
    OpenCave(game, type);
    game.Wait(1);
  }
  EXPECT_EQ(bodiesInABareLevel(), before);
}

TEST(EveryMachine, MakesABoundedNumberOfPartsOfAbsurdSizes) {
  // x is the length, y the height, and z serves as mass, radius and offset. At one drop per unit
  // of area, a pool of 1000 by 1000 would ask for a million bodies, against the limit of 650
  // below.
  const Vec3 sizes[] = {
      {0, 0, 0}, {-8, -4, -3}, {1000, 1000, 1000}, {1000, 0.2f, 0}, {8, 1e-9f, 0}};
  MachineGame game;
  for (const ObstacleType type : kMachines) {
    for (const Vec3& size : sizes) {
      game.InSand({4, 40}, {{.type = type,
                             .length = size.x,
                             .mass = size.z,
                             .radius = size.z,
                             .offset = size.z,
                             ._height = size.y}});
      game.Wait(0.2);
      EXPECT_LT(game.All<Body>().size(), 650u) << NameOf(type);
      EXPECT_TRUE(IsFinite(game.ballPos())) << NameOf(type);
    }
  }
}

TEST(EveryMachine, APoolHoldsADropForEachUnitOfItsArea) {
  MachineGame game;
  game.InSand({4, 40}, {{.type = WaterHole, .length = 4, .radius = 0, ._height = 2}});
  game.RunFrames(2);
  EXPECT_EQ(game.All<WaterDropScript>().size(), 8u);
}

}  // namespace
