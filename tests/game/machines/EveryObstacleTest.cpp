/*
 * Tries the members of ObstacleType one after another in the same cave: paused, replayed by a
 * hint, cleared away, and built from absurd or extreme numbers. AllTypes supplies the types,
 * OpenCave the scene, and Places the snapshots that are compared or checked for finite values. Two
 * further tests look at how many parts pools and belts make, alone and in bulk. Each test keeps
 * one game and loads level after level into it.
 */
#include "elements/water/WaterDropScript.h"
#include "game/machines/MachineGame.h"

namespace {

using enum ObstacleType;

// Builds the list from the enum's member count, so a new type joins these tests without being
// added here. This relies on the values running from 0 without gaps.
std::vector<ObstacleType> AllTypes() {
  std::vector<ObstacleType> types;
  for (int i = 0; i < kMemberCount<ObstacleType>; ++i) types.push_back(ObstacleType{i});
  return types;
}

// A stone and a board fall onto the obstacle in a cave, while the ball takes a shaft of its own.
void OpenCave(MachineGame& game, ObstacleType type) {
  // The obstacle under trial comes first in the list. The board starts almost on it at y = 41 and
  // the stone drops from y = 50, so there is motion whatever the type does by itself.
  game.InSand({4, 40},
              {{.type = type, .pos = {22, 40}, .length = 8, .offset = 0.4f, ._height = 4},
               {.type = Board, .pos = {25, 41}, .length = 6},
               {.type = StoneBall, .pos = {21, 50}},
               {.type = CutHole, .pos = {24, 42}, .length = 20, ._height = 24}},
              {4, 10});
}

// Each dynamic body adds two neighbouring entries, its position and a point along its right-hand
// axis. The second shows a turn that leaves the position unchanged.
std::vector<Vec2> Places() {
  std::vector<Vec2> places;
  for (const Body* body : Game().obstaclesParent->GetAllInChildren<Body>()) {
    const SceneObject& part = body->object();
    if (body->type() != BodyType::Dynamic || part.tag() == Tag::Air) continue;
    places.insert(places.end(), {part.xy(), part.xy() + part.right()});
  }
  return places;
}

TEST(EveryObstacle, StandsStillThroughAPauseAndGoesOnAfterIt) {
  MachineGame game;
  for (const ObstacleType type : AllTypes()) {
    SCOPED_TRACE(NameOf(type));
    OpenCave(game, type);
    game.Wait(0.3);
    Game().PausePhysics();
    const std::vector<Vec2> paused = Places();
    game.Wait(1);
    // Exact equality: one physics step during the pause would be enough to fail.
    EXPECT_TRUE(Places() == paused);
    Game().ResumePhysics();
    game.Wait(0.2);
    EXPECT_FALSE(Places() == paused);
  }
}

TEST(EveryObstacle, IsReplayedByAHint) {
  MachineGame game;
  for (const ObstacleType type : AllTypes()) {
    SCOPED_TRACE(NameOf(type));
    OpenCave(game, type);
    Game().BeginRecordSolution();
    game.Wait(1.5);
    // Taken just before the stroke, the same moment at which the replay stops and waits for the
    // player, so the two snapshots can be compared.
    const std::vector<Vec2> recorded = Places();
    game.Dig({{4, 40}, {4, 10}});
    ASSERT_TRUE(game.WaitUntil([] { return !Game().isRecordingSolution; }));

    Game().HintButtonTapped(true);
    ASSERT_TRUE(game.WaitUntil([] { return Game().isShowingSolution; }));
    const std::vector<Vec2> replayed = Places();
    ASSERT_EQ(replayed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      EXPECT_LT(glm::distance(replayed[i], recorded[i]), 1.0f);  // a step or two apart
    }
    game.Trace();
    EXPECT_TRUE(game.WaitForSolve());
  }
}

TEST(EveryObstacle, LeavesNothingBehind) {
  MachineGame game;
  // Used before and after the loop, so both counts come from the same bare level after the same 3
  // seconds.
  const auto bodiesInABareLevel = [&] {
    game.InSand({4, 40}, {});
    game.Wait(3);
    return game.All<Body>().size();
  };
  const std::size_t before = bodiesInABareLevel();
  for (const ObstacleType type : AllTypes()) {
    OpenCave(game, type);
    game.Wait(1);
  }
  EXPECT_EQ(bodiesInABareLevel(), before);
}

TEST(EveryObstacle, MakesABoundedNumberOfPartsOfAbsurdSizes) {
  // The height also stays apart from z here, while z sets the ball radius as well. A pool of 100
  // by 100 would want 10,000 drops, far over the limit of 650.
  const Vec3 sizes[] = {{0, 0, 0}, {-8, -4, -3}, {100, 100, 50}, {100, 0.2f, 0}, {8, 1e-9f, 0}};
  MachineGame game;
  for (const ObstacleType type : AllTypes()) {
    for (const Vec3& size : sizes) {
      game.InSand({4, 40}, {{.type = type,
                             .length = size.x,
                             .mass = size.z,
                             .radius = size.z,
                             .offset = size.z,
                             ._ballRadius = size.z,
                             ._height = size.y}});
      game.Wait(0.2);
      EXPECT_LT(game.All<Body>().size(), 650u) << NameOf(type);
      EXPECT_TRUE(IsFinite(game.ballPos())) << NameOf(type);
    }
  }
}

TEST(EveryObstacle, BuildsAndStepsFromARecordOfHostileNumbers) {
  MachineGame game;
  // 3e38 is close to the largest float, so doubling it gives infinity; 1e-30 squared underflows to
  // 0.
  for (const float number : {3e38f, 999.0f, -999.0f, 99.0f, 1e-30f}) {
    SCOPED_TRACE(number);
    LevelData level = MachineGame::Level({{.startPos = Vec2(number), .basketPos = Vec2(-number)}});
    // Near the ends of the 32-bit range, where adding to or multiplying the count would overflow.
    // Only -999 takes the negative branch.
    level.extraRows = number > 0 ? 2'000'000'000 : -2'000'000'000;
    for (const ObstacleType type : AllTypes()) {
      level.obstacles.Add({.type = type,
                           .power = PowerType{-7},
                           .length = number,
                           .mass = number,
                           .time = number,
                           .rotation = number,
                           .radius = number,
                           .offset = number,
                           ._ballRadius = number,
                           ._height = number});
    }
    // Sanitize has to run before the level is loaded, as the numbers above go straight into the
    // record.
    level.Sanitize();
    game.LoadLevel(level);
    game.Wait(0.2);
    // Higher than the limit for a single obstacle, because this level holds one of each type at
    // once.
    EXPECT_LT(game.All<Body>().size(), 1200u);
    for (const Vec2& place : Places()) EXPECT_TRUE(IsFinite(place));
  }
}

TEST(EveryObstacle, ManyPoolsAndBeltsShareOneAllowanceOfParts) {
  std::vector<Obstacle> obstacles;
  // Makes 40 pools and 40 belts, for y = 0 to 1950. A pool of 30 by 30 would hold 900 drops by
  // itself, so the 40 would want 36,000 without a shared limit.
  for (float y = 0; y < 2000; y += 50) {
    obstacles.push_back({.type = WaterHole, .pos = {20, y}, .length = 30, ._height = 30});
    obstacles.push_back({.type = Belt, .pos = {200, y}, .length = 100, ._height = 1});
  }
  MachineGame game;
  game.InSand({4, 40}, obstacles);
  game.RunFrames(3);
  EXPECT_LT(game.All<Body>().size(), 4100u);
}

TEST(EveryObstacle, APoolHoldsADropForEachUnitOfItsArea) {
  MachineGame game;
  game.InSand({4, 40}, {{.type = WaterHole, .length = 4, .radius = 0, ._height = 2}});
  game.RunFrames(2);
  EXPECT_EQ(game.All<WaterDropScript>().size(), 8u);
}

}  // namespace
