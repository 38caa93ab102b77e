#include <GLES3/gl3.h>

#include "Bench.h"
#include "core/GameManager.h"
#include "drive/ScriptedPlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSteps = 3000;
constexpr int kFrames = 200;
constexpr int kRebuilds = 200;

// Two turbines, a pool of 150 drops, a belt and a fire, all at work.
LevelData BusyLevel() {
  using enum ObstacleType;
  LevelData level;
  level.ballItems.Add({.startPos = {20, 66}, .basketPos = {34, 12}});
  for (const Obstacle& obstacle : std::initializer_list<Obstacle>{
           {.type = CutHole, .pos = {5, 48}, .length = 36, .rotation = 90},
           {.type = Turbine, .pos = {5, 30}},
           {.type = CutHole, .pos = {35, 48}, .length = 36, .rotation = 90},
           {.type = Turbine, .pos = {35, 30}},
           {.type = WaterHole, .pos = {16, 16}, .length = 16, .radius = 3, ._height = 5.3f},
           {.type = CutHole, .pos = {20, 38}, .length = 14, .radius = 4},
           {.type = Belt, .pos = {20, 35}, .length = 12, .offset = 10, ._height = 4},
           {.type = StoneBall, .pos = {24, 39}},
           {.type = CutHole, .pos = {20, 53}, .length = 10},
           {.type = FireBall, .pos = {16, 53}},
           {.type = Box, .pos = {23, 53}, .length = 4},
       }) {
    level.obstacles.Add(obstacle);
  }
  return level;
}

void Open(ScriptedPlayer& player) {
  player.LoadLevel(BusyLevel());
  player.Wait(3);
}

void Step(benchmark::State& state, bool solverOnly) {
  ScriptedPlayer player;
  Open(player);
  Scene& scene = player.engine().scene();
  PhysicsWorld& physics = player.engine().physics();
  for (auto _ : state) {
    scene.BeginFrame(scene.time().real + scene.time().stepLength);
    const auto run = [&] { scene.RunDueSteps([&](float seconds) { physics.Step(seconds); }); };
    if (solverOnly) {
      const double before = physics.solverSeconds();
      run();
      state.SetIterationTime(physics.solverSeconds() - before);
    } else {
      Timed(state, run);
    }
    scene.RunFrameHooks();
    scene.EndFrame();
  }
}

void step(benchmark::State& state) { Step(state, false); }
POBRIX_BENCH(step, kSteps, kMicrosecond);

void step_floor(benchmark::State& state) { Step(state, true); }
POBRIX_BENCH(step_floor, kSteps, kMicrosecond);

void rebuild(benchmark::State& state) {
  ScriptedPlayer player;
  Open(player);
  for (auto _ : state) {
    // With the frame in which its elements set themselves up and the old ones are freed.
    Timed(state, [&] {
      Game().RestartLevel();
      player.RunFrames();
    });
  }
}
POBRIX_BENCH(rebuild, kRebuilds, kMillisecond);

void frame(benchmark::State& state) {
  ScriptedPlayer player({.canDraw = true});
  Open(player);
  const auto draw = [&] {
    player.engine().Draw();
    glFinish();
  };
  draw();  // compiles the shaders
  for (auto _ : state) {
    player.RunFrames();
    Timed(state, draw);
  }
}
POBRIX_BENCH(frame, kFrames, kMillisecond);

}  // namespace
