/*
 * Checks how fire spreads, heals and goes out, and how ice melts and shatters, in levels played by
 * a running game. Fire is lit by contact or directly through FireOn, and its progress is measured
 * in physics steps, so the expected numbers depend on the step length and the burning times of the
 * game. Things that have burnt, melted or shattered keep their index in the level, and are told
 * from the rest by their body no longer being simulated. The hint tests record a run and follow
 * it, and expect the same end.
 */
#include "elements/bombs/BombScript.h"
#include "elements/fire/FireParty.h"
#include "elements/fire/FlamableScript.h"
#include "engine/physics/Body.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scene.h"
#include "game/TestGame.h"

namespace {

using enum ObstacleType;

constexpr BallItem kBystander{.startPos = {4, 66}, .basketPos = {4, 6}};
// Seconds in a physics step. Waits given as a count times this value are in steps: 90 of them take
// 1.8 seconds.
constexpr double kStep = 0.02;

// Only for elements that carry a FlamableScript, as the result of Get is dereferenced right away.
FlamableScript& FireOf(const Component& element) { return *element.object().Get<FlamableScript>(); }
FlamableScript& FireOf(int obstacle) { return FireOf(TestGame::obstacle(obstacle)); }
bool InPlay(int obstacle) { return TestGame::obstacle(obstacle).body()->simulated(); }

// In physics steps, or -1 if it never gets there.
double StepsUntil(TestGame& game, const FlamableScript& fire, FireState state) {
  const double start = fire.time().now;
  if (!game.WaitUntil([&] { return fire.fireState() == state; }, 12)) return -1;
  return (fire.time().now - start) / kStep;
}

TEST(Fire, EatsEveryWoodenThingAndItsHintRepeatsThat) {
  const LogCapture log;
  TestGame game;
  for (const ObstacleType type : {Board, Box, Trapdoor, SeeSaw, Cross, Cog, Sledgehammer}) {
    SCOPED_TRACE(NameOf(type));
    // The fire always falls at x = 27.8, which is 2.8 right of the centre for most types. The
    // sledgehammer stands further left, so that the fire comes down 7.8 from its centre.
    const float x = type == Sledgehammer ? 20 : 25;
    const Obstacle wood{.type = type,
                        .pos = {x, 40},
                        .length = 12,
                        .offset = type == SeeSaw ? 0.5f : 0,
                        ._height = 2};
    game.LoadLevel(TestGame::Level({{.startPos = {6, 50}, .basketPos = {6, 14}}},
                                   {wood, {.type = FireBall, .pos = {27.8f, 50}}}));
    // The long wait before the second dig lets the wood burn up while the ball still rests in the
    // sand. The ball would otherwise be home, and the run over, before there was anything to
    // compare.
    ASSERT_TRUE(game.RecordHint({{.wait = 0.5f, .dig = {{27.8f, 50}, {27.8f, 42}}},
                                 {.wait = 8, .dig = {{6, 50}, {6, 14}}}}));
    EXPECT_EQ(FireOf(0).fireState(), FireState::dissolved);
    EXPECT_TRUE(FireOf(1).burning());

    EXPECT_TRUE(game.FollowHint());
    EXPECT_EQ(FireOf(0).fireState(), FireState::dissolved);
    EXPECT_FALSE(InPlay(0));
  }
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Fire, SpreadsBetweenThingsThatHaveLongLainStill) {
  TestGame game;
  game.LoadLevel(TestGame::Level({{.startPos = {20, 41}, .basketPos = {4, 6}}},
                                 {{.type = Box, .pos = {20, 30}}, {.type = Box, .pos = {20, 36}}}));
  // Lets the stack of two boxes and the ball come to rest, so that the fire has to pass through
  // contacts that began long ago.
  game.Wait(4);
  FireOf(0).FireOn();
  EXPECT_NEAR(StepsUntil(game, FireOf(1), FireState::burning), 25, 2);
  EXPECT_NEAR(StepsUntil(game, FireOf(TestGame::ball()), FireState::burning), 50, 2);
  // Each count starts where the last one ended: 25 + 50 + 180 = 255 steps, about 5.1 seconds from
  // lighting the lower box to losing the ball.
  EXPECT_NEAR(StepsUntil(game, FireOf(TestGame::ball()), FireState::dissolving), 180, 2);
  EXPECT_FALSE(TestGame::ball().body().simulated());
  EXPECT_EQ(Game().restartButtonAnim->state(), "Alert");

  // The flames go too, some time after what they burnt.
  game.Wait(3);
  EXPECT_THAT(Game().scene().FindAll<FireParty>(), testing::IsEmpty());
}

TEST(Fire, HealsWhenPutOutAndGoesOnFromItsCharringWhenLitAgain) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kBystander}, {{.type = Box, .pos = {20, 30}}}));
  FlamableScript& fire = FireOf(0);
  // 90 steps are half of the 180 that a thing burns before it dissolves.
  const auto burnHalfway = [&] {
    fire.FireOn();
    game.Wait(90 * kStep);
    fire.FireOff();
  };
  burnHalfway();
  EXPECT_NEAR(StepsUntil(game, fire, FireState::flamable), 150, 3);
  burnHalfway();
  fire.FireOn();
  // Lit again at once, it needs only the other 90 steps. Had putting it out wiped the charring,
  // this would be 180.
  EXPECT_NEAR(StepsUntil(game, fire, FireState::dissolving), 90, 3);
}

