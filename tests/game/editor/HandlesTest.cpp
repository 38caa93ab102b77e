/*
 * Tests the handles by which a selected obstacle or ball is moved, turned and resized in the
 * field. Most tests select something, pull or turn one of its grips by a given amount, and compare
 * the stored level with the expected measures. A drag shows in the running game while it lasts and
 * reaches the stored level on release, so some tests look at both sides before and after letting
 * go. Keys held during a drag or a nudge change its result.
 */
#include "game/editor/TestEditor.h"

namespace {

using Type = ObstacleType;
using enum EditorHandleState;

constexpr Vec2 kSpot{20, 45};

// Replaces whatever position the obstacle had by kSpot. The tap goes to the centre of the handle,
// which for some types lies off the stored position, and a tap on the position itself could miss.
void Select(TestEditor& game, Obstacle obstacle) {
  obstacle.pos = kSpot;
  game.OpenLevel(TestGame::Level({}, {obstacle}));
  game.TapField(kSpot + HandleShapes::CentreOffset(obstacle));
}

TEST(Handles, EachGripChangesItsMeasureInItsStepsAndLimits) {
  // The measure is multiplied, rounded to the type's step and then kept within its limits. A wall
  // of 8 pulled by 1.3 gives 10.4 and is stored as 10.5, while the sledgehammer goes to 10. A
  // belt's height of 8 times 4.5 would be 36 and stops at 30. Turns go in steps of 5 degrees: 10 -
  // 43 = -33 becomes -35, and an arc of 330 + 61 = 391 comes round to 31 and is stored as 30.
  const struct {
    Obstacle from;
    EditorHandleState grip;
    float amount;  // degrees for a turn, otherwise a factor
    Obstacle to;
  } cases[] = {
      {{.length = 8}, width, 1.3f, {.length = 10.5f, ._height = 10.5f}},
      {{.length = 0}, width, 4, {.length = 3, ._height = 3}},
      {{.type = Type::Sledgehammer, .length = 8}, width, 1.3f, {.length = 10, ._height = 10}},
      {{.type = Type::CutHole, .length = 8}, width, 1.5f, {.length = 12}},
      {{.type = Type::CutHole, ._height = 8}, height, -1, {}},
      {{.type = Type::Box, ._height = 8}, height, 1.4f, {._height = 11}},
      {{.type = Type::Box, ._height = 8}, height, -1, {._height = 1}},
      {{.type = Type::Belt, ._height = 8}, height, 4.5f, {._height = 30}},
      {{.type = Type::Bomb}, scale, 5, {._ballRadius = 9}},
      {{.type = Type::Balloon, .version = 3}, scale, 1.5f, {._ballRadius = 2.7f, .version = 3}},
      {{.type = Type::Balloon, .version = 3}, scale, 0, {._ballRadius = 1.35f, .version = 3}},
      {{.type = Type::CutHole, .length = 0}, radius, 0, {.length = 0, .radius = 1}},
      {{.type = Type::ArcWall, .length = 90, .radius = 8},
       radius,
       1.3f,
       {.length = 90, .radius = 10}},
      {{.type = Type::ArcWall, .length = 330, .radius = 8},
       arcLength,
       61,
       {.length = 30, .radius = 8}},
      {{.type = Type::Turbine, .rotation = 10}, rotate, -43, {.rotation = -35}},
  };
  TestEditor game;
  for (auto [from, grip, amount, to] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", NameOf(from.type), amount));
    Select(game, from);
    grip == rotate || grip == arcLength ? game.TurnGrip(grip, amount) : game.PullGrip(grip, amount);
    to.type = from.type;
    to.pos = kSpot;
    // Both obstacles go through a level's JSON, so the comparison covers what ToJson writes.
    EXPECT_EQ(TestGame::Level({}, {game.StoredObstacle()}).ToJson(),
              TestGame::Level({}, {to}).ToJson());
  }
}

TEST(Handles, EveryTypeStillBuildsAndRunsWithItsGripsPushedRightIn) {
  TestEditor game;
  LogCapture log;
  // Runs through the values of the enum, so a new type is tested without being listed here. Types
  // without a handle are skipped.
  for (int i = 0; i < kMemberCount<Type>; ++i) {
    const Obstacle obstacle{.type = static_cast<Type>(i)};
    const std::optional<EditorHandleType> type = HandleShapes::TypeOf(obstacle);
    if (!type) continue;
    SCOPED_TRACE(NameOf(obstacle.type));
    Select(game, obstacle);
    // The grips are used one after another on the same obstacle, so their effects add up before
    // the level is played. Each one must change something by itself.
    for (const EditorHandleState grip : HandleShapes::GripsOf(*type)) {
      const Obstacle before = game.StoredObstacle();
      grip == rotate || grip == arcLength ? game.TurnGrip(grip, 30) : game.PullGrip(grip, 0);
      EXPECT_NE(game.StoredObstacle(), before);
    }
    game.Tap("Play");
    game.Wait(0.2);
    EXPECT_TRUE(IsFinite(game.obstacle().object().xy()));
  }
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Handles, AGrabOnTheCentreChangesNothing) {
  // A grab at distance 0 gives nothing to measure by: the pointer is 5 units out, and 5 / 0 is no
  // factor. The obstacle has to come back unchanged for each of these grips.
  const HandleDrag drag{.grab = {0, 0}, .pointer = {3, 4}};
  const Obstacle before{._ballRadius = 2, ._height = 6};
  for (const auto grip : {width, height, scale, radius, rotate, arcLength}) {
    EXPECT_EQ(drag.Reshaped(before, grip), before);
  }
}

TEST(Handles, ATrapdoorTurnsAboutItsHinge) {
  TestEditor game;
  Select(game, {.type = Type::Trapdoor, .length = 10});
  game.TurnGrip(rotate, -90);
  // The hinge is half the length to the right of the position, at kSpot + (5, 0). Turning the
  // middle by -90 degrees about it leads to (5, 5) from where it was.
  EXPECT_LT(glm::distance(game.StoredObstacle().pos, kSpot + Vec2(5, 5)), 0.001f);
}

TEST(Handles, ATapOnlySelectsAndADragShowsAtOnceButIsStoredAtItsEnd) {
  TestEditor game;
  Select(game, {});
  // Starts after the selection, so that building the level for it is not in the log.
  LogCapture log;
  // Switches snapping off, so 12.344 shows as 12.34 and not as 12. Shift reverses the setting, and
  // since it is down at the release, 12 is what gets stored.
  game.Tap("Snap to grid");
  game.DragField(kSpot, kSpot + Vec2(0.2f, 0));
  EXPECT_FALSE(log.Contains("BuildLevel"));

  game.Hold(kSpot, {12.344f, 50});
  EXPECT_EQ(game.obstacle().object().xy(), Vec2(12.34f, 50));
  EXPECT_EQ(game.StoredObstacle().pos, kSpot);
  game.engine().input().KeyDown(Key::LeftShift);
  game.Release();
  EXPECT_EQ(game.StoredObstacle().pos, Vec2(12, 50));
}

TEST(Handles, WhatLiesAtTheEdgeKeepsItsGripsInsideTheField) {
  TestEditor game;
  Select(game, {.length = 8});
  game.MoveSelected({39.8f, 45});
  EXPECT_EQ(game.StoredObstacle().pos.x, 40);
  // The wall's position is at the edge, x 40, but its grip is drawn at 38 to remain within reach.
  // Pulling the width from there must still double the length from 8 to 16.
  EXPECT_EQ(game.Grip(move).x, 38);
  game.PullGrip(width, 2);
  EXPECT_EQ(game.StoredObstacle().length, 16);
}

TEST(Handles, ABallStaysOutOfOtherThingsWhereAStoneOnlyWarns) {
  TestEditor game;
  game.OpenLevel(TestGame::Level({{.startPos = {10, 60}, .basketPos = {10, 30}}},
                                 {{.pos = kSpot}, {.type = Type::StoneBall, .pos = {30, 60}}}));
  // Moved by one unit, the ball still overlaps the place it came from. It must not be warned about
  // itself.
  game.Hold({10, 60}, {11, 60});
  EXPECT_FALSE(game.handle().showsWarning());
  game.Release();
  // The first drag takes the ball and the second the stone, both onto the wall. Both show the
  // warning, but the ball goes back to (11, 60) while the stone is stored where it was dropped.
  for (const Vec2& from : {Vec2(11, 60), Vec2(30, 60)}) {
    game.Hold(from, kSpot + Vec2(0, 1));
    EXPECT_TRUE(game.handle().showsWarning());
    game.Release();
  }
  EXPECT_EQ(game.Stored().ballItems[0]->startPos, Vec2(11, 60));
  EXPECT_EQ(game.StoredObstacle(1).pos, kSpot + Vec2(0, 1));
}

TEST(Handles, ArrowsNudgeAndAltDragsACopy) {
  TestEditor game;
  Input& input = game.engine().input();
  Select(game, {});
  // An arrow moves by a whole unit, 45 to 46. With Shift it moves by 0.05, 20 to 19.95.
  game.Press(Key::Up);
  input.KeyDown(Key::RightShift);
  game.RunFrames();
  game.Press(Key::Left);
  input.KeyUp(Key::RightShift);
  EXPECT_EQ(game.StoredObstacle().pos, Vec2(19.95f, 46));

  // With Alt held, the original stays where it is and the copy, now second in the list, takes the
  // move and the selection.
  input.KeyDown(Key::LeftAlt);
  game.MoveSelected({10, 55});
  EXPECT_EQ(game.StoredObstacle(0).pos, Vec2(19.95f, 46));
  EXPECT_EQ(game.StoredObstacle(1).pos, Vec2(10, 55));
  EXPECT_TRUE(game.Shows("2. Wall"));
}

TEST(Handles, ANailThatHasMovedUnderItsBoardDoesNotConfuseTheOthers) {
  TestEditor game;
  game.OpenLevel(TestGame::Level({}, {{.type = Type::Board, .pos = kSpot, .length = 12},
                                      {.type = Type::Nails, .pos = kSpot + Vec2(4, 0)},
                                      {.type = Type::StoneBall, .pos = {10, 60}}}));
  // Lets the game run for a moment, so that the objects may no longer be where the level data puts
  // them. The stone's data must still lead to the stone, and a drag at the nail's stored place
  // must move the nail and not the board.
  game.Wait(0.5);
  EXPECT_EQ(Game().FindObstacleInstance(*Game().levelData->obstacles[2])->record().type,
            Type::StoneBall);
  game.DragField(kSpot + Vec2(4, 0), {30, 60});
  EXPECT_EQ(game.StoredObstacle(0).pos, kSpot);
  EXPECT_EQ(game.StoredObstacle(1).pos, Vec2(30, 60));
}

}  // namespace
