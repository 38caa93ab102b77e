/*
 * Plays small levels with bombs and balloons in a running game: a test loads a level, cuts the
 * sand or pushes a body to set things going, lets time pass and reads the state of the elements.
 * Obstacles are found by their index in the list given to the level, and looked up anew after each
 * load. Where a hint matters, the level is recorded and then followed, and both runs must end
 * alike without problems in the log. Loops mostly reuse one game and load a new level in each
 * pass.
 */
#include "core/Field.h"
#include "data/Database.h"
#include "elements/balloons/Balloon2Script.h"
#include "elements/bombs/BombScript.h"
#include "engine/physics/Body.h"
#include "game/TestGame.h"
#include "platform/Platform.h"

namespace {

using enum ObstacleType;

// Gives the level a ball that takes no part. Its column at x = 4 is never dug down to the cup, so
// the level isn't solved while a test is still watching.
constexpr BallItem kBystander{.startPos = {4, 66}, .basketPos = {4, 6}};

Obstacle BalloonAt(Vec2 pos, bool sticky = false) {
  return {.type = Balloon, .pos = pos, .radius = 1, .special = sticky, .version = 3};
}

// The cast to a reference throws if the obstacle at that index is of another type, so a wrong
// index fails the test instead of reading the wrong object.
BombScript& TheBomb(int index = 0) { return dynamic_cast<BombScript&>(TestGame::obstacle(index)); }
Balloon2Script& TheBalloon(int index = 0) {
  return dynamic_cast<Balloon2Script&>(TestGame::obstacle(index));
}

TEST(Bombs, RestQuietlyInTheirPocketsWhateverTheirSize) {
  TestGame game;
  // Zero and negative radii are here because a level may hold them. They too must neither arm the
  // bomb nor set it off.
  for (const float radius : {0.0f, -3.0f, 1.0f, 1.7f, 4.0f, 7.0f}) {
    game.LoadLevel(
        TestGame::Level({kBystander}, {{.type = Bomb, .pos = {21.3f, 41}, ._ballRadius = radius}}));
    game.Wait(4);
    EXPECT_FALSE(TheBomb().aboutToExplode() || TheBomb().exploding()) << radius;
  }
}

TEST(Bombs, AKnockArmsOneUntilItSlowsAndAHardHitSetsItOffAtOnce) {
  TestGame game;
  for (const auto& [speed, atOnce] : {std::pair{8.0f, false}, {20.0f, true}}) {
    game.LoadLevel(TestGame::Level({kBystander}, {{.type = Bomb, .pos = {20, 40}}}));
    Game().CutBoxHoleAt({20, 40}, {36, 6}, 0);
    // With 10 sideways, the bomb's full speed is about 12.8 in the first case and 22.4 in the
    // second. The sand around it was cut first, or it would have no room to move.
    TheBomb().body()->SetVelocity({10, -speed});
    game.Wait(0.2);
    EXPECT_EQ(TheBomb().exploding(), atOnce);
    EXPECT_EQ(TheBomb().aboutToExplode(), !atOnce);

    Game().PausePhysics();  // standing still for a pause is not slowing down
    game.Wait(1);
    EXPECT_EQ(TheBomb().exploding(), atOnce);
    Game().ResumePhysics();
    // The armed bomb has to go off by itself once play resumes. In the other case it is exploding
    // already and the wait ends at once.
    EXPECT_TRUE(game.WaitUntil([] { return TheBomb().exploding(); }, 10));
  }
}

TEST(Bombs, AHintRepeatsABlast) {
  const LogCapture log;
  TestGame game;
  game.LoadLevel(TestGame::Level({{.startPos = {8, 50}, .basketPos = {8, 14}}},
                                 {{.type = Bomb, .pos = {27, 36}, ._ballRadius = 2}}));
  // The first dig frees the bomb. The ball's shaft comes only after a further wait of 6, so that
  // the blast is over before the ball gets home and ends the recording.
  ASSERT_TRUE(game.RecordHint(
      {{.wait = 1, .dig = {{27, 34}, {26, 29}}}, {.wait = 6, .dig = {{8, 50}, {8, 14}}}}));
  EXPECT_TRUE(TheBomb().exploding());

  EXPECT_TRUE(game.FollowHint());
  EXPECT_TRUE(TheBomb().exploding());
  // One blast from the recording and one from following it.
  EXPECT_EQ(log.Count("trigger bomb explosion"), 2);
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Balloons, RiseUprightUpAShaftInEveryVersionAndSize) {
  TestGame game;
  for (const auto& [version, radius] : {std::pair{1, 0.0f}, {3, 0.0f}, {3, -1.0f}, {3, 4.0f}}) {
    game.LoadLevel(TestGame::Level({kBystander}, {{.type = Balloon,
                                                   .pos = {20, 20},
                                                   .rotation = 120,
                                                   ._ballRadius = radius,
                                                   .version = version}}));
    Game().CutBoxHoleAt({20, 45}, {20, 50}, 0);
    game.Wait(5);
    const SceneObject& balloon = TestGame::obstacle().object();
    EXPECT_NEAR(balloon.xy().y, 43, 4) << version << " " << radius;
    // Starting from a tilt of 120 degrees, an upward component above 0.99 means less than about 8
    // degrees off the vertical.
    EXPECT_GT(balloon.up().y, 0.99f) << version << " " << radius;
  }
}

// The first kind is blown by a steady force, the later ones by a push each step.
TEST(Balloons, SwayFromSideToSideUnderTheSandInEveryVersion) {
  TestGame game;
  for (const int version : {1, 3}) {
    game.LoadLevel(
        TestGame::Level({kBystander}, {{.type = Balloon, .pos = {20, 40}, .version = version}}));
    Game().CutBoxHoleAt({20, 40}, {30, 30}, 0);
    game.Wait(2);
    // Start at the opposite extremes, so that the first sample replaces both. The loop then covers
    // 400 * 0.02 = 8 seconds.
    float left = Field::kWidth;
    float right = 0;
    for (int frame = 0; frame < 400; ++frame) {
      game.Wait(0.02);
      left = std::min(left, TestGame::obstacle().object().xy().x);
      right = std::max(right, TestGame::obstacle().object().xy().x);
    }
    EXPECT_GT(right - left, 1.5f) << version;
  }
}

TEST(Balloons, AStickyOneLiftsABallUntilSpikesBurstItAndTheHintRepeatsThat) {
  const LogCapture log;
  TestGame game;
  game.LoadLevel(TestGame::Level(
      {{.startPos = {20, 30}, .basketPos = {20, 14}}},
      {BalloonAt({20, 34.6f}, true), {.type = SpikeWall, .pos = {20, 52}, .rotation = 180}}));
  // The shaft leads down to the cup at 14 as well as up, yet the ball must climb from 30 to above
  // 33. This shows the lift by itself, before the spikes come into it.
  game.Dig({{20, 50}, {20, 14}});
  game.Wait(1.5);
  EXPECT_GT(TestGame::ball().object().xy().y, 33);

  ASSERT_TRUE(game.RecordHint({{.wait = 0.5f, .dig = {{20, 50}, {20, 14}}}}));
  EXPECT_TRUE(game.FollowHint());
  EXPECT_TRUE(TheBalloon().burst());
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Balloons, AStringSticksToWhatTouchesItLaterAndHoldsToAPeg) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBystander}, {BalloonAt({20, 40}, true),
                                                BalloonAt({20, 25}),
                                                BalloonAt({32, 40}, true),
                                                {.type = Peg, .pos = {32, 36.4f}}}));
  game.Wait(1);
  EXPECT_EQ(TheBalloon().connectedBody(), nullptr);

  // Opens the way for the plain balloon to rise from 25 to the string of the sticky one, which
  // held nothing until now.
  Game().CutRoundedLine({20, 25}, {20, 38}, 1.9f);
  // Clears from y = 37 upwards, above the peg at 36.4. The balloon at 40 is then free to rise, so
  // staying within 0.3 of its place shows that the peg holds it.
  Game().CutRoundHoleAt({32, 44}, 7);
  game.Wait(4);
  EXPECT_EQ(TheBalloon().connectedBody(), TheBalloon(1).body());
  EXPECT_NEAR(TheBalloon(2).object().xy().y, 40, 0.3);
}

