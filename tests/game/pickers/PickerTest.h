/*
 * Gives picker tests a running game with ways to look at its screen and touch it, and fails a test
 * that leaves problems in the log. The log is declared before the game, so it also catches what is
 * logged at launch.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/widgets/UiSystem.h"
#include "game/TestTracks.h"

class PickerTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.problems(), testing::IsEmpty()); }

  bool CanTap(std::string_view name) {
    return std::ranges::count(game.engine().ui().VisibleControls(), name, &VisibleControl::name) >
           0;
  }

  bool Shows(std::string_view part) {
    return std::ranges::any_of(game.engine().ui().VisibleTexts(), [&](const std::string& text) {
      return text.find(part) != std::string::npos;
    });
  }

  // Both wait until everything has come to rest.
  void Tap(std::string_view name) {
    game.Tap(name);
    game.Wait(1.5);
  }

  // Moves by one step per frame: Swipe(-12, 16) drags 192 pixels to the left.
  void Swipe(float pixelsPerFrame, int frames) {
    Input& input = game.engine().input();
    Vec2 finger{270, 480};
    input.FingerDown(0, finger);
    for (int i = 0; i < frames; ++i) {
      game.RunFrames();
      input.FingerMoved(0, finger += Vec2(pixelsPerFrame, 0));
    }
    game.RunFrames();
    input.FingerUp(0, finger);
    game.Wait(1.5);
  }

  LogCapture log;
  TestGame game;
};
