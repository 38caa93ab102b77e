/*
 * Gives UI tests an engine with a canvas and a simulated finger and keyboard. Each gesture passes
 * its input on and then runs frames, so a test can check the outcome right after the call.
 * Gestures take pixels, not canvas units.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/TestEngine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"
#include "platform/Input.h"

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

// A canvas at two pixels a unit, 375 by 667 units, and a finger.
class UiTest : public testing::Test, public TestEngine {
 protected:
  UiTest() : TestEngine(glm::ivec2(750, 1334)) { root.Add<Canvas>(); }

  void Down(Vec2 pixels, int finger = 0) {
    engine.input().FingerDown(finger, pixels);
    RunFrames();
  }
  void Move(Vec2 pixels) {
    engine.input().FingerMoved(0, pixels);
    RunFrames();
  }
  void Up(Vec2 pixels, int finger = 0) {
    engine.input().FingerUp(finger, pixels);
    RunFrames(2);
  }
  void Tap(Vec2 pixels) {
    Down(pixels);
    Up(pixels);
  }
  void Press(Key key) {
    engine.input().KeyDown(key);
    engine.input().KeyUp(key);
    RunFrames(2);
  }
  void Type(std::string_view text) {
    engine.input().TextTyped(text);
    RunFrames();
  }

  std::vector<std::string> ControlNames() const {
    std::vector<std::string> names;
    for (const VisibleControl& control : ui.VisibleControls()) names.push_back(control.name);
    return names;
  }

  // In pixels, half of 750 by 1334; the canvas's full size in units has the same numbers.
  const Vec2 kMiddle{375.0f, 667.0f};
  // Initialised before the constructor's body, which adds the canvas to it.
  SceneObject& root = scene.Create("UI");
  UiSystem& ui = engine.ui();
};
