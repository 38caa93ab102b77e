/*
 * Follows each finger from landing to lifting and tells the listeners found under its landing
 * point. HandleTouches runs the steps: Land finds the press and drag targets and records them,
 * Move turns travel into a drag or into exit and enter calls, and Lift ends both and decides on a
 * click. Targets are held by handles and tested before each use, because a handler may destroy
 * them.
 */
#include "engine/widgets/PointerRouter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/gui/GuiLayer.h"
#include "platform/Input.h"

namespace {

constexpr float kDragThreshold = 8.0f;  // canvas units

// The nearest object from the node upwards that has such a listener, if it is listening.
template <class Listener>
SceneObject* ListenerOf(const UiTree::Node* node) {
  if (!node || !node->interactable) return nullptr;
  SceneObject* object = &node->rect->object();
  while (object && !HasRunning<Listener>(*object)) object = object->parent();
  const Control* control = object ? object->Get<Control>() : nullptr;
  // The nearest listener decides: if its control is not interactable, the touch is not passed on
  // to a parent.
  return control && !control->interactable() ? nullptr : object;
}

template <class Listener>
void Tell(const Handle<SceneObject>& object, void (Listener::*call)(const PointerEvent&),
          const PointerEvent& event) {
  if (object) ForEachRunning<Listener>(*object, [&](Listener& each) { (each.*call)(event); });
}

// A listener hears the end of what it heard begin, even if it has been hidden since.
template <class Listener>
void TellEnd(const Handle<SceneObject>& object, void (Listener::*call)(const PointerEvent&),
             const PointerEvent& event) {
  // Handle and size are tested again in each round, as a handler may destroy the object or change
  // its components.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component* component = object->components()[i].get();
    if (auto* listener = dynamic_cast<Listener*>(component)) (listener->*call)(event);
  }
}

}  // namespace

void PointerRouter::HandleTouches() {
  // Lifted presses stay until the next call, so HoldsFingerAt still finds a finger in the frame in
  // which it lifts.
  std::erase_if(presses_, [](const Press& press) { return press.lifted; });
  for (const Touch& touch : engine_.input().touches()) {
    if (touch.phase == TouchPhase::Began) {
      Land(touch);
      continue;
    }
    const auto press = std::ranges::find(presses_, touch.finger, &Press::finger);
    if (press == presses_.end()) continue;
    // The exchange stores the new position and returns the old one: from 10 to 14 gives a delta of
    // 4.
    press->event.delta = touch.position - std::exchange(press->event.position, touch.position);
    // Before Lift, so that movement in the last frame can still make a drag and rule out the
    // click.
    if (press->event.delta != Vec2(0.0f)) Move(*press);
    if (touch.IsLifting()) Lift(*press, touch.phase == TouchPhase::Canceled);
  }
}

bool PointerRouter::HoldsFingerAt(Vec2 pixels) const {
  return std::ranges::any_of(presses_, [=](const Press& p) { return p.event.position == pixels; });
}

SceneObject* PointerRouter::PressableAt(Vec2 pixels) const {
  if (engine_.ui().gui().Covers(pixels)) return nullptr;
  return ListenerOf<PointerListener>(tree_.NodeAt(pixels));
}

void PointerRouter::Land(const Touch& touch) {
  tree_.Flatten();
  UiSystem& ui = engine_.ui();
  const bool onWindow = ui.gui().Covers(touch.position);
  const UiTree::Node* node = onWindow ? nullptr : tree_.NodeAt(touch.position);
  Press press{.finger = touch.finger,
              .event = {.position = touch.position, .pressPosition = touch.position},
              .pressed = ListenerOf<PointerListener>(node),
              .dragged = ListenerOf<DragListener>(node)};
  // Runs even for a touch on nothing, which is how tapping elsewhere ends typing. It also comes
  // before the loop below, which would clear pressed for a second finger on the focused field and
  // so drop the focus.
  if (ui.focus() && press.pressed != &ui.focus()->object()) ui.SetFocus(nullptr);
  // A touch on a window is recorded without listeners, so that HoldsFingerAt reports it.
  if (!node && !onWindow) return;

  // One finger at a time for each listener.
  for (const Press& other : presses_) {
    if (other.lifted) continue;
    if (other.pressed == press.pressed) press.pressed = nullptr;
    if (other.dragged == press.dragged) press.dragged = nullptr;
  }
  presses_.push_back(press);
  Tell(press.pressed, &PointerListener::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press) {
  const Vec2 travel = press.event.position - press.event.pressPosition;
  if (press.dragged && !press.dragging &&
      glm::length(travel) > kDragThreshold * Canvas::PixelsPerUnit(engine_.screenSize())) {
    press.dragging = true;
    // A different object, such as a button inside a dragged list, is let go now and can no longer
    // be clicked. An object that is both keeps its press until the finger lifts.
    if (press.pressed != press.dragged) Release(press);
    Tell(press.dragged, &DragListener::OnDragBegin, press.event);
  }
  if (press.dragging) return Tell(press.dragged, &DragListener::OnDrag, press.event);

  // Calls go out only when the answer changes, not in each frame.
  if (const bool inside = IsInside(press); std::exchange(press.inside, inside) != inside) {
    Tell(press.pressed, inside ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit,
         press.event);
  }
}

void PointerRouter::Lift(Press& press, bool canceled) {
  press.lifted = true;
  // Decided before Release, which clears the target that IsInside compares with; the copy below
  // keeps it for OnClick.
  const bool click = !canceled && !press.dragging && IsInside(press);
  const Handle<SceneObject> pressed = press.pressed;
  Release(press);
  if (click) Tell(pressed, &PointerListener::OnClick, press.event);
  if (press.dragging) TellEnd(press.dragged, &DragListener::OnDragEnd, press.event);
}

void PointerRouter::Release(Press& press) {
  // Cleared before the handlers run, so OnPointerUp cannot be sent twice for one press.
  TellEnd(std::exchange(press.pressed, nullptr), &PointerListener::OnPointerUp, press.event);
}

bool PointerRouter::IsInside(const Press& press) const {
  if (!press.pressed) return false;
  // The tree may have changed since the finger landed. An object that now covers the target counts
  // as being outside it.
  tree_.Flatten();
  return press.pressed == PressableAt(press.event.position);
}
