#pragma once

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/Window.h"
#include "support/TestPlatform.h"

// An engine on a virtual clock, at 60 frames a second. Give it a size to be able to draw.
class TestEngine {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  explicit TestEngine(std::optional<glm::ivec2> windowSize = std::nullopt)
      : window(windowSize ? std::make_unique<Window>(WindowDef{windowSize, true}) : nullptr) {}

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      platform.clock.Advance(std::chrono::duration<double>(kFrameTime));
      engine.RunFrame();
    }
  }

  void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

  TestPlatform platform;
  const std::unique_ptr<Window> window;
  Engine engine{*platform, {.window = window.get(), .drawEachFrame = false}};
  Scene& scene = engine.scene();
};
