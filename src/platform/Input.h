#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/Math.h"

// Screen positions are pixels from the window's bottom left corner, y up.

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  bool IsLifting() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // since the frame before
};

// clang-format off
enum class Key {
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  Backspace, Delete, Enter, Escape, Tab, Space,
  LeftAlt, RightAlt, LeftShift, RightShift, LeftControl, RightControl,
  A, C, V, X, Y, Z,
};
// clang-format on

// The key that is spelt like its enumerator.
std::optional<Key> KeyNamed(std::string_view name);

// Fingers and keys, a frame at a time. The mouse's left button is finger 0.
//
// The window or a script reports what happens, in order; BeginFrame turns that into the state the
// frame sees. Nothing is lost between frames: a finger that lands and lifts within one begins in
// the next frame and ends in the one after, and it moves all the way before it ends.
class Input {
 public:
  void FingerDown(int finger, Vec2 position);
  void FingerMoved(int finger, Vec2 position);
  void FingerUp(int finger, Vec2 position);
  void CancelAll();  // the window lost focus: every finger is cancelled, every key let go
  void PointerMoved(Vec2 position);
  void Scrolled(float notches);
  void KeyDown(Key key);  // again for each auto-repeat
  void KeyUp(Key key);
  void TextTyped(std::string_view utf8);

  void BeginFrame();

  // In the order they landed. A lifted finger is still listed in the frame that ends it.
  std::span<const Touch> touches() const;

  // Where the mouse or the latest finger is, down or not.
  Vec2 pointer() const;
  float scroll() const;

  bool IsHeld(Key key) const;
  bool WasPressed(Key key) const;  // in this frame, auto-repeat included
  const std::string& typedText() const;
};