TEST(Fire, ANearBlastPutsItOutAndShattersIceAndAFarOneDoesNeither) {
  TestGame game;
  // Distances from the bomb decide the outcome. The near fire is 17 away and the near ice box also
  // about 17, the far ones 20 and about 20.5, so the blast must reach past 17 and stop short of
  // 20.
  game.LoadLevel(TestGame::Level({kBystander}, {{.type = Bomb, .pos = {20, 40}},
                                                {.type = FireBall, .pos = {20, 57}},
                                                {.type = FireBall, .pos = {20, 20}},
                                                {.type = IceBox, .pos = {32, 52}},
                                                {.type = IceBox, .pos = {34, 25}}}));
  game.Wait(1);
  dynamic_cast<BombScript&>(TestGame::obstacle()).ExplodeNow();
  game.Wait(1);
  EXPECT_EQ(FireOf(1).fireState(), FireState::flamable);
  EXPECT_TRUE(FireOf(2).burning());
  EXPECT_FALSE(InPlay(3));
  EXPECT_TRUE(InPlay(4));

  Game().RestartLevel();
  game.Wait(0.1);
  // One for each fire ball: the restart lights the one that was put out, and leaves no second
  // flame on the one still burning.
  EXPECT_THAT(Game().scene().FindAll<FireParty>(), testing::SizeIs(2));
}

TEST(Fire, WaterPutsItOut) {
  TestGame game;
  game.LoadLevel(TestGame::Level(
      {kBystander}, {{.type = FireBall, .pos = {20, 30}}, {.type = WaterHole, .pos = {20, 45}}}));
  game.Wait(1);
  EXPECT_TRUE(FireOf(0).burning());
  game.Dig({{20, 45}, {20, 30}});
  // Asks only that the fire goes out within the limit, as -1 is the one result that fails. How
  // long the water takes to arrive isn't fixed.
  EXPECT_GE(StepsUntil(game, FireOf(0), FireState::flamable), 0);
}

TEST(Fire, ABurningBallIsSavedByItsCup) {
  TestGame game;
  // The second ball keeps the level unsolved when the first gets home. The drop is short because a
  // burning ball has only about 180 steps, or 3.6 seconds, to reach its cup.
  game.LoadLevel(TestGame::Level({{.startPos = {20, 22}, .basketPos = {20, 14}}, kBystander}));
  game.Dig({{20, 22}, {20, 14}});
  FireOf(TestGame::ball()).FireOn();
  // Above zero, so the ball must really have been on fire when the count began.
  EXPECT_GT(StepsUntil(game, FireOf(TestGame::ball()), FireState::flamable), 0);
  EXPECT_TRUE(TestGame::ball().IsHome());
}