TEST(Balloons, WhateverBurstsLetsGoOfThem) {
  TestGame game;
  for (const auto& [holder, version] :
       {std::pair{Bomb, 1}, {PinkBall, 2}, {IceBox, 1}, {Balloon, 3}}) {
    game.LoadLevel(TestGame::Level(
        {kBystander},
        {BalloonAt({20, 44.5f}, true),
         {.type = holder, .pos = {20, 40}, .length = 4, .radius = 1, .version = version}}));
    game.Wait(0.2);
    // Without this check the last one would also pass for a balloon that had never stuck to
    // anything.
    ASSERT_EQ(TheBalloon().connectedBody(), TestGame::obstacle(1).body()) << NameOf(holder);
    // Bursts the holder through the playback action, so one call serves all four types. No time
    // passes before the check: the balloon must be let go within the call.
    TestGame::obstacle(1).Replay({PlaybackItem::obstacle, 1, {}, 0, PlaybackAction::Explode});
    EXPECT_EQ(TheBalloon().connectedBody(), nullptr) << NameOf(holder);
  }
}

TEST(Balloons, ABombPopsOneOnlyWhenTheServerSaysSo) {
  for (const bool allowed : {false, true}) {
    TestGame game;
    // Written before the level loads, into the database of a game made for this pass. The bool is
    // stored as 0 or 1.
    Database(game.app().platform().dataFolder / "LocalDB006.db")
        .ExecuteScript(
            fmt::format("INSERT INTO app_config VALUES ('bomb_pop_balloon', '{:d}')", allowed));
    game.LoadLevel(TestGame::Level(
        {kBystander}, {BalloonAt({20, 30}), {.type = Bomb, .pos = {20, 50}}, BalloonAt({27, 30})}));
    // The bomb drops towards the balloon right below it. The one 7 units to the side must survive
    // in both passes.
    Game().CutRoundedLine({20, 50}, {20, 33}, 2.6f);
    ASSERT_TRUE(game.WaitUntil([] { return TheBomb(1).exploding(); }, 5));
    EXPECT_EQ(TheBalloon().burst(), allowed);
    EXPECT_FALSE(TheBalloon(2).burst());
  }
}

}  // namespace
