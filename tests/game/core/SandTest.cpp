#include <random>

#include "core/CameraScript.h"
#include "drive/StateReport.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/TestGame.h"

namespace {

constexpr float kFullField = 40 * 80;

bool IsSandAt(TestGame& game, Vec2 point) {
  return !game.engine()
              .physics()
              .OverlapCircle(point, 0.01f, LayerMask::Of(LayerNumber::Sand))
              .empty();
}

TEST(Sand, APocketInsideOnePolygonIsReallyCut) {
  TestGame game;
  game.LoadLevel({});
  Game().CutRoundHoleAt({10, 10}, 1.3f);
  EXPECT_NEAR(kFullField - SandArea(), 5.25f, 0.05f);
  EXPECT_FALSE(IsSandAt(game, {10, 10}));
  for (const float angle : {0, 90, 180, 270}) {
    EXPECT_TRUE(IsSandAt(game, Vec2(10) + 1.6f * Direction(angle))) << angle;
  }
}

TEST(Sand, AFingerDigsACapsuleHoweverFastItMoves) {
  TestGame game;
  game.LoadLevel({});
  game.Dig({{10, 60}, {10, 20}});
  const float slowly = kFullField - SandArea();
  Game().CutRoundedLine({30, 60}, {30, 20}, GameGlobals::cutRadius);
  EXPECT_NEAR(slowly, 6 * 40 + 9 * kPi, 1.5f);
  EXPECT_NEAR(kFullField - SandArea() - slowly, slowly, 3.0f);
}

TEST(Sand, NoStrokeAndNoSliverUpsetsThePhysics) {
  const LogCapture log;
  TestGame game;
  std::minstd_rand random(1);
  const auto upTo = [&](float limit) {
    return static_cast<float>(random() % 10'000) * limit / 1e4f;
  };
  for (int field = 0; field < 40; ++field) {
    game.LoadLevel(TestGame::Level({{.startPos = {20, 60}, .basketPos = {20, -30}}},
                                   {{.type = ObstacleType::Box, .pos = {8, 60}}}));
    for (int dig = 0; dig < 250; ++dig) {
      const float before = SandArea();
      const Vec2 from{upTo(50) - 5, upTo(90) - 5};
      const float reach = dig % 50 == 0 ? upTo(1e7f) : upTo(3);
      Game().CutRoundedLine(from, from + reach * Direction(upTo(360)), dig % 2 ? 3 : upTo(1), true);
      ASSERT_LE(SandArea(), before + 0.1f);
      if (dig % 5 == 0) game.RunFrames();
    }
    ASSERT_TRUE(IsFinite(TestGame::ball().object().xy()));
  }
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(LevelBuilder, SandFollowsTheRecordAndReachesTheTopOfATallScreen) {
  LevelData level;
  level.soilItems[0] = false;
  {
    TestGame game({.size = glm::ivec2(390, 844)});
    game.LoadLevel(level);
    EXPECT_EQ(SandArea(), kFullField - 64 + 40 * 8);
    EXPECT_FALSE(IsSandAt(game, {4, 4}));
  }
  level.soilItems.pop_back();
  TestGame game;
  game.LoadLevel(level);
  EXPECT_EQ(SandArea(), kFullField);
}

TEST(LevelBuilder, WhatATallLevelBuildsLateStillStartsPaused) {
  TestGame game;
  LevelData level = TestGame::Level({}, {{.type = ObstacleType::StoneBall, .pos = {20, 60}}});
  level.extraRows = 2;
  level.soilItems.assign(60, false);
  game.LoadLevel(level);
  Game().RestartLevel();
  Game().PausePhysics();
  game.Wait(1);
  EXPECT_EQ(TestGame::obstacle().object().xy().y, 60);
  Game().ResumePhysics();
  game.Wait(1);
  EXPECT_LT(TestGame::obstacle().object().xy().y, 55);
}

TEST(LevelBuilder, TheCameraFollowsTheBallDownATallLevel) {
  TestGame game;
  LevelData level = TestGame::Level({{.startPos = {20, 110}, .basketPos = {20, 14}}});
  level.extraRows = 5;
  game.LoadLevel(level);
  const SceneObject& camera = CameraScript::instance->object();
  EXPECT_NEAR(camera.position().y, 110 - 16, 0.1f);
  Game().CutRoundedLine({20, 110}, {20, 30}, 3);
  game.Wait(8);
  EXPECT_NEAR(camera.position().y, CameraScript::instance->startPos().y, 0.2f);
}

TEST(LevelBuilder, ARestartedLevelPlaysExactlyTheSame) {
  TestGame game;
  LevelData level;
  level.soilItems.assign(50, false);
  for (int i = 0; i < 12; ++i) {
    level.obstacles.Add({.type = i % 2 ? ObstacleType::Box : ObstacleType::StoneBall,
                         .pos = {18 + i % 3, 8 + 6 * i},
                         .length = 4});
  }
  const auto play = [&] {
    game.LoadLevel(level);
    game.Wait(5);
    std::vector<Vec2> places;
    for (int i = 0; i < 12; ++i) places.push_back(TestGame::obstacle(i).object().xy());
    return places;
  };
  const std::vector<Vec2> first = play();
  game.StartLevel(GameGlobals::first_level_id);
  game.Dig({{5, 60}, {35, 20}});
  EXPECT_EQ(play(), first);
}

}  // namespace
