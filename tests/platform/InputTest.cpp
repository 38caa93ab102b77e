/*
 * Feeds raw finger, key and text events to an Input and checks what a game sees frame by frame.
 * Events are queued between frames, and BeginFrame releases as many as can be seen without one
 * hiding another. Several tests therefore queue a whole gesture first and then step through the
 * frames that it spreads over.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/Input.h"

namespace {

using testing::ElementsAre;

// One line for each frame until no finger is left or all rest: "finger phase x+dx".
std::vector<std::string> Frames(Input& input) {
  // Indexed by the number of the phase, so the order must match that of TouchPhase.
  constexpr const char* kPhases[] = {"began", "moved", "rests", "ended", "canceled"};
  std::vector<std::string> frames;
  for (;;) {
    input.BeginFrame();
    std::string line;
    for (const Touch& touch : input.touches()) {
      // A resting finger adds nothing to the line; otherwise one that stays down would keep the
      // loop from ending.
      if (touch.phase == TouchPhase::Stationary) continue;
      line += fmt::format("{}{} {} {}{:+}", line.empty() ? "" : ", ", touch.finger,
                          kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.delta.x);
    }
    if (line.empty()) return frames;
    frames.push_back(line);
  }
}

// Both events come without a frame in between, as from a key struck faster than the game draws.
void Press(Input& input, Key key) {
  input.KeyDown(key);
  input.KeyUp(key);
}

TEST(InputTest, TapsWithinOneFrameAreAllSeen) {
  Input input;
  for (const float x : {1.0f, 2.0f}) {
    input.FingerDown(0, {x, 0});
    input.FingerUp(0, {x, 0});
  }
  EXPECT_THAT(Frames(input),
              ElementsAre("0 began 1+0", "0 ended 1+0", "0 began 2+0", "0 ended 2+0"));
}

TEST(InputTest, AFlickMovesAllTheWayBeforeItEndsAndHoldsUpNoOtherFinger) {
  Input input;
  // The move to 4 and the lift at 9 merge into one step of +8, and the end follows a frame later
  // with no movement left. Finger 1 still begins in the first frame.
  input.FingerDown(3, {1, 0});
  input.FingerMoved(3, {4, 0});
  input.FingerUp(3, {9, 0});
  input.FingerDown(1, {50, 0});
  EXPECT_THAT(Frames(input),
              ElementsAre("3 began 1+0, 1 began 50+0", "3 moved 9+8", "3 ended 9+0"));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].finger, 1);
}

TEST(InputTest, ThePointerStaysWhereAQuickClickWasUntilItEnds) {
  Input input;
  input.FingerDown(0, {1, 0});
  input.FingerUp(0, {1, 0});
  input.PointerMoved({70, 0});
  // The press and the release take a frame each at 1, and only the third frame lets the pointer go
  // on to 70.
  for (const float x : {1.0f, 1.0f, 70.0f}) {
    input.BeginFrame();
    EXPECT_EQ(input.pointer().x, x);
  }
}

TEST(InputTest, LosingFocusLetsGoOfEverything) {
  Input input;
  input.KeyDown(Key::LeftAlt);
  input.FingerDown(0, {1, 0});
  // The touch has not been seen in a frame yet, so it must still begin before it is canceled. The
  // later move and lift belong to no finger and are ignored.
  input.CancelAll();
  input.FingerMoved(0, {2, 0});
  input.FingerUp(0, {3, 0});
  EXPECT_THAT(Frames(input), ElementsAre("0 began 1+0", "0 canceled 1+0"));
  EXPECT_FALSE(input.IsHeld(Key::LeftAlt));
}

TEST(InputTest, FastTypingKeepsItsOrderAndItsModifiers) {
  Input input;
  input.TextTyped("ab");
  input.TextTyped("c");
  Press(input, Key::Backspace);
  Press(input, Key::Backspace);
  input.TextTyped("d");
  input.KeyDown(Key::LeftControl);
  Press(input, Key::V);
  input.KeyUp(Key::LeftControl);

  std::string field;
  for (int frame = 0; frame < 8; ++frame) {
    input.BeginFrame();
    // Backspace is applied before the text of the same frame. "abc" must therefore come in an
    // earlier frame than the first Backspace, while "d" may share the second's: abc, ab, a, ad.
    if (input.WasPressed(Key::Backspace) && !field.empty()) field.pop_back();
    field += input.typedText();
    // Control was released before the first frame began, yet must still read as held in the frame
    // that shows V.
    if (input.WasPressed(Key::V) && input.IsHeld(Key::LeftControl)) field += "[pasted]";
  }
  EXPECT_EQ(field, "ad[pasted]");
  EXPECT_FALSE(input.IsHeld(Key::LeftControl));
}

}  // namespace
