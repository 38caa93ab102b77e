/*
 * Turns pointer events into clicks, switched states and slider values, and reports them through
 * callbacks. Buttons and toggles raise the shared clicked event before their own callback. Setting
 * a value from code runs no callback; the pointer handlers do that.
 */
#include "engine/widgets/Controls.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/UiSystem.h"

namespace {

// On a copy, since the callback may replace itself.
template <class... Args>
void Call(std::function<void(Args...)> callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace

void Button::OnClick(const PointerEvent&) {
  engine().ui().clicked.Raise(*this);
  Call(onClick);
}

void Toggle::OnClick(const PointerEvent&) {
  engine().ui().clicked.Raise(*this);
  on_ = !on_;
  Call(onChanged, on_);
}

void Slider::SetValue(float value) {
  // Rounding comes before clamping, so the result stays within the limits even if they are not
  // whole.
  def_.value = glm::clamp(def_.wholeNumbers ? std::round(value) : value, def_.min, def_.max);
}

float Slider::fraction() const {
  return def_.max > def_.min ? (def_.value - def_.min) / (def_.max - def_.min) : 0.0f;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press counts as a drag, so the knob jumps to the pointer at once.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = rect().LocalRect();
  // The knob's centre stays half a knob from either end. On a track of 200 by 20 it travels 180,
  // so a pointer 45 right of the centre gives 0.5 + 45 / 180 = 0.75.
  const float travel = std::max(track.size().x - track.size().y, 1.0f);
  const float along = 0.5f + (rect().FromScreen(event.position).x - track.center().x) / travel;
  const float before = def_.value;
  // Beyond the ends `along` leaves 0..1 and mix overshoots; SetValue clamps that.
  SetValue(glm::mix(def_.min, def_.max, along));
  if (def_.value != before) Call(def_.onChanged, def_.value);
}
