/*
 * Times three things on the recorded busy level: a simulation step, a rebuild and a drawn frame.
 * Each case opens the level in a player of its own, so none inherits what another left behind.
 * Both step cases run the same loop and differ only in the time they report.
 */
#include <GLES3/gl3.h>

#include "Bench.h"
#include "core/GameManager.h"
#include "drive/BusyLevel.h"
#include "drive/ScriptedPlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSteps = 3000;
constexpr int kFrames = 200;
constexpr int kRebuilds = 200;

void Open(ScriptedPlayer& player) {
  player.LoadLevel(BusyLevel::Record());
  player.Wait(3);
}

void Step(benchmark::State& state, bool solverOnly) {
  ScriptedPlayer player;
  Open(player);
  Scene& scene = player.engine().scene();
  PhysicsWorld& physics = player.engine().physics();
  for (auto _ : state) {
    // Time moves on by one step length per iteration rather than by a real clock, so the simulated
    // work does not depend on the machine's speed.
    scene.BeginFrame(scene.time().real + scene.time().stepLength);
    const auto run = [&] { scene.RunDueSteps([&](float seconds) { physics.Step(seconds); }); };
    if (solverOnly) {
      const double before = physics.solverSeconds();
      // The solver keeps a running total, so the difference is this iteration's share alone.
      run();
      state.SetIterationTime(physics.solverSeconds() - before);
    } else {
      TimedOnThisThread(state, run);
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
    // The game's own frame runs outside the timing; only the drawing counts.
    player.RunFrames();
    Timed(state, draw);
  }
}
POBRIX_BENCH(frame, kFrames, kMillisecond);

}  // namespace