TEST(Ice, ShattersByWhatHitsItAndHowFast) {
  struct Case {
    ObstacleType thrown;
    float speed;
    bool shatters;
  };
  TestGame game;
  // The pairs enclose the limits: for the stone ball between 7 and 12, for the box between 17 and
  // 22. The pink ball doesn't break the ice even at 40.
  for (const auto& [thrown, speed, shatters] : {Case{StoneBall, 7, false},
                                                {StoneBall, 12, true},
                                                {Box, 17, false},
                                                {Box, 22, true},
                                                {PinkBall, 40, false}}) {
    game.LoadLevel(TestGame::Level(
        {kBystander},
        {{.type = IceBox, .pos = {20, 30}}, {.type = thrown, .pos = {20, 35.5f}, .length = 4}}));
    // Clears the sand between the two, which would otherwise slow the throw before it hits.
    Game().CutRoundHoleAt({20, 34}, 3);
    TestGame::obstacle(1).body()->SetVelocity({0, -speed});
    game.Wait(1);
    EXPECT_EQ(InPlay(0), !shatters) << NameOf(thrown) << " at " << speed;
  }
}

// The box shrinks away from what melts it, so the fire touches it anew in most steps.
TEST(Ice, LosesAUnitOfAreaInEachStepThatFireTouchesIt) {
  TestGame game;
  // The box has 4 * 4 = 16 square units, so the first 8 steps can't use it up, while the 40 steps
  // by the second check leave time for the 16 touches it needs. The wall keeps it from falling
  // away from the fire.
  game.LoadLevel(TestGame::Level(
      {kBystander}, {{.type = IceBox, .pos = {20, 40}, .length = 4},
                     {.type = Wall, .pos = {20, 38.5f}, .length = 10},
                     {.type = FireBall, .pos = {20, 43}},
                     {.type = CutHole, .pos = {20, 44}, .length = 8, .radius = 2, ._height = 8}}));
  game.Wait(8 * kStep);  // eight square units, and the fire has yet to land
  EXPECT_TRUE(InPlay(0));
  game.Wait(32 * kStep);
  EXPECT_FALSE(InPlay(0));
}

TEST(Ice, MeltsOrShattersInAHintAsItDidWhenRecorded) {
  TestGame game;
  // The height from which each one falls. The stone starts much higher, since it breaks the ice by
  // its speed, while the fire only has to touch it.
  for (const auto& [type, height] : {std::pair{FireBall, 37.0f}, {StoneBall, 55.0f}}) {
    game.LoadLevel(
        TestGame::Level({{.startPos = {6, 50}, .basketPos = {6, 14}}},
                        {{.type = IceBox, .pos = {25, 30}}, {.type = type, .pos = {25, height}}}));
    ASSERT_TRUE(game.RecordHint(
        {{.wait = 0.5f, .dig = {{25, 33}, {25, height}}}, {.wait = 7, .dig = {{6, 50}, {6, 14}}}}));
    EXPECT_FALSE(InPlay(0)) << NameOf(type);
    // Below the place where the box was, so it went through and didn't merely come to rest on top.
    EXPECT_LT(TestGame::obstacle(1).object().xy().y, 30);
    EXPECT_TRUE(game.FollowHint());
    EXPECT_FALSE(InPlay(0)) << NameOf(type);
  }
}

TEST(Ice, OfAnAbsurdSizeMeltsAndShattersInBounds) {
  TestGame game;
  // Used both as the length of the ice and as the radius of the bomb.
  for (const float size : {0.0f, -5.0f, 0.01f, 1e9f}) {
    game.LoadLevel(
        TestGame::Level({kBystander}, {{.type = IceBox, .pos = {20, 37.6f}, .length = size},
                                       {.type = FireBall, .pos = {20, 40}},
                                       {.type = Bomb, .pos = {30, 40}, ._ballRadius = size}}));
    game.Wait(1);
    dynamic_cast<BombScript&>(TestGame::obstacle(2)).ExplodeNow();
    game.Wait(0.1);
    EXPECT_GT(TestGame::obstacle().object().localScale().x, 0) << size;
    // Bounds the number of pieces: even a box with a side of 1e9 may not fill the scene with
    // shards.
    EXPECT_LT(Game().scene().FindAll<Component>().size(), 20'000) << size;
  }
}

}  // namespace
