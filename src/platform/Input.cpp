/*
 * Turns a stream of reported input into one steady state per frame. The reporting methods only
 * update what is down at this moment and append to two queues, one for pointers and one for the
 * keyboard. BeginFrame then drains the queues through the Apply overloads, which refuse an event
 * that would hide another one in the same frame; a refused event stays queued for the next. The
 * state that the accessors return therefore changes only in BeginFrame, which must run once per
 * frame.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// clang-format off
constexpr auto kKeyNames = std::to_array<std::string_view>({
  "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown",
  "Backspace", "Delete", "Enter", "Escape", "Tab", "Space",
  "LeftAlt", "RightAlt", "LeftShift", "RightShift", "LeftControl", "RightControl",
  "A", "C", "V", "X", "Y", "Z",
});
// clang-format on
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::Z) + 1);

// With these it matters whether text came before or after, which one frame cannot tell.
bool IsEditingKey(Key key) { return key <= Key::Tab; }

}  // namespace

// The position in the table is the enumerator's value, so both lists must keep the same order. The
// match is exact, case included.
std::optional<Key> KeyNamed(std::string_view name) {
  const auto found = std::ranges::find(kKeyNames, name);
  if (found == kKeyNames.end()) return std::nullopt;
  return static_cast<Key>(found - kKeyNames.begin());
}

void Input::FingerDown(int finger, Vec2 position) {
  // A second report for a finger that is already down becomes a move, so a touch does not begin
  // twice.
  const bool landed = fingersDown_.insert_or_assign(finger, position).second;
  pointerEvents_.push_back({finger, landed ? TouchPhase::Began : TouchPhase::Moved, position});
}

void Input::FingerMoved(int finger, Vec2 position) {
  const auto down = fingersDown_.find(finger);
  // A finger that is not down only hovers, as the mouse does with its button up.
  if (down == fingersDown_.end()) return PointerMoved(position);
  if (std::exchange(down->second, position) == position) return;
  pointerEvents_.push_back({finger, TouchPhase::Moved, position});
}

void Input::FingerUp(int finger, Vec2 position) {
  // The last stretch is queued as a move of its own before the end. For a finger that is not down,
  // or was cancelled, this only moves the pointer and no end follows.
  FingerMoved(finger, position);
  if (fingersDown_.erase(finger)) pointerEvents_.push_back({finger, TouchPhase::Ended, position});
}

// Queues ends for what is down instead of clearing the frame's state, so the game sees each touch
// cancelled. KeyUp takes the key out of the set, which is what ends the loop.
void Input::CancelAll() {
  for (const auto& [finger, position] : std::exchange(fingersDown_, {})) {
    pointerEvents_.push_back({finger, TouchPhase::Canceled, position});
  }
  while (!keysDown_.empty()) KeyUp(*keysDown_.begin());
}

void Input::PointerMoved(Vec2 position) {
  pointerEvents_.push_back({std::nullopt, TouchPhase::Moved, position});
}

void Input::Scrolled(float notches) { pendingScroll_ += notches; }

void Input::KeyDown(Key key) {
  keysDown_.insert(key);
  // Queued even if the key is already down, so that auto-repeat shows up as further presses.
  keyboardEvents_.emplace_back(KeyEvent{key, true});
}

void Input::KeyUp(Key key) {
  if (keysDown_.erase(key)) keyboardEvents_.emplace_back(KeyEvent{key, false});
}

void Input::TextTyped(std::string_view utf8) { keyboardEvents_.emplace_back(std::string(utf8)); }

void Input::BeginFrame() {
  scroll_ = std::exchange(pendingScroll_, 0.0f);
  ApplyPointerEvents();
  ApplyKeyboardEvents();
}

void Input::ApplyPointerEvents() {
  // Touches that ended were shown for one frame and go now. The others start out at rest, so that
  // the phase and delta below come from this frame's events alone.
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifting(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }

  // Once one of a finger's events waits, so do its later ones; hovering waits behind any finger.
  std::set<int> waiting;
  // The queue is emptied first and what must wait is put back in its old order. A finger that
  // lands, moves and lifts between two frames shows Began, Moved and Ended in three successive
  // frames.
  for (const PointerEvent& event : std::exchange(pointerEvents_, {})) {
    const bool behind = event.finger ? waiting.contains(*event.finger) : !waiting.empty();
    if (!behind && Apply(event)) {
      pointer_ = event.position;
      continue;
    }
    if (event.finger) waiting.insert(*event.finger);
    pointerEvents_.push_back(event);
  }
}

bool Input::Apply(const PointerEvent& event) {
  // A click must be seen where it happened, wherever the mouse went next.
  if (!event.finger) return std::ranges::none_of(touches_, &Touch::IsLifting);

  const auto touch = std::ranges::find(touches_, *event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    touches_.push_back({.finger = *event.finger, .position = event.position});
    return true;
  }
  // A touch shows one phase per frame, but events of the same phase merge: moves from x = 0 to 3
  // and then to 5 give a delta of 5. A finger that lands again just after lifting waits here until
  // its old touch is gone.
  if (touch->phase != TouchPhase::Stationary && touch->phase != event.phase) return false;
  touch->phase = event.phase;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

void Input::ApplyKeyboardEvents() {
  pressed_.clear();
  typedText_.clear();
  const auto apply = [this](const auto& event) { return Apply(event); };
  // Stops at the first refusal, since later events must not overtake it. The queue cannot get
  // stuck: with no presses and no text yet in the frame, the first event is always accepted.
  while (!keyboardEvents_.empty() && std::visit(apply, keyboardEvents_.front())) {
    keyboardEvents_.pop_front();
  }
}

bool Input::Apply(const KeyEvent& event) {
  if (!event.down) {
    // Control down, C down, C up, Control up in one go shows both keys pressed and held in this
    // frame, and both released in the next.
    if (!pressed_.empty()) return false;  // a shortcut is seen with its modifiers still held
    held_.erase(event.key);
    return true;
  }
  // "a" followed by Backspace is spread over two frames, so the deletion comes after the letter.
  // Space and the letter keys do not wait for text.
  if (IsEditingKey(event.key) && !typedText_.empty()) return false;
  held_.insert(event.key);
  pressed_.insert(event.key);
  return true;
}

bool Input::Apply(const std::string& text) {
  // The same rule the other way round: text typed after Enter or an arrow key waits for the next
  // frame.
  if (std::ranges::any_of(pressed_, IsEditingKey)) return false;
  typedText_ += text;
  return true;
}
