/*
 * Checks how sand is built, cut and seen by the physics, and how levels are put together from
 * their records. Cuts go through the game's own calls or a simulated finger; their effect is
 * measured as the area left, or by asking the physics whether a point is still covered. Several
 * expected values are exact, among them point counts, random seeds and resting places, because
 * saved levels and hints replay correctly only if these stay the same.
 */
#include <random>

#include "core/CameraScript.h"
#include "core/sand/Cutters.h"
#include "drive/StateReport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"
#include "util/TQRandom.h"

namespace {

// Fifty cells of 8 by 8 units, five across and ten high: 3200 square units.
constexpr float kFullField = 40 * 80;

// Queries the colliders with a circle small enough to stand for a point.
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
  // The hole spans 8.7 to 11.3 on both axes and so touches no edge of its cell, which runs from 8
  // to 16. A true circle would take 5.31; the outline is a polygon and takes slightly less.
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
  // A strip of 6 by 40 plus two half discs of radius 3: 240 + 28.3 = 268.3. The single long cut
  // below it must take about as much again.
  EXPECT_NEAR(slowly, 6 * 40 + 9 * kPi, 1.5f);
  EXPECT_NEAR(kFullField - SandArea() - slowly, slowly, 3.0f);
}

TEST(Sand, NoStrokeAndNoSliverUpsetsThePhysics) {
  const LogCapture log;
  TestGame game;
  // The fixed seed repeats the same strokes on each run, so a failure can be reproduced.
  std::minstd_rand random(1);
  const auto upTo = [&](float limit) {
    return static_cast<float>(random() % 10'000) * limit / 1e4f;
  };
  for (int field = 0; field < 40; ++field) {
    game.LoadLevel(TestGame::Level({{.startPos = {20, 60}, .basketPos = {20, -30}}},
                                   {{.type = ObstacleType::Box, .pos = {8, 60}}}));
    for (int dig = 0; dig < 250; ++dig) {
      const float before = SandArea();
      // Starts range from -5 to 45 across and -5 to 85 up, so some strokes begin outside the
      // field.
      const Vec2 from{upTo(50) - 5, upTo(90) - 5};
      // One stroke in fifty may be up to ten million units long; the others stay under 3.
      const float reach = dig % 50 == 0 ? upTo(1e7f) : upTo(3);
      // Odd digs use radius 3, even ones anything from 0 up to just under 1, which leaves thin
      // slivers behind.
      Game().CutRoundedLine(from, from + reach * Direction(upTo(360)), dig % 2 ? 3 : upTo(1), true);
      // A cut may not add sand; the 0.1 allows for rounding.
      ASSERT_LE(SandArea(), before + 0.1f);
      // Five cuts pile up before the physics moves on.
      if (dig % 5 == 0) game.RunFrames();
    }
    ASSERT_TRUE(IsFinite(TestGame::ball().object().xy()));
  }
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

// Levels and their hints were made with these outlines, so their shapes and point counts stay.
TEST(Sand, CuttersKeepTheShapesThatLevelsWereMadeWith) {
  const Vec2 from{10, 20};
  const Vec2 to{14, 23};
  const auto distances = [](const SandPath& path, Vec2 center) {
    std::vector<float> result;
    for (const SandPoint& point : path) result.push_back(glm::distance(ToWorld(point), center));
    return result;
  };
  const auto near = [](float wanted) { return testing::FloatNear(wanted, 0.02f); };

  for (const auto& [radius, points] : {std::pair{3.0f, 34u}, std::pair{2.5f, 28u}}) {
    const SandPath capsule = GetCutterTouchPath(to, from, radius);
    ASSERT_EQ(capsule.size(), points) << radius;
    // The outline starts round the second argument and goes on round the first, with half of the
    // points at either end: 17 each for radius 3, 14 for 2.5.
    const std::vector<float> first =
        distances({capsule.begin(), capsule.begin() + points / 2}, from);
    const std::vector<float> second = distances({capsule.begin() + points / 2, capsule.end()}, to);
    EXPECT_THAT(first, testing::Each(near(radius)));
    EXPECT_THAT(second, testing::Each(near(radius)));
  }
  // A tap gives no direction to lay a capsule along, and must still yield points at the full
  // radius.
  EXPECT_THAT(distances(GetCutterTouchPath(from, from, 3), from), testing::Each(near(3)));

  const SandPath star = GetCutterExplosionPath(from, 8, 5.5f);
  ASSERT_EQ(star.size(), 28u);
  for (std::size_t k = 0; k < star.size(); ++k) {
    // Even points are the 14 tips at 8, odd ones the notches at 5.5.
    EXPECT_NEAR(glm::distance(ToWorld(star[k]), from), k % 2 ? 5.5f : 8, 0.02f) << k;
  }

  const SandPath slice = GetCutterArcPath(from, 0, kPi / 2, 5);
  // Nineteen points on the arc, and the centre both first and last.
  ASSERT_EQ(slice.size(), 19u + 2);
  EXPECT_EQ(slice.front(), ToSandPoint(from));
  EXPECT_EQ(slice.back(), ToSandPoint(from));
  EXPECT_THAT(distances({slice.begin() + 1, slice.end() - 1}, from), testing::Each(near(5)));

  for (const auto& [angle, corner] :
       {std::pair{0.0f, Vec2(1, 1)}, std::pair{90.0f, Vec2(-1, 1)}, std::pair{180.0f, Vec2(-1, -1)},
        std::pair{270.0f, Vec2(1, -1)}}) {
    const SandPath tip = GetCutterCornerPath(from, 2, angle);
    ASSERT_EQ(tip.size(), 11u);
    EXPECT_THAT(distances({tip.begin(), tip.end() - 1}, from), testing::Each(near(2)));
    // The last point is the corner of the square round the circle: for angle 0 that is (12, 22).
    EXPECT_LT(glm::distance(ToWorld(tip.back()), from + 2.0f * corner), 0.02f) << angle;
  }
}

TEST(Sand, ABlastMovesTheLevelsRandomNumbersOnOnceForEachPieceItCuts) {
  TestGame game;
  game.LoadLevel({});
  const Vec2 blast{20, 40};
  // Has to be counted before the blast, while the pieces it will hit are still whole.
  const std::size_t pieces =
      game.engine().physics().OverlapCircle(blast, 8, LayerMask::Of(LayerNumber::Sand)).size();
  ASSERT_GT(pieces, 3u);
  const std::uint32_t before = TQRandom::GetSeed();
  Game().CutExplosionHoleAt(blast, 8, 5.5f);
  std::uint32_t wanted = before;
  // The product wraps at 32 bits before the remainder is taken, so a wider type would give other
  // numbers here.
  for (std::size_t i = 0; i < pieces; ++i) wanted = wanted * 16807u % 2147483647u;
  EXPECT_EQ(TQRandom::GetSeed(), wanted);
  EXPECT_FALSE(IsSandAt(game, blast));
}

TEST(LevelBuilder, SandFollowsTheRecordAndReachesTheTopOfATallScreen) {
  LevelData level;
  level.soilItems[0] = false;
  {
    TestGame game({.size = glm::ivec2(390, 844)});
    game.LoadLevel(level);
    // One cell of 64 is missing and the taller screen adds a row of 40 by 8: 3200 - 64 + 320 =
    // 3456.
    EXPECT_EQ(SandArea(), kFullField - 64 + 40 * 8);
    EXPECT_FALSE(IsSandAt(game, {4, 4}));
  }
  // With 49 entries the list no longer fits the field, and the full field is built, the emptied
  // cell included.
  level.soilItems.pop_back();
  TestGame game;
  game.LoadLevel(level);
  EXPECT_EQ(SandArea(), kFullField);
}

TEST(LevelBuilder, RoundsOnlyTheInnerCornersThatStickOut) {
  TestGame game;
  const auto onlyCells = [](std::initializer_list<int> cells) {
    LevelData level;
    level.soilItems.assign(50, false);
    // Cells count from the bottom left, five to a row, so 6 is the second cell of the second row.
    for (const int cell : cells) level.soilItems[cell] = true;
    return level;
  };
  // Bottom left and top right of the corner at (8, 8): both cells are rounded there.
  game.LoadLevel(onlyCells({0, 6}));
  EXPECT_FALSE(IsSandAt(game, {7.9f, 7.9f}));
  EXPECT_FALSE(IsSandAt(game, {8.1f, 8.1f}));
  EXPECT_TRUE(IsSandAt(game, {7.5f, 6.5f}));
  EXPECT_TRUE(IsSandAt(game, {8.5f, 9.5f}));
  // Top left and bottom right: the two cells stay square where they meet.
  game.LoadLevel(onlyCells({5, 1}));
  EXPECT_TRUE(IsSandAt(game, {7.9f, 8.1f}));
  EXPECT_TRUE(IsSandAt(game, {8.1f, 7.9f}));
}

TEST(LevelBuilder, ALevelForANewerAppStillBuildsAndNamesItsLastNewObstacle) {
  using enum ObstacleType;
  TestGame game;
  const auto asksForUpdate = [&](std::string_view obstacle) {
    return std::ranges::any_of(game.engine().ui().VisibleTexts(), [&](const std::string& text) {
      return text.starts_with("You need a newer version") && text.ends_with(obstacle);
    });
  };
  // Version 2 of a balloon is brought up to date, not asked about.
  const Obstacle oldBalloon{.type = Balloon, .pos = {20, 60}, .radius = 3.5f, .version = 2};
  game.LoadLevel(TestGame::Level({}, {{.type = Box, .pos = {10, 40}, .version = 5},
                                      {.type = Wall, .pos = {30, 40}, .version = 9},
                                      oldBalloon}));
  game.Wait(0.5);
  EXPECT_TRUE(asksForUpdate(" Wall v9"));
  EXPECT_NE(Game().FindObstacle(1), nullptr);
  const Obstacle& balloon = *Game().levelData->obstacles[2];
  // The update makes it special, turns radius 3.5 into 1 and lifts version 2 to 3.
  EXPECT_EQ(std::tuple(balloon.special, balloon.radius, balloon.version), std::tuple(true, 1, 3));
  game.Tap("OK");
  EXPECT_EQ(game.device.openedUrls.size(), 1u);

  game.LoadLevel(TestGame::Level({}, {oldBalloon}));
  game.Wait(0.5);
  // Any text ends with an empty string, so this rules the message out for all obstacles.
  EXPECT_FALSE(asksForUpdate(""));
}

TEST(LevelBuilder, WhatATallLevelBuildsLateStillStartsPaused) {
  TestGame game;
  LevelData level = TestGame::Level({}, {{.type = ObstacleType::StoneBall, .pos = {20, 60}}});
  level.extraRows = 2;
  // Two extra rows make twelve, or 60 cells. All are empty, so nothing but the pause holds the
  // stone up.
  level.soilItems.assign(60, false);
  game.LoadLevel(level);
  Game().RestartLevel();
  // Paused straight after the restart, with no frame between, so whatever is built later must come
  // up paused too.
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
  // The view starts 16 units below the ball, at y 94.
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
    // The x positions cycle through 18, 19 and 20, so the pieces land off centre and the result
    // depends on many contacts.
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
  // Another level is played and dug in between, so that anything left over from it would change
  // the second run.
  game.StartLevel(GameGlobals::first_level_id);
  game.Dig({{5, 60}, {35, 20}});
  // Compared without tolerance: the slightest drift counts as a failure.
  EXPECT_EQ(play(), first);
}

}  // namespace
