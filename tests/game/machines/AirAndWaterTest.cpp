/*
 * Runs turbines, accelerators and pools in small levels and checks where the ball, loose things,
 * air specks and drops end up. A test loads a level with InSand or InTheOpen, lets game time pass
 * with Wait or WaitUntil, then reads positions and speeds from the live scene. Parts are looked up
 * by their place in the obstacle list, so reordering a list changes what part(1) means. Loading
 * another level into the same game starts the next case.
 */
#include "elements/air/AirParticleScript.h"
#include "elements/fire/FlamableScript.h"
#include "elements/water/WaterDropScript.h"
#include "engine/audio/AudioMixer.h"
#include "game/machines/MachineGame.h"
#include "util/TQRandom.h"

namespace {

using enum ObstacleType;

TEST(Turbine, CarriesABallAlongABentTunnel) {
  MachineGame game;
  game.InSand({8, 21}, {{.type = Turbine, .pos = {8, 15}}});
  game.Dig({{8, 16}, {8, 30}, {11, 36}, {17, 40}, {28, 42}});
  EXPECT_TRUE(game.WaitUntil([&] { return game.ballPos().x > 24; }, 8));
  EXPECT_LT(game.All<AirParticleScript>().size(), 70u);
}

// The air draws from the level's numbers as it flows, and the sounds of a ball that clatters down
// pegs onto a balloon must take none of them: whether a sound is picked depends on the sound switch
// and on whether the last one still rings, which the frames' real time decides.
TEST(Turbine, BlowsTheSameWhateverTheSoundsDo) {
  constexpr double kLongerThanAnyClip = 3600;  // seconds
  struct End {
    Vec2 ball;
    std::uint32_t numbers;
  };
  std::vector<End> ends;
  // Three runs: sound on, sound off, and sound on with its clips cut short. The first pair is
  // spelled out because it gives the braced list its element type.
  for (const auto& [sound, cutShort] : {std::pair(true, false), {false, false}, {true, true}}) {
    MachineGame game;
    game.preferences().SetInt("soundOn", sound);
    game.Relaunch();
    // Subscribed after the relaunch and held until the pass ends. When cutShort is set, each frame
    // moves the mixer on by an hour, so no clip is left ringing when the next sound is asked for.
    const auto cut = game.frameEnded.Subscribe([&] {
      if (cutShort) game.engine().audio().Update(kLongerThanAnyClip);
    });
    game.InTheOpen({{.type = Turbine, .pos = {34, 14}, .rotation = 90},
                    {.type = Peg, .pos = {20, 48}},
                    {.type = Peg, .pos = {23, 42}},
                    {.type = Peg, .pos = {18, 36}},
                    {.type = Balloon, .pos = {21, 22}, .radius = 1, .version = 3}},
                   {20.5f, 60});
    game.Wait(6);
    ends.push_back({game.ballPos(), TQRandom::GetSeed()});
  }
  // Compared exactly, because one extra draw would leave a different seed yet might move the ball
  // by less than a tolerance would catch.
  for (const End& end : ends) {
    EXPECT_EQ(end.ball.x, ends[0].ball.x);
    EXPECT_EQ(end.ball.y, ends[0].ball.y);
    EXPECT_EQ(end.numbers, ends[0].numbers);
  }
}

TEST(Accelerator, SwallowsABallAndShootsItAlongItsAxis) {
  MachineGame game;
  // Version 1 must leave at 40 to 46 and version 2 at 35.7 to 41.7. The ball starts 1.5 to the
  // right of the axis, so a sideways speed near 0 shows that it was brought into line.
  for (const auto& [version, muzzleSpeed] : {std::pair(1, 43.0f), {2, 38.7f}}) {
    SCOPED_TRACE(version);
    game.InTheOpen({{.type = Accelerator, .pos = {20, 26}, .rotation = 90, .version = version}},
                   {21.5f, 18});
    ASSERT_TRUE(game.WaitUntil([&] { return game.ballPos().y > 30; }, 3));
    EXPECT_NEAR(game.ball().body().velocity().x, 0, 0.5f);
    EXPECT_NEAR(game.ball().body().velocity().y, muzzleSpeed, 3);
  }
}

// Open at the top, with its floor at y = 5.
const Obstacle kPool{.type = WaterHole, .pos = {18, 11}, .length = 18, .radius = 1, ._height = 10};

TEST(Water, FloatsWoodAndBallsAndLetsStoneSink) {
  const struct {
    Obstacle thing;
    bool floats;
  } cases[] = {
      {{.type = Box, .pos = {18, 24}, .length = 4}, true},
      {{.type = Box, .pos = {18, 11}, .length = 4}, true},
      {{.type = Board, .pos = {18, 24}, .length = 7}, true},
      {{.type = StoneBall, .pos = {18, 24}}, false},
      {{.type = StoneBox, .pos = {18, 24}, .length = 4}, false},
  };
  MachineGame game;
  for (const auto& [thing, floats] : cases) {
    SCOPED_TRACE(NameOf(thing.type));
    game.InTheOpen({kPool, thing}, {12, 30});
    game.Wait(10);
    const float y = game.part(1).xy().y;
    // A stone box 4 high resting on the floor at y = 5 has its centre near 7, below the 8.5 limit.
    // The box that starts under water at y = 11 has to rise to pass, since 11 itself fails.
    EXPECT_TRUE(floats ? y > 11 && y < 16.5f : y < 8.5f) << y;
    EXPECT_NEAR(game.ballPos().y, 15, 2);
  }
}

TEST(Water, PutsOutAFireThatFallsIn) {
  MachineGame game;
  game.InTheOpen({kPool, {.type = FireBall, .pos = {18, 30}}});
  const FlamableScript& fire = *game.part(1).Get<FlamableScript>();
  game.Wait(0.5);
  // Without this, a fire that had never burned would pass the last check.
  ASSERT_TRUE(fire.burning());
  game.Wait(2);
  EXPECT_FALSE(fire.burning());
}

TEST(Water, StaysInItsPoolUntilATunnelDrainsIt) {
  MachineGame game;
  game.InSand({4, 70},
              {{.type = WaterHole, .pos = {20, 50}, .length = 10, .radius = 2, ._height = 4}});
  const auto dropsIn = [&](Rect area) {
    return std::ranges::count_if(game.All<WaterDropScript>(),
                                 [&](auto* drop) { return area.Contains(drop->object().xy()); });
  };
  game.Wait(10);
  // The area reaches 7 to each side of the pool's centre (half of 10, plus the radius 2) and 4 up
  // and down (half of 4, plus 2).
  EXPECT_EQ(dropsIn({{13, 46}, {27, 54}}), 69);

  game.Dig({{20, 48}, {20, 40}, {10, 30}, {10, 12}});
  game.Wait(10);
  EXPECT_GT(dropsIn({{7, 9}, {13, 30}}), 55);
}

TEST(AirAndWater, StandStillWhileAHintWaitsForItsStroke) {
  MachineGame game;
  game.InSand({4, 40},
              {{.type = Turbine, .pos = {30, 20}},
               {.type = CutHole, .pos = {30, 40}, .length = 40, .rotation = 90},
               {.type = WaterHole, .pos = {16, 50}, .length = 6, .radius = 1, ._height = 20}},
              {4, 10});
  ASSERT_TRUE(game.RecordHint({{.wait = 1, .dig = {{4, 40}, {4, 10}}}}));
  Game().HintButtonTapped(true);
  ASSERT_TRUE(game.WaitUntil([] { return Game().isShowingSolution; }));
  const auto places = [&] {
    std::vector<Vec2> all;
    for (auto* speck : game.All<AirParticleScript>()) all.push_back(speck->object().xy());
    // Checked before the drops join the list, so it is the air that must be there; two empty lists
    // would compare equal.
    EXPECT_FALSE(all.empty());
    for (auto* drop : game.All<WaterDropScript>()) all.push_back(drop->object().xy());
    return all;
  };
  game.Wait(0.1);
  const std::vector<Vec2> held = places();
  game.Wait(2);
  EXPECT_TRUE(places() == held);
  // The stroke is what the hint was waiting for, so tracing it sets air and water flowing again.
  game.Trace();
  game.Wait(0.2);
  EXPECT_FALSE(places() == held);
}

}  // namespace
