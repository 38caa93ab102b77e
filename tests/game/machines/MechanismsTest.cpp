/*
 * Checks bumpers, belts, nails and hinges by what they do to balls, boxes and boards in the open.
 * Expected places are worked out from the positions and lengths given in the level, so changing a
 * level means working out its numbers again. Some tests judge the end state, while others sample
 * as they go to catch a peak or a brief slip.
 */
#include "engine/physics/Collider.h"
#include "game/machines/MachineGame.h"
#include "util/TQMath.h"

namespace {

using enum ObstacleType;

TEST(Bumper, KeepsABallBouncingToABoundedHeight) {
  MachineGame game;
  game.InTheOpen({{.type = Bumper, .pos = {20, 20}}}, {20, 24});
  float highest = 0;
  // The comma makes the condition false each time, so WaitUntil runs its full 8 seconds and serves
  // only to sample the height.
  game.WaitUntil([&] { return highest = std::max(highest, game.ballPos().y), false; }, 8);
  EXPECT_NEAR(highest, 54, 3);
  EXPECT_NEAR(game.ballPos().x, 20, 0.5f);
}

TEST(Belt, CarriesBallsAndCratesAtThePaceOfItsBand) {
  MachineGame game;
  for (const float offset : {-8.0f, 3.0f}) {
    // An offset of -8 gives about 7 to the right, and 3 gives about 2.6 to the left. The checks
    // allow a fifth either way.
    const float pace = -Radians(offset) * 50;  // at radius 1
    game.InTheOpen({{.type = Belt, .pos = {20, 30}, .length = 34, .offset = offset, ._height = 4},
                    {.type = Box, .pos = {22, 33}, .length = 3}},
                   {16, 33.5f});
    game.Wait(1.5);
    EXPECT_NEAR(game.ball().body().velocity().x, pace, 0.2f * std::abs(pace));
    EXPECT_NEAR(game.obstacle(1).body()->velocity().x, pace, 0.2f * std::abs(pace));
  }
}

TEST(Belt, HasRollersFromEndToEndOfItsBand) {
  MachineGame game;
  game.InTheOpen({{.type = Belt, .pos = {20, 30}, .length = 12, ._height = 6}});
  std::vector<float> rollers;
  for (const CircleCollider* roller : game.obstacle().object().GetAllInChildren<CircleCollider>()) {
    rollers.push_back(roller->object().xy().x);
  }
  // The band is centred on x = 20 and 12 long, so its ends are at 20 - 6 = 14 and 20 + 6 = 26.
  EXPECT_NEAR(std::ranges::min(rollers), 14, 0.01f);
  EXPECT_NEAR(std::ranges::max(rollers), 26, 0.01f);
}

TEST(Nails, FixABoardToTheWorldOrToAnother) {
  MachineGame game;
  game.InTheOpen({{.type = Nails, .pos = {6, 40}},
                  {.type = Board, .pos = {10, 40}, .length = 10},
                  {.type = StoneBox, .pos = {12, 43}, .length = 4},
                  {.type = Board, .pos = {26, 50}, .length = 8},
                  {.type = Board, .pos = {30.6f, 53}, .length = 8, .rotation = 90},
                  {.type = Nails, .pos = {30, 50}}});
  game.Wait(6);
  // The nail sits near the board's left end with the stone 6 to its right, so the nail must stop
  // the board turning as well as falling.
  EXPECT_LT(glm::distance(game.part(1).xy(), Vec2(10, 40)), 0.1f);
  EXPECT_NEAR(game.part(2).xy().y, 42.5f, 0.2f);

  // These two boards are nailed only to each other, so they fall together, keeping their right
  // angle and the nail 4 from the first board's centre (30 - 26).
  EXPECT_LT(game.part(3).xy().y, 25);
  EXPECT_NEAR(TQMath::FixAngle(game.part(4).angle() - game.part(3).angle()), 90, 1);
  EXPECT_NEAR(glm::distance(game.obstacle(5).object().xy(), game.part(3).xy()), 4, 0.1f);
}

TEST(Hinge, ChainsBoardsAndNeverPinsABall) {
  MachineGame game;
  game.InTheOpen({{.type = Board, .pos = {24, 60}, .length = 8},
                  {.type = Board, .pos = {32, 60}, .length = 8},
                  {.type = Hinge, .pos = {19.5f, 60}},
                  {.type = Hinge, .pos = {28, 60}}},
                 {16.6f, 60});
  float sharpestBend = 0;
  for (int frame = 0; frame < 300; ++frame) {
    game.RunFrames();
    const Vec2 elbow = game.obstacle(3).object().xy();
    // Checked in each frame, so a joint that slips and recovers is caught too. The fixed hinge is
    // 24 - 19.5 = 4.5 from the first board's centre; the elbow is 4 from both.
    ASSERT_NEAR(glm::distance(game.part(0).xy(), Vec2(19.5f, 60)), 4.5f, 0.05f);
    ASSERT_NEAR(glm::distance(game.part(0).xy(), elbow), 4, 0.05f);
    ASSERT_NEAR(glm::distance(game.part(1).xy(), elbow), 4, 0.05f);
    const float bend = TQMath::FixAngle(game.part(1).angle() - game.part(0).angle());
    sharpestBend = std::max(sharpestBend, std::abs(bend));
  }
  // Rules out a joint that holds its distances only because it is rigid.
  EXPECT_GT(sharpestBend, 20);
  EXPECT_LT(game.ballPos().y, 20);
}

}  // namespace
