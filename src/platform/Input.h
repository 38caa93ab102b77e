#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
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
// the next frame and ends in the one after, and it moves all the way before it ends. Keys
// and text likewise spread over as many frames as it takes to keep their order.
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
  std::span<const Touch> touches() const { return touches_; }

  // Where the mouse or the latest finger is, down or not.
  Vec2 pointer() const { return pointer_; }
  float scroll() const { return scroll_; }

  bool IsHeld(Key key) const { return held_.contains(key); }
  // In this frame, auto-repeat included.
  bool WasPressed(Key key) const { return pressed_.contains(key); }
  const std::string& typedText() const { return typedText_; }

 private:
  struct PointerEvent {
    std::optional<int> finger;  // none while the mouse hovers
    TouchPhase phase;
    Vec2 position;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };

  void ApplyPointerEvents();
  void ApplyKeyboardEvents();

  // False when this frame cannot show all of the event, which then waits for the next.
  bool Apply(const PointerEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const std::string& text);

  // As reported so far.
  std::map<int, Vec2> fingersDown_;
  std::set<Key> keysDown_;
  std::vector<PointerEvent> pointerEvents_;
  std::deque<std::variant<KeyEvent, std::string>> keyboardEvents_;
  float pendingScroll_ = 0.0f;

  // As this frame sees it.
  std::vector<Touch> touches_;
  Vec2 pointer_;
  float scroll_ = 0.0f;
  std::set<Key> held_;
  std::set<Key> pressed_;
  std::string typedText_;
};
